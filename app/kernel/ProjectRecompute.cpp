#include "kernel/ProjectRecompute.h"

#include "core/CodeTables.h"
#include "core/SameValue.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoltPlaces.h"
#include "kernel/BoundedValues.h"
#include "kernel/ConeKey.h"
#include "kernel/DCSupportData.h"
#include "kernel/HornSections.h"
#include "kernel/LinkedValues.h"
#include "kernel/Pintles.h"
#include "kernel/RudderFlags.h"
#include "kernel/SectionShapes.h"

#include <algorithm>

namespace {

struct RecomputeContext {
    WaitingPlates waiting;
    RecomputeReport report;
};

// One derived datum: what it reads, how it is derived, and, for a datum a
// data file keeps, how the file's is taken back.
struct DerivedDatum {
    bool (*inputsDiffer)(const TY_Rudder& before, const TY_Rudder& after);
    void (*derive)(TY_Rudder& project, RecomputeContext& context);
    void (*takeStored)(TY_Rudder& project, const TY_Rudder& stored);  // null: a file keeps no such datum
};

// ---- The contour's extents and cut-out levels

bool ContourFieldInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    return was.Blade.Contour.Nodes != is.Blade.Contour.Nodes || was.X != is.X || was.eRudderType != is.eRudderType;
}

void DeriveContourFields(TY_Rudder& project, RecomputeContext&)
{
    TY_RudderData& rudder = project.RudderData;
    rudder.IsBladeClosed = ToBoolean(IsContourClosed(rudder.Blade.Contour.Nodes));
    UpdateContourFields(rudder, kFalse);
}

// ---- The stiffeners' cut lines, the plating zones, whether the plates fit

bool BladeInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_Blade& was = before.RudderData.Blade;
    const TY_Blade& is = after.RudderData.Blade;
    // Plates that do not fit are tried again at every change: they may fit
    // the blade as it is now.
    return !is.PlatesFitBlade || was.Contour.Nodes != is.Contour.Nodes || was.Stiffeners != is.Stiffeners;
}

void DeriveBlade(TY_Rudder& project, RecomputeContext& context)
{
    TY_RudderData& rudder = project.RudderData;
    TY_Blade& blade = rudder.Blade;
    ComputeCutLines(blade);
    // Zones cut from an open outline, or from a value the run refuses, are
    // not the blade's: the plates wait.
    if (!IsContourClosed(blade.Contour.Nodes) || BladeGeometryOutOfRange(blade)) {
        blade.PlatesFitBlade = false;
        return;
    }
    if (PlatesBuiltFromOutline(blade.Plates) || context.waiting == WaitingPlates::Rebuild) {
        context.report.platesLost += RebuildPlatingZones(blade);
        return;
    }
    TY_Blade rebuilt = blade;
    if (RebuildPlatingZones(rebuilt) == 0)
        blade = std::move(rebuilt);
    else
        blade.PlatesFitBlade = false;
}

// ---- The section shapes

bool SectionInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    return before.RudderData.Blade.Sections != after.RudderData.Blade.Sections
           || before.RudderData.Horn.HornSectH != after.RudderData.Horn.HornSectH;
}

void DeriveSections(TY_Rudder& project, RecomputeContext&)
{
    DeriveSectionShapes(project.RudderData);
}

// ---- The flags that follow the rudder's types

bool FlagInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    return was.eRudderType != is.eRudderType || was.eBladType != is.eBladType || was.eProfilType != is.eProfilType;
}

void DeriveFlags(TY_Rudder& project, RecomputeContext&)
{
    SetRudderFlags(project.RudderData);
}

// ---- The span lengths of the beam model

bool BeamLengthInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    return was.eRudderType != is.eRudderType || was.Blade.Contour.Nodes != is.Blade.Contour.Nodes || was.X != is.X
           || was.ZMid != is.ZMid || was.Horn.ZMidHornLow != is.Horn.ZMidHornLow
           || was.Horn.ZMidHornUp != is.Horn.ZMidHornUp;
}

