#pragma once
// #include "Top.h"
#include "core/Top.h"
#include "Missing.h"
