/*
 * Gives the 1-based position of the material with these values, adding it to the table when no
 * equal one is there.
 */
#include "Materials.h"

Long FindOrAddMaterial(ColMat& materials, Long type, Single yield, Single young, Single bwCoef,
                       Single tensile)
{
    // The values go through the material's own setters first, so the comparison uses what a stored
    // material would hold.
    CMat candidate;
    candidate.SetMatType(type);
    candidate.SetYield(yield);
    candidate.SetYoung(young);
    candidate.SetBWCoef(bwCoef);
    candidate.SetTensile(tensile);

    const Long count = materials.Count();
    for (Long position = 1; position <= count; ++position)
        if (*materials.Item(position) == candidate)
            return position;

    CMat* added = materials.Add(type);
    added->SetYield(candidate.Yield());
    added->SetYoung(candidate.Young());
    added->SetBWCoef(candidate.BWCoef());
    added->SetTensile(candidate.Tensile());
    return materials.Count();
}
