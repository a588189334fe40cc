#pragma once
#include "app/kernel/Top.h"
