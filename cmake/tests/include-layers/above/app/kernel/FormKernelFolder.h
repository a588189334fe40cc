#pragma once
#include "kernel/Top.h"
