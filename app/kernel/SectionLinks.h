// The direct-calculation model's links kept true to their sources.
//
// When a section is deleted, a beam or horn value linked to a section by
// its number follows that section: the links to the sections after the
// deleted one move down by one and a link to the deleted section is cut
// (its value stays, no longer linked). The two renumbering routines take
// the number the caller gives and never look at the section lists.
//
// The values themselves follow their sources in the project's recompute
// (LinkedValues.h).
#pragma once

#include "TY_Rudder.h"
#include "kernel/DCSupportData.h"

// The three blade beams BBlad(1) to BBlad(3), linked to blade sections.
void RenumberDCBladeSections(Integer deleted, TY_DCData& data);

// The four values linked to horizontal horn sections: the horn spring
// (HornBeam), J1h, J2h and Jth.
void RenumberDCHornSections(Integer deleted, TY_DCData& data);
