#pragma once
#include <vector>
#include "Middle.h"
# include "kernel/Base.h"
#include "core/Top.h"
