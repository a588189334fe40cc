// Marks a function a shared library exports by name, with C linkage.
#pragma once

#define ZODOZE_EXPORT extern "C" __attribute__((visibility("default")))
