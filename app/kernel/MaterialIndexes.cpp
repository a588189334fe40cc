/*
 * Rewrites the material numbers of a project in place through one visitor,
 * RenumberMaterialIndexes, which hands each field to a function from old number to new.
 * ResetMaterialIndexes and RemoveMaterialIndex differ only in the function they pass. A new
 * material field therefore needs one line in the visitor, and both follow.
 */
#include "MaterialIndexes.h"

#include <functional>

namespace {

using Renumbering = std::function<Long(Long)>;

void Apply(Long& field, const Renumbering& renumber)
{
    field = renumber(field);
}

void Apply(Integer& field, const Renumbering& renumber)
{
    // The narrowing back is harmless because neither rule in use raises a nonnegative number, so a
    // value that fitted the field still fits.
    field = Integer(renumber(field));
}

// The one list of the project's material fields, so that the two ways of
// renumbering can never cover different fields.
void RenumberMaterialIndexes(TY_Rudder& project, const Renumbering& renumber)
{
    TY_RudderData& rudder = project.RudderData;
    Apply(rudder.Blade.Contour.iMat, renumber);
    Apply(rudder.iMat, renumber);
    Apply(rudder.Coupling.Flange.iMat, renumber);
    Apply(rudder.Coupling.Flange.Bolts.iMat, renumber);
    Apply(rudder.Coupling.Cone.iMAt, renumber);
    Apply(rudder.Coupling.Cone.iKeyMat, renumber);
    for (int i = 1; i <= 3; ++i) {
        Apply(rudder.Pintle(i).PintleMat, renumber);
        Apply(rudder.Pintle(i).GudgeonMat, renumber);
    }
    for (Long k = 1; k <= rudder.Horn.HornSectH.UBound(); ++k)
        Apply(rudder.Horn.HornSectH(k).iMat, renumber);
    for (Long k = 1; k <= rudder.Horn.HornSectV.UBound(); ++k)
        Apply(rudder.Horn.HornSectV(k).iMat, renumber);
    for (Long k = 1; k <= rudder.SolepieceSections.UBound(); ++k)
        Apply(rudder.SolepieceSections(k).iMat, renumber);

    TY_NozzleData& nozzle = project.NozzleData;
    for (Integer* field : {&nozzle.NMat, &nozzle.PMat, &nozzle.BMat, &nozzle.CFMat, &nozzle.BoMat, &nozzle.SMat})
        Apply(*field, renumber);
}

}  // namespace

Long ClearIndexAbove(Long index, Long count)
{
    // With count 3, 4 becomes 0 and 3 stays. The separate test for 0 also clears a negative
    // number, which index > count would leave.
    return index > count || count == 0 ? 0 : index;
}

void ResetMaterialIndexes(TY_Rudder& project, Long count)
{
    RenumberMaterialIndexes(project, [count](Long index) { return ClearIndexAbove(index, count); });
}

void RemoveMaterialIndex(TY_Rudder& project, Long removed)
{
    // Removing 2 turns 1, 2, 3, 4 into 1, 0, 2, 3.
    RenumberMaterialIndexes(project, [removed](Long index) {
        if (index == removed)
            return Long(0);
        return index > removed ? index - 1 : index;
    });
}
