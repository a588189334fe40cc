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
    const TY_Rudder* before;  // the project before the change; null: every datum is derived
    WaitingPlates waiting;
    RecomputeReport report;
};

// One derived datum: what it reads, how it is derived, and, for a datum a
// data file keeps, how the file's is taken back and how what its derivation
// gave is taken (TY_Rudder::KeptDerivations, TY_Rudder::LinkSources).
struct DerivedDatum {
    bool (*inputsDiffer)(const TY_Rudder& before, const TY_Rudder& after);
    void (*derive)(TY_Rudder& project, RecomputeContext& context);
    void (*takeStored)(TY_Rudder& project, const TY_Rudder& stored);  // null: a file keeps no such datum
    void (*takeDerived)(TY_Rudder& project, HeldValue form);          // null with takeStored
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

bool LinkedValueInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    return was.eRudderType != is.eRudderType || was.DSto != is.DSto || was.Blade.Sections != is.Blade.Sections
           || was.Horn != is.Horn || LinksOf(was.DC, was.eRudderType) != LinksOf(is.DC, is.eRudderType);
}

void DeriveLinkedValues(TY_Rudder& project, RecomputeContext& context)
{
    FollowLinkedValues(project, context.before);
}

void TakeStoredLinkedValues(TY_Rudder& project, const TY_Rudder& stored)
{
    TakeFollowedValues(project.RudderData.DC, stored.RudderData.DC, project.RudderData.eRudderType);
}

// The array holding `count` elements from 1; none for 0.
template <class T>
void SizeTo(ZArray<T>& array, int count)
{
    if (count == 0)
        array.Erase();
    else
        array.ReDim(1, count);
}

// ---- The torsion levers of the horizontal horn sections

// What the lever of section h reads: the stock axis and its section,
// whatever lever it holds (a lever given back by Undo is no change of what
// it reads).
bool LeverInputsDifferAt(const TY_RudderData& was, const TY_RudderData& is, int h)
{
    if (was.X != is.X || !was.Horn.HornSectH.InBounds(h))
        return true;
    const TY_HornSectionH& section = is.Horn.HornSectH(h);
    if (was.Horn.HornSectH(h).HornSecValue3 == section.HornSecValue3)
        return was.Horn.HornSectH(h) != section;
    TY_HornSectionH other = was.Horn.HornSectH(h);
    other.HornSecValue3 = section.HornSecValue3;
    return other != section;
}

bool LeverInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_RudderData& was = before.RudderData;
    const TY_RudderData& is = after.RudderData;
    if (was.Horn.HornSectH.UBound() != is.Horn.HornSectH.UBound())
        return true;
    for (int h = 1; h <= is.Horn.HornSectH.UBound(); ++h)
        if (LeverInputsDifferAt(was, is, h))
            return true;
    return false;
}

void TakeDerivedLever(TY_Rudder& project, int h, HeldValue form)
{
    Single& lever = project.RudderData.Horn.HornSectH(h).HornSecValue3;
    const Single derived = project.KeptDerivations.TorsionLevers(h);
    if (form == HeldValue::AsDerived || !IsSameKeptValue(lever, derived, kTorsionLeverDecimals))
        lever = derived;
}

// Every lever is derived again; a lever held follows only where what it
// reads changed.
void DeriveLevers(TY_Rudder& project, RecomputeContext& context)
{
    const TY_RudderData& rudder = project.RudderData;
    const int count = rudder.Horn.HornSectH.UBound();
    ZArray<Single>& levers = project.KeptDerivations.TorsionLevers;
    SizeTo(levers, count);
    for (int h = 1; h <= count; ++h) {
        levers(h) = HornTorsionLever(rudder, Integer(h));
        if (!context.before || LeverInputsDifferAt(context.before->RudderData, rudder, h))
            TakeDerivedLever(project, h, HeldValue::UpToDate);
    }
}

void TakeStoredLevers(TY_Rudder& project, const TY_Rudder& stored)
{
    ZArray<TY_HornSectionH>& sections = project.RudderData.Horn.HornSectH;
    const ZArray<TY_HornSectionH>& kept = stored.RudderData.Horn.HornSectH;
    for (int h = 1; h <= sections.UBound() && h <= kept.UBound(); ++h)
        sections(h).HornSecValue3 = kept(h).HornSecValue3;
}

void TakeDerivedLevers(TY_Rudder& project, HeldValue form)
{
    for (int h = 1; h <= project.KeptDerivations.TorsionLevers.UBound(); ++h)
        TakeDerivedLever(project, h, form);
}

// ---- The pintle count

// The count follows the rudder type; a pintle typed into beyond a file's
// count is kept by the count a save writes.
bool PintleCountInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    return before.RudderData.eRudderType != after.RudderData.eRudderType
           || before.RudderData.Pintle != after.RudderData.Pintle;
}

void TakeDerivedPintleCount(TY_Rudder& project, HeldValue)
{
    project.RudderData.NbPintles = project.KeptDerivations.PintleCount;
}

