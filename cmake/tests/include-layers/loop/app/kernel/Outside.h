#pragma once
#include "kernel/LoopFirst.h"