void DeriveBeamLengths(TY_Rudder& project, RecomputeContext&)
{
    DeriveDCBeamLengths(project.RudderData);
}

// ---- The direct-calculation values that follow their sources

// The links of the model (what follows which source), without the values
// that follow (a value given back by Undo is not a change of its source)
// nor the span lengths, which no source reads.
TY_DCData LinksOf(const TY_DCData& dc, Long rudderType)
{
    TY_DCData links = dc;
    ClearFollowedValues(links, rudderType);
    for (int k = 1; k <= 3; ++k)
        links.BBlad(k).Length = 0;
    for (int k = 1; k <= 2; ++k)
        links.BStock(k).Length = 0;
    return links;
}

bool LinkedValueInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    return was.eRudderType != is.eRudderType || was.DSto != is.DSto || was.Blade.Sections != is.Blade.Sections
           || was.Horn != is.Horn || LinksOf(was.DC, was.eRudderType) != LinksOf(is.DC, is.eRudderType);
}

void DeriveLinkedValues(TY_Rudder& project, RecomputeContext&)
{
    FollowLinkedValues(project);
}

void TakeStoredLinkedValues(TY_Rudder& project, const TY_Rudder& stored)
{
    TakeFollowedValues(project.RudderData.DC, stored.RudderData.DC, project.RudderData.eRudderType);
}

// ---- The torsion levers of the horizontal horn sections

// What a lever reads: the stock axis and its section, whatever the lever it
// holds (a lever given back by Undo is no change of what it reads).
bool LeverInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    if (was.X != is.X || was.Horn.HornSectH.UBound() != is.Horn.HornSectH.UBound())
        return true;
    for (int h = 1; h <= is.Horn.HornSectH.UBound(); ++h) {
        const TY_HornSectionH& section = is.Horn.HornSectH(h);
        if (was.Horn.HornSectH(h).HornSecValue3 == section.HornSecValue3) {
            if (was.Horn.HornSectH(h) != section)
                return true;
            continue;
        }
        TY_HornSectionH other = was.Horn.HornSectH(h);
        other.HornSecValue3 = section.HornSecValue3;
        if (other != section)
            return true;
    }
    return false;
}

void DeriveLevers(TY_Rudder& project, RecomputeContext&)
{
    TY_RudderData& rudder = project.RudderData;
    for (int h = 1; h <= rudder.Horn.HornSectH.UBound(); ++h) {
        Single& lever = rudder.Horn.HornSectH(h).HornSecValue3;
        const Single derived = HornTorsionLever(rudder, Integer(h));
        if (!IsSameKeptValue(lever, derived, kTorsionLeverDecimals))
            lever = derived;
    }
}

void TakeStoredLevers(TY_Rudder& project, const TY_Rudder& stored)
{
    ZArray<TY_HornSectionH>& sections = project.RudderData.Horn.HornSectH;
    const ZArray<TY_HornSectionH>& kept = stored.RudderData.Horn.HornSectH;
    for (int h = 1; h <= sections.UBound() && h <= kept.UBound(); ++h)
        sections(h).HornSecValue3 = kept(h).HornSecValue3;
}

// ---- The pintle count

// The count follows the rudder type; a pintle typed into beyond a file's
// count is kept by the count a save writes.
bool PintleCountInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    return before.RudderData.eRudderType != after.RudderData.eRudderType
           || before.RudderData.Pintle != after.RudderData.Pintle;
}

void DerivePintleCount(TY_Rudder& project, RecomputeContext&)
{
    SetPintleCount(project.RudderData);
}

void TakeStoredPintleCount(TY_Rudder& project, const TY_Rudder& stored)
{
    project.RudderData.NbPintles = stored.RudderData.NbPintles;
}

// ---- The key of a cone coupling

bool ConeKeyInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    return before.RudderData.eCouplingType != after.RudderData.eCouplingType
           || before.RudderData.Coupling.Cone.WithLockKey != after.RudderData.Coupling.Cone.WithLockKey;
}