void DerivePintleCount(TY_Rudder& project, RecomputeContext&)
{
    project.KeptDerivations.PintleCount = PintleCountOf(project.RudderData);
    TakeDerivedPintleCount(project, HeldValue::UpToDate);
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
void TakeDerivedConeKey(TY_Rudder& project, HeldValue)
{
    if (project.RudderData.eCouplingType == codes::kCone)
        project.RudderData.Coupling.Cone.WithKey = project.KeptDerivations.ConeKey;
}

void DeriveConeKey(TY_Rudder& project, RecomputeContext&)
{
    TY_Cone& cone = project.RudderData.Coupling.Cone;
    project.KeptDerivations.ConeKey = project.RudderData.eCouplingType == codes::kCone
                                          ? ToBoolean(HasConeKey(cone))
                                          : cone.WithKey;
    TakeDerivedConeKey(project, HeldValue::UpToDate);
}

void TakeStoredConeKey(TY_Rudder& project, const TY_Rudder& stored)
{
    project.RudderData.Coupling.Cone.WithKey = stored.RudderData.Coupling.Cone.WithKey;
}

// ---- The form each bolt was not entered by

// What bolt k's other form reads: the form it was entered by, whatever the
// other holds (one given back by Undo is no change of what it reads).
bool BoltInputsDifferAt(const TY_Bolts& was, const TY_Bolts& is, int k)
{
    if (!was.PolarCoordinates.InBounds(k) || !was.Nodexy.InBounds(k) || !was.NodeRT.InBounds(k)
        || was.PolarCoordinates(k) != is.PolarCoordinates(k))
        return true;
    const bool polar = is.PolarCoordinates(k) != kFalse;
    return polar ? was.NodeRT(k) != is.NodeRT(k) : was.Nodexy(k) != is.Nodexy(k);
}

// The bolts the project holds in both forms, each with its flag.
int BoltCount(const TY_Bolts& bolts)
{
    return std::min({bolts.PolarCoordinates.UBound(), bolts.Nodexy.UBound(), bolts.NodeRT.UBound()});
}

bool BoltInputsDiffer(const TY_Rudder& before, const TY_Rudder& after)
{
    const TY_Bolts& was = before.RudderData.Coupling.Flange.Bolts;
    const TY_Bolts& is = after.RudderData.Coupling.Flange.Bolts;
    if (was.PolarCoordinates.UBound() != is.PolarCoordinates.UBound() || was.Nodexy.UBound() != is.Nodexy.UBound()
        || was.NodeRT.UBound() != is.NodeRT.UBound())
        return true;
    for (int k = 1; k <= BoltCount(is); ++k)
        if (BoltInputsDifferAt(was, is, k))
            return true;
    return false;
}

void TakeDerivedBolt(TY_Rudder& project, int k, HeldValue form)
{
    TY_Bolts& bolts = project.RudderData.Coupling.Flange.Bolts;
    if (form == HeldValue::AsDerived || !BoltFormsAgree(bolts, k))
        OtherBoltForm(bolts, k) = project.KeptDerivations.BoltPlaces(k);
}

// Every bolt's other form is derived again; one held follows only where
// the form it was entered by changed. A form entered that is no place
// gives the other as the project holds it.
void DeriveBolts(TY_Rudder& project, RecomputeContext& context)
{
    const TY_Bolts& bolts = project.RudderData.Coupling.Flange.Bolts;
    const int count = BoltCount(bolts);
    ZArray<TY_PointUV>& places = project.KeptDerivations.BoltPlaces;
    SizeTo(places, count);
    for (int k = 1; k <= count; ++k) {
        if (!BoltOtherForm(bolts, k, places(k))) {
            places(k) = OtherBoltForm(bolts, k);
            continue;
        }
        if (!context.before || BoltInputsDifferAt(context.before->RudderData.Coupling.Flange.Bolts, bolts, k))
            TakeDerivedBolt(project, k, HeldValue::UpToDate);
    }
}

void TakeStoredBolts(TY_Rudder& project, const TY_Rudder& stored)
{
    TY_Bolts& bolts = project.RudderData.Coupling.Flange.Bolts;
    bolts.Nodexy = stored.RudderData.Coupling.Flange.Bolts.Nodexy;
    bolts.NodeRT = stored.RudderData.Coupling.Flange.Bolts.NodeRT;
}

void TakeDerivedBolts(TY_Rudder& project, HeldValue form)
{
    for (int k = 1; k <= project.KeptDerivations.BoltPlaces.UBound(); ++k)
        TakeDerivedBolt(project, k, form);
}

// In the order they are derived: the plates read the contour's closure,
// the linked values and the levers read the section shapes.
constexpr DerivedDatum kDerivedData[] = {
    {ContourFieldInputsDiffer, DeriveContourFields, nullptr, nullptr},
    {BladeInputsDiffer, DeriveBlade, nullptr, nullptr},
    {SectionInputsDiffer, DeriveSections, nullptr, nullptr},
    {FlagInputsDiffer, DeriveFlags, nullptr, nullptr},
    {BeamLengthInputsDiffer, DeriveBeamLengths, nullptr, nullptr},
    {LinkedValueInputsDiffer, DeriveLinkedValues, TakeStoredLinkedValues, TakeSourceValues},
    {LeverInputsDiffer, DeriveLevers, TakeStoredLevers, TakeDerivedLevers},
    {PintleCountInputsDiffer, DerivePintleCount, TakeStoredPintleCount, TakeDerivedPintleCount},
    {ConeKeyInputsDiffer, DeriveConeKey, TakeStoredConeKey, TakeDerivedConeKey},
    {BoltInputsDiffer, DeriveBolts, TakeStoredBolts, TakeDerivedBolts},
};

}  // namespace

RecomputeReport RecomputeDerived(TY_Rudder& project, const TY_Rudder* before, WaitingPlates waiting)
{
    RecomputeContext context{before, waiting, {}};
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

void TakeKeptDerivations(TY_Rudder& project, HeldValue form)
{
    for (const DerivedDatum& datum : kDerivedData)
        if (datum.takeDerived)
            datum.takeDerived(project, form);
}

bool PlatesBuiltFromOutline(const ZArray<TY_Plate>& plates)
{
    return std::all_of(plates.begin(), plates.end(), [](const TY_Plate& plate) { return plate.Polygon.IsDim(); });
}
