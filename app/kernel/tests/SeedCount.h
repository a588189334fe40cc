// How many seeds a test of random cases runs: as many as keep the whole
// test command within its hour, times ZODOZE_SEED_FACTOR where it is set (a
// long run once, before a release: ZODOZE_SEED_FACTOR=20).
#pragma once

#include <QtGlobal>

#include <algorithm>

inline unsigned SeedCount(unsigned everyRun)
{
    return everyRun * unsigned(std::max(1, qEnvironmentVariableIntValue("ZODOZE_SEED_FACTOR")));
}
