#pragma once
#include "Top.h" // for the top
