#pragma once
#include "LoopSecond.h"
