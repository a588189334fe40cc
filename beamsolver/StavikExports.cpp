#include "Stavik.h"

#include "Beam.h"

#include <cstdint>

int16_t CBeam(BeamInput* input)
{
    if (!input)
        return 0;
    try {
        return stavik::SolveBeam(*input);
    } catch (...) {  // working memory could not be obtained
        return 0;
    }
}

float GetBeamVersion()
{
    return 0.9f;
}
