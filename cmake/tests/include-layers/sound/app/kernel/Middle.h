#pragma once
#include "./Base.h"
#include "MiddleParts.h"
