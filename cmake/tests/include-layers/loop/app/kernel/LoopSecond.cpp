#include "LoopSecond.h"
#include "../kernel/LoopFirst.h"
