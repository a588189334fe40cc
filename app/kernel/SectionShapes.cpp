/*
 * Recomputes the derived shape data in place, handing blade and horizontal horn sections to their
 * separate routines.
 */
#include "kernel/SectionShapes.h"

#include "kernel/HornSections.h"
#include "kernel/SectionProperties.h"

void DeriveSectionShapes(TY_RudderData& rudder)
{
    for (TY_BladeSection& section : rudder.Blade.Sections)
        ProfileThicknessAtWebs(section);
    for (TY_HornSectionH& section : rudder.Horn.HornSectH)
        HornWebCrossings(section);
}
