// The whole solution of one beam, as CBeam runs it.
#pragma once

#include "BeamRecords.h"

#include <cstdint>

namespace stavik {

// Solves the beam and writes the results of every span and station: 1 when
// solved, 0 with the records untouched when there is no span, the arrays are
// shorter than the counts say, a spring column lies outside the model, or the
// system cannot be solved (the beam is a mechanism, or a stiffness or spring
// makes it unstable). The working memory stays with the calling thread
// for its next call; no pointer into the caller's records is kept.
int16_t SolveBeam(BeamInput& input);

}  // namespace stavik