// Only a cone coupling has a key; another coupling keeps the cone's data
// as they are.
void DeriveConeKey(TY_Rudder& project, RecomputeContext&)
{
    if (project.RudderData.eCouplingType == codes::kCone)
        AffectConeKeyRecord(project.RudderData.Coupling.Cone);
}

void TakeStoredConeKey(TY_Rudder& project, const TY_Rudder& stored)
{
    project.RudderData.Coupling.Cone.WithKey = stored.RudderData.Coupling.Cone.WithKey;
}

// ---- The form each bolt was not entered by

// What the other form reads: the form each bolt was entered by, whatever
// the other holds (one given back by Undo is no change of what it reads).
bool BoltInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_Bolts& was = before.RudderData.Coupling.Flange.Bolts;
    const TY_Bolts& is = after.RudderData.Coupling.Flange.Bolts;
    if (was.PolarCoordinates != is.PolarCoordinates || was.Nodexy.UBound() != is.Nodexy.UBound()
        || was.NodeRT.UBound() != is.NodeRT.UBound())
        return true;
    for (int k = 1; k <= is.PolarCoordinates.UBound(); ++k) {
        const bool polar = is.PolarCoordinates(k) != kFalse;
        const ZArray<TY_PointUV>& entered = polar ? is.NodeRT : is.Nodexy;
        const ZArray<TY_PointUV>& enteredBefore = polar ? was.NodeRT : was.Nodexy;
        if (entered.InBounds(k) && entered(k) != enteredBefore(k))
            return true;
    }
    return false;
}

void DeriveBolts(TY_Rudder& project, RecomputeContext&)
{
    FollowBoltPlaces(project.RudderData.Coupling.Flange.Bolts);
}

void TakeStoredBolts(TY_Rudder& project, const TY_Rudder& stored)
{
    TY_Bolts& bolts = project.RudderData.Coupling.Flange.Bolts;
    bolts.Nodexy = stored.RudderData.Coupling.Flange.Bolts.Nodexy;
    bolts.NodeRT = stored.RudderData.Coupling.Flange.Bolts.NodeRT;
}

// In the order they are derived: the plates read the contour's closure,
// the linked values and the levers read the section shapes.
constexpr DerivedDatum kDerivedData[] = {
    {ContourFieldInputsDiffer, DeriveContourFields, nullptr},
    {BladeInputsDiffer, DeriveBlade, nullptr},
    {SectionInputsDiffer, DeriveSections, nullptr},
    {FlagInputsDiffer, DeriveFlags, nullptr},
    {BeamLengthInputsDiffer, DeriveBeamLengths, nullptr},
    {LinkedValueInputsDiffer, DeriveLinkedValues, TakeStoredLinkedValues},
    {LeverInputsDiffer, DeriveLevers, TakeStoredLevers},
    {PintleCountInputsDiffer, DerivePintleCount, TakeStoredPintleCount},
    {ConeKeyInputsDiffer, DeriveConeKey, TakeStoredConeKey},
    {BoltInputsDiffer, DeriveBolts, TakeStoredBolts},
};

}  // namespace

RecomputeReport RecomputeDerived(TY_Rudder& project, const TY_Rudder* before, WaitingPlates waiting)
{
    RecomputeContext context{waiting, {}};
    for (const DerivedDatum& datum : kDerivedData)
        if (!before || datum.inputsDiffer(*before, project))
            datum.derive(project, context);
    return context.report;
}

void TakeStoredDerivedData(TY_Rudder& project, const TY_Rudder& stored)
{
    for (const DerivedDatum& datum : kDerivedData)
        if (datum.takeStored)
            datum.takeStored(project, stored);
}

void DeriveKeptData(TY_Rudder& project)
{
    RecomputeContext context{WaitingPlates::Keep, {}};
    for (const DerivedDatum& datum : kDerivedData)
        if (datum.takeStored)
            datum.derive(project, context);
}

bool PlatesBuiltFromOutline(const ZArray<TY_Plate>& plates)
{
    return std::all_of(plates.begin(), plates.end(), [](const TY_Plate& plate) { return plate.Polygon.IsDim(); });
}
