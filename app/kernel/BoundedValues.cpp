#include "kernel/BoundedValues.h"

#include "core/BladeFields.h"
#include "core/CodeTables.h"
#include "core/CouplingFields.h"
#include "core/GeneralDataFields.h"
#include "core/HornFields.h"
#include "core/MaterialValueFields.h"
#include "core/PintleFields.h"
#include "core/StockFields.h"
#include "core/records/HornSectionNumbers.h"
#include "core/MessageTexts.h"
#include "kernel/ConeKey.h"
#include "kernel/DCModelRows.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Where a value stands among the values of its field: the numbers of its
// row and of its list's owner, or the field its place names.
struct Place {
    int first = 0;
    int second = 0;
    const QString* of = nullptr;
    const QString* after = nullptr;  // put after the name: where a derived value comes from
};

// Collects the values outside their ranges as the walk meets them, or every
// value it checks. The names and range texts are made only for a value out
// of range: a run checks every value before it computes, and making them for
// each would cost more than all the checks.
class Walk {
public:
    // Every value checked is kept with everyValue, and named too with
    // nameEvery.
    Walk(const TY_ShipData& ship, bool everyValue, bool nameEvery = false)
        : ship_(ship), everyValue_(everyValue || nameEvery), nameEvery_(nameEvery)
    {
    }

    // A value against what a project may hold of its field (FieldHolds).
    void Value(const ValueField& field, const Single& value, Place place = {})
    {
        Checked(field, &value, value, FieldHolds(field, value, ship_), place);
    }
    template <class Whole>
    void Code(const ValueField& field, const Whole& code, Place place = {})
    {
        Checked(field, &code, double(code), FieldHolds(field, double(code), ship_), place);
    }
    // A value its own check found within the range or outside it. Nearly
    // every value is within and nothing is kept: that test alone is inlined.
    void Checked(const ValueField& field, const void* at, double value, bool within, Place place = {})
    {
        if (!within || everyValue_)
            Keep(field, at, value, value, within, place);
    }
    // A value the form shows otherwise than the record holds it (a speed in
    // km/h under the inland rules), named with the form's number and range.
    void Shown(const ValueField& field, const Single& value, double shown, const ValueRange& shownRange)
    {
        const bool within = FieldHolds(field, value, ship_);
        if (!within || everyValue_)
            Keep(field, &value, value, shown, within, {}, &shownRange);
    }
    // A part's material: a number of the table, or 0; a project without
    // materials is told so as a whole, by the run.
    void Material(const ValueField& field, const Long& material, Place place = {})
    {
        if (ship_.Materials.Count() > 0)
            Code(field, material, place);
        else if (everyValue_)
            Keep(field, &material, double(material), double(material), true, place);
    }
    std::vector<OutOfRangeValue> Found() && { return std::move(found_); }

private:
    [[gnu::noinline]] void Keep(const ValueField& field, const void* at, double value, double shown, bool within,
                                Place place, const ValueRange* shownRange = nullptr)
    {
        if (within && !nameEvery_) {
            found_.push_back({&field, at, value, {}, 0, {}});
            return;
        }
        QString name = place.of ? FieldName(field, *place.of) : FieldName(field, place.first, place.second);
        if (place.after)
            name += *place.after;
        const QString range = shownRange ? shownRange->Wording() : FieldRangeText(field, ship_);
        found_.push_back({&field, at, value, name, shown, range});
    }

    const TY_ShipData& ship_;
    bool everyValue_;
    bool nameEvery_;
    std::vector<OutOfRangeValue> found_;
};

// A ship without materials, for the walks of values that name none.
const TY_ShipData& NoShip()
{
    static const TY_ShipData ship;
    return ship;
}

void WalkShip(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder)
{
    const Long ruleSet = ship.RuleSet;
    walk.Code(fields::kRuleSet, ship.RuleSet);
    walk.Code(fields::kServiceNotation, ship.ServiceNotation);
    // The navigation coefficient of the rudder force: a notation of the
    // sea-going rules, an inland range of the inland rules, whose X the
    // range IN(X) reads, and a tug under either range.
    if (codes::IsSeaGoingRuleSet(ruleSet))
        walk.Code(fields::kNavigation, ship.Navigation);
    if (ruleSet == codes::kInland) {
        walk.Code(fields::kInlandRange, ship.INRange);
        if (codes::InlandRangeReadsX(ship.INRange, ship.ServiceNotation, ship.INXRange))
            walk.Value(fields::kInlandX, ship.INXRange);
    }
    if (codes::RuleSetHasIceClasses(ruleSet))
        walk.Code(fields::kIceClass, ship.IceClass);
    walk.Value(fields::kLength, ship.Length);
    walk.Value(fields::kDraught, ship.Draught);
    for (const auto& [field, speed] : {std::pair{&fields::kAheadSpeed, &ship.AhSpeed},
                                       std::pair{&fields::kAsternSpeed, &ship.AsSpeed}})
        walk.Shown(*field, *speed, ShownSpeed(*speed, ruleSet), ShownSpeedRange(ruleSet));
    walk.Value(fields::kGraphicalHeight, ship.GrHeight);
    walk.Value(fields::kGraphicalBreadth, ship.GrBreadth);

    walk.Code(fields::kRudderType, rudder.eRudderType);
    walk.Code(fields::kCouplingType, rudder.eCouplingType);
    walk.Code(fields::kPropellerLocation, rudder.Propeller);
    walk.Code(fields::kBladeType, rudder.eBladType);
    walk.Code(fields::kProfileType, rudder.eProfilType);
    if (HasTypedR2(rudder.eProfilType)) {
        walk.Value(fields::kR2Ahead, rudder.R2Ahead);
        walk.Value(fields::kR2Astern, rudder.R2Astern);
    }
    walk.Value(fields::kHornArea, rudder.AreaHP);
}

// One value of the material at its place in the table.
void WalkMaterialValue(Walk& walk, const CMat& material, Long position, const MaterialValueField& value)
{
    const Single number = (material.*value.get)();
    walk.Checked(value.field, &material, number, MaterialMayHold(value.value, number, material.MatType()),
                 {int(position)});
}

// A material's type, and its values that the type offers or the rules read
// (MaterialValueFields.h), each named at the material's place (one line of a
// data file holds them all).
void WalkMaterials(Walk& walk, const MaterialsRef& materials)
{
    for (Long position = 1; position <= materials.Count(); ++position) {
        const CMat& material = *materials.Item(position);
        const Long type = material.MatType();
        walk.Checked(fields::kMaterialType, &material, double(type), kMaterialTypes.Contains(double(type)),
                     {int(position)});
        for (const MaterialValueField& value : MaterialValueFields())
            WalkMaterialValue(walk, material, position, value);
    }
}

// The values the rules read of the material a part names, where it names
// one of the table.
void WalkMaterialOf(Walk& walk, const MaterialsRef& materials, Long position)
{
    const CMat* material = position > 0 ? materials.Item(position) : nullptr;
    if (!material)
        return;
    for (const MaterialValueField& value : MaterialValueFields())
        if (RulesReadMaterialValue(value.value))
            WalkMaterialValue(walk, *material, position, value);
}

void WalkBlade(Walk& walk, const TY_Blade& blade)
{
    walk.Material(fields::kBladeMaterial, blade.Contour.iMat);
    for (int k = 1; k <= blade.Contour.Nodes.UBound(); ++k) {
        walk.Value(fields::kBladeNodeX, blade.Contour.Nodes(k).u, {k});
        walk.Value(fields::kBladeNodeZ, blade.Contour.Nodes(k).v, {k});
    }
    for (int k = 1; k <= blade.Stiffeners.UBound(); ++k) {
        const TY_Stiffener& stiffener = blade.Stiffeners(k);
        walk.Code(fields::kStiffenerOrientation, stiffener.Orientation, {k});
        walk.Value(fields::kStiffenerPosition, stiffener.Position, {k});
        if (stiffener.Orientation == codes::kAlmostVerticalStiffener)
            walk.Value(fields::kStiffenerAngle, stiffener.Angle, {k});
    }
}

void WalkPlates(Walk& walk, const ZArray<TY_Plate>& plates)
{
    for (int k = 1; k <= plates.UBound(); ++k) {
        // The second choice's kind is read and printed with its thickness
        // only: its list is closed until the thickness is given.
        const TY_Plate& plate = plates(k);
        walk.Code(fields::kReinforcements[0].type, plate.ReinfType1, {k});
        walk.Value(fields::kReinforcements[0].thickness, plate.Thick1, {k});
        walk.Value(fields::kReinforcements[1].thickness, plate.Thick2, {k});
        if (plate.Thick2 != 0)
            walk.Code(fields::kReinforcements[1].type, plate.ReinfType2, {k});
    }
}

void WalkBladeSection(Walk& walk, const TY_BladeSection& section, int s)
{
    walk.Code(fields::kBladeSectionLocation, section.Loc, {s});
    walk.Value(fields::kBladeSectionLevel, section.z, {s});
    // Node k carries the thickness and symmetry of the segment that ends at
    // it.
    for (int k = 1; k <= section.Nodes.UBound(); ++k) {
        walk.Value(fields::kBladeSectionNodeX, section.Nodes(k).u, {k, s});
        walk.Value(fields::kBladeSectionNodeY, section.Nodes(k).v, {k, s});
        if (section.Thick.InBounds(k - 1))
            walk.Value(fields::kBladeSectionThickness, section.Thick(k - 1), {k, s});
        if (section.Sym.InBounds(k - 1))
            walk.Code(fields::kBladeSectionSymmetric, section.Sym(k - 1), {k, s});
    }
    for (int k = 1; k <= section.WebPos.UBound(); ++k) {
        walk.Value(fields::kBladeSectionWebX, section.WebPos(k), {k, s});
        if (section.WebThick.InBounds(k))
            walk.Value(fields::kBladeSectionWebThickness, section.WebThick(k), {k, s});
        if (section.WebHole.InBounds(k))
            walk.Value(fields::kBladeSectionWebHole, section.WebHole(k), {k, s});
    }
}

void WalkBladeSections(Walk& walk, const TY_Blade& blade)
{
    for (int s = 1; s <= blade.Sections.UBound(); ++s)
        WalkBladeSection(walk, blade.Sections(s), s);
}

void WalkHornFactors(Walk& walk, const TY_HornData& horn)
{
    walk.Value(fields::kHornD, horn.d);
    walk.Value(fields::kHornE, horn.e);
}

void WalkStock(Walk& walk, const TY_RudderData& rudder)
{
    walk.Value(fields::kStockAxisX, rudder.X);
    walk.Material(fields::kStockMaterial, rudder.iMat);
    // The stock above the upper bearing takes the torsion: its diameter
    // and the upper bearing's size are read whatever the bearings.
    const int bearings = codes::RudderTypeHasOneStockBearing(rudder.eRudderType) ? 1 : 2;
    for (int i = 1; i <= 2; ++i) {
        const fields::StockBearingFields& bearing = fields::StockBearingFieldsOf(rudder.eRudderType, i);
        if (i <= bearings)
            walk.Value(bearing.level, rudder.ZMid(i));
        walk.Value(bearing.diameter, rudder.DSto(i));
        walk.Value(bearing.height, rudder.HBear(i));
        walk.Value(bearing.innerDiameter, rudder.DiBear(i));
    }
    walk.Code(fields::kStockBearingMaterial, rudder.BearMat);
    if (rudder.eCouplingType == codes::kCone)
        walk.Value(fields::kConeLevel, rudder.ZCCMid);
}

void WalkHornSection(Walk& walk, const TY_HornSectionH& section, int number, Long rudderType)
{
    walk.Material(fields::kHornHorizontalMaterial, section.iMat, {number});
    walk.Value(HornHorizontalLocationField(rudderType), section.ZLoc, {number});
    walk.Value(fields::kHornXOrigin, section.XOrigin, {number});
    for (int k = 1; k <= section.Nodes.UBound(); ++k) {
        walk.Value(fields::kHornNodeX, section.Nodes(k).u, {k, number});
        walk.Value(fields::kHornNodeY, section.Nodes(k).v, {k, number});
        if (section.Thick.InBounds(k - 1))
            walk.Value(fields::kHornNodeThickness, section.Thick(k - 1), {k, number});
    }
    for (int k = 1; k <= section.WebPos.UBound(); ++k) {
        walk.Value(fields::kHornWebX, section.WebPos(k), {k, number});
        if (section.WebThick.InBounds(k))
            walk.Value(fields::kHornWebThickness, section.WebThick(k), {k, number});
    }
}

void WalkHornSection(Walk& walk, const TY_HornSectionV& section, int number, Long)
{
    walk.Material(fields::kHornVerticalMaterial, section.iMat, {number});
    walk.Value(fields::kHornVerticalLocation, section.ZLoc, {number});
    for (int k = 1; k <= section.Nodes.UBound(); ++k) {
        walk.Value(fields::kHornExternalY, section.Nodes(k).u, {k, number});
        walk.Value(fields::kHornExternalZ, section.Nodes(k).v, {k, number});
    }
    for (int k = 1; k <= section.Webs.UBound(); ++k) {
        walk.Value(fields::kHornInternalY, section.Webs(k).u, {k, number});
        walk.Value(fields::kHornInternalZ, section.Webs(k).v, {k, number});
    }
}

// The horn's bearing levels, its d and e, where the rudder has a horn.
void WalkHornLevels(Walk& walk, const TY_RudderData& rudder)
{
    const Long type = rudder.eRudderType;
    if (!codes::RudderTypeHasHorn(type))
        return;
    const TY_HornData& horn = rudder.Horn;
    walk.Value(HornLowerBearingField(type), horn.ZMidHornLow);
    if (HasOwnUpperHornBearing(type))
        walk.Value(fields::kHornUpperBearing, horn.ZMidHornUp);
    WalkHornFactors(walk, horn);
}

void WalkHorn(Walk& walk, const TY_RudderData& rudder)
{
    const Long type = rudder.eRudderType;
    if (!codes::RudderTypeHasHorn(type))
        return;
    const TY_HornData& horn = rudder.Horn;
    WalkHornLevels(walk, rudder);
    // Each section as the form's list numbers it, by its place in the list.
    for (int p = 1; p <= horn.SectionIndex.UBound(); ++p) {
        const TY_HornSectionRef& entry = horn.SectionIndex(p);
        if (entry.IsHorizontal && horn.HornSectH.InBounds(entry.Section))
            WalkHornSection(walk, horn.HornSectH(entry.Section), p, type);
        else if (!entry.IsHorizontal && horn.HornSectV.InBounds(entry.Section))
            WalkHornSection(walk, horn.HornSectV(entry.Section), p, type);
    }
}

// The section a linked value follows: one of the blade's or the horn's.
// The solepiece's sections are not kept.
void WalkLinkedSection(Walk& walk, const TY_DCData& dc, const DCModelRow& row, const TY_RudderData& rudder)
{
    const DCLinkKind kind = row.kind;
    if (kind == kLinkSoleBeam || IsStockBeamKind(kind) || !IsDCValueLinked(dc, kind))
        return;
    const bool horn = IsHornValueKind(kind);
    const Long& section = horn ? HornValueOf(dc, kind).idSec : BladeBeamOf(dc, kind).idSec;
    const int count = horn ? rudder.Horn.HornSectH.UBound() : rudder.Blade.Sections.UBound();
    walk.Checked(fields::kDCSection, &section, double(section), section >= 1 && section <= count,
                 {0, 0, &row.valueName});
}

// The rows the direct-calculation form shows for the rudder type: the
// values, typed or taken from a section or diameter (and that diameter),
// the typed span lengths, and C1 and C2 where the type takes them. A model
// the beam model reads, or with one of its values given (typed, or taken
// from its source), needs them all (DCFields.h); in a model given nowhere,
// a new project's, a value may still be 0.
void WalkDirectCalculation(Walk& walk, const TY_RudderData& rudder, BeamModel model)
{
    const TY_DCData& dc = rudder.DC;
    if (HasSpadePositions(rudder.eRudderType)) {
        walk.Value(fields::kC1, dc.C1);
        walk.Value(fields::kC2, dc.C2);
    }
    const std::vector<DCModelRow>& rows = DCModelRows(rudder.eRudderType);
    const bool given = model == BeamModel::Read || std::any_of(rows.begin(), rows.end(), [&dc](const DCModelRow& row) {
        return !row.valueName.isEmpty() && (IsDCValueDerived(dc, row.kind) || DCRowValue(dc, row.kind) != 0);
    });
    for (const DCModelRow& row : rows) {
        const DCLinkKind kind = row.kind;
        const Place of{0, 0, &row.valueName};
        // A typed span is read where the model is: a 0 there is a span of
        // no length, named with its field rather than by the beam model.
        if (row.length == DCLengthSource::Typed) {
            const Single& length = IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Length : BladeBeamOf(dc, kind).Length;
            walk.Checked(row.lengthField, &length, length,
                         FieldTakes(row.lengthField, length, NoShip()) || (!given && length == 0));
        }
        if (IsHornValueKind(kind)) {
            walk.Code(fields::kDCLink, HornValueOf(dc, kind).isLink, of);
        } else if (IsStockBeamKind(kind)) {
            const TY_BeamStock& beam = StockBeamOf(dc, kind);
            walk.Code(fields::kDCLink, beam.isLink, of);
            walk.Code(fields::kDCFromDiameter, beam.InertiaFromDiam, of);
            if (beam.InertiaFromDiam != kFalse && !IsDCValueLinked(dc, kind))
                walk.Value(fields::kDCDiameter, beam.Diam, of);
        } else if (!row.valueName.isEmpty()) {
            walk.Code(fields::kDCLink, BladeBeamOf(dc, kind).isLink, of);
        }
        WalkLinkedSection(walk, dc, row, rudder);
        if (row.valueName.isEmpty())
            continue;
        // A value taken from its source meets the range of a typed one, and
        // is named with its source. A run computes with it as it is: a 0
        // there is no value not given.
        const Single& value = DCRowValue(dc, kind);
        const bool derived = IsDCValueDerived(dc, kind);
        const bool within = FieldTakes(row.valueField, value, NoShip()) || (!given && value == 0);
        const QString source =
            within || !derived ? QString() : MessageText(Message::kFromSource).arg(LinkSourceName(rudder, kind));
        walk.Checked(row.valueField, &value, value, within, {0, 0, nullptr, &source});
    }
}

void WalkCone(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder)
{
    const TY_Cone& cone = rudder.Coupling.Cone;
    walk.Material(fields::kConeMaterial, cone.iMAt);
    walk.Code(fields::kConeType, cone.WithLockKey);
    if (HasConeKey(cone))
        walk.Material(fields::kConeKeyMaterial, cone.iKeyMat);
    const auto& dimension = fields::kConeDimensions;
    for (const auto& [field, value] : {std::pair{&dimension[0], &cone.DStoCou}, {&dimension[1], &cone.Tn},
                                       {&dimension[3], &cone.D0}, {&dimension[4], &cone.Dg},
                                       {&dimension[5], &cone.Dn}, {&dimension[6], &cone.DE}})
        walk.Value(*field, *value);
    // The cone is given by ti and lc, or by ts, by the rule set.
    if (codes::RuleSetTakesTs(ship.RuleSet))
        walk.Value(dimension[2], cone.Ts);
    if (codes::RuleSetTakesTiAndLc(ship.RuleSet)) {
        walk.Value(dimension[9], cone.ti);
        walk.Value(dimension[10], cone.lc);
    }
    if (codes::ProfileHasMakersMoments(rudder.eProfilType)) {
        walk.Value(dimension[7], cone.MF);
        walk.Value(dimension[8], cone.MT);
    }
}

// A bolt is held both ways: the form it was entered by is the one the form
// shows and the rules read; the other follows it.
void WalkBolts(Walk& walk, const TY_Bolts& bolts)
{
    walk.Material(fields::kBoltMaterial, bolts.iMat);
    walk.Value(fields::kBoltDiameter, bolts.DiaB);
    for (int k = 1; k <= bolts.Nodexy.UBound(); ++k) {
        const bool polar = bolts.PolarCoordinates.InBounds(k) && bolts.PolarCoordinates(k) != kFalse;
        if (bolts.PolarCoordinates.InBounds(k))
            walk.Code(fields::kBoltPolar, bolts.PolarCoordinates(k), {k});
        if (polar && bolts.NodeRT.InBounds(k)) {
            walk.Value(fields::kBoltRadius, bolts.NodeRT(k).u, {k});
            walk.Value(fields::kBoltAngle, bolts.NodeRT(k).v, {k});
        } else if (!polar) {
            walk.Value(fields::kBoltX, bolts.Nodexy(k).u, {k});
            walk.Value(fields::kBoltY, bolts.Nodexy(k).v, {k});
        }
    }
}

// Only the coupling of the type the form shows is read: the cone, or the
// horizontal flange with its bolts.
void WalkCoupling(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder)
{
    if (rudder.eCouplingType == codes::kCone) {
        WalkCone(walk, ship, rudder);
        return;
    }
    if (rudder.eCouplingType != codes::kHorizontalFlange)
        return;
    const TY_Flange& flange = rudder.Coupling.Flange;
    walk.Material(fields::kFlangeMaterial, flange.iMat);
    walk.Code(fields::kFlangeLockKey, flange.WithLockKey);
    walk.Code(fields::kFlangeGeometry, flange.IsCircular);
    walk.Code(fields::kFlangeWelded, flange.Welded);
    if (flange.IsCircular)
        walk.Value(fields::kFlangeDiameter, flange.FlangeDia);
    else
        for (int k = 1; k <= flange.FlangeNodes.UBound(); ++k) {
            walk.Value(fields::kFlangeNodeX, flange.FlangeNodes(k).u, {k});
            walk.Value(fields::kFlangeNodeY, flange.FlangeNodes(k).v, {k});
        }
    WalkBolts(walk, flange.Bolts);
}

// Pintle i (from 1) with the sizes its rule set reads (the cone by ti and
// lc, or by tS).
void WalkPintle(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder, int i)
{
    const TY_Pintle& pintle = rudder.Pintle(i);
    const fields::PintleFields& field = fields::kPintles[size_t(i - 1)];
    const Place place{i};
    walk.Material(field.material, pintle.PintleMat, place);
    walk.Value(field.dU, pintle.dU, place);
    walk.Value(field.contactDiameter, pintle.PintleDia, place);
    if (codes::RuleSetTakesTs(ship.RuleSet))
        walk.Value(field.tS, pintle.tS, place);
    if (codes::RuleSetTakesTiAndLc(ship.RuleSet)) {
        walk.Value(field.ti, pintle.ti, place);
        walk.Value(field.lc, pintle.lc, place);
    }
    walk.Value(field.d0, pintle.d0, place);
    walk.Value(field.dG, pintle.dG, place);
    walk.Value(field.dOuter, pintle.dOuter, place);
    walk.Value(field.hm, pintle.hm, place);
    walk.Code(field.bearingMaterial, pintle.PintleBearMat, place);
    walk.Material(field.gudgeonMaterial, pintle.GudgeonMat, place);
}

// The pintles of the rudder type.
void WalkPintles(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder)
{
    const int count = codes::IsRudderType(rudder.eRudderType) ? codes::RudderTypePintleCount(rudder.eRudderType)
                                                               : rudder.NbPintles;
    for (int i = 1; i <= std::min(count, int(fields::kPintles.size())); ++i)
        WalkPintle(walk, ship, rudder, i);
}

// The values a linked value of the kind is derived from: a value of its
// section (with the horn's d and e for the horn spring, which reads them),
// or its diameter.
void WalkLinkSource(Walk& walk, const TY_RudderData& rudder, DCLinkKind kind)
{
    const TY_DCData& dc = rudder.DC;
    if (IsStockBeamKind(kind)) {
        const TY_BeamStock& beam = StockBeamOf(dc, kind);
        if (kind != kLinkSolePintle && beam.isLink != kFalse) {
            const int bearing = kind == kLinkStock1 ? 1 : 2;
            walk.Value(fields::StockBearingFieldsOf(rudder.eRudderType, bearing).diameter, rudder.DSto(bearing));
        } else {
            walk.Value(fields::kDCDiameter, beam.Diam);
        }
    } else if (IsHornValueKind(kind)) {
        const Long section = HornValueOf(dc, kind).idSec;
        if (kind == kLinkHornSpring)
            WalkHornFactors(walk, rudder.Horn);
        if (rudder.Horn.HornSectH.InBounds(section))
            WalkHornSection(walk, rudder.Horn.HornSectH(section), HornListPosition(rudder.Horn, Integer(section)),
                            rudder.eRudderType);
    } else {
        const Long section = BladeBeamOf(dc, kind).idSec;
        if (rudder.Blade.Sections.InBounds(section))
            WalkBladeSection(walk, rudder.Blade.Sections(section), int(section));
    }
}

// A value this near an end of its range, as a share of the end's size (of
// 1 for an end below 1), is the one a derivation out of range comes from:
// the other values of a source lie about a whole share from either end.
constexpr double kNearAnEnd = 0.01;

// How near the number lies to the nearer end of its field's range, as a
// share of that end's size. A code, a range without ends, and 0, which many
// fields hold for none (no hole, no lever), are never near.
double ShareFromAnEnd(const ValueField& field, double value)
{
    double share = std::numeric_limits<double>::infinity();
    if (field.kind == FieldKind::Code || value == 0)
        return share;
    for (const double end : {field.range.low, field.range.high})
        if (std::fabs(end) < double(std::numeric_limits<float>::max()))
            share = std::min(share, std::fabs(value - end) / std::max(std::fabs(end), 1.0));
    return share;
}

// The values nearest an end of their ranges, where they lie near one,
// nearest first, at most `count`, as a message names them ("d of the horn =
// 0.0001 m"); a value walked twice (a material two parts name) is named
// once.
QStringList NearestToAnEnd(const std::vector<OutOfRangeValue>& values, size_t count)
{
    std::vector<std::pair<double, const OutOfRangeValue*>> near;
    for (const OutOfRangeValue& value : values) {
        const double share = ShareFromAnEnd(*value.description, value.value);
        if (share < kNearAnEnd)
            near.push_back({share, &value});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList named;
    for (const auto& [share, value] : near) {
        const QString unit = QString::fromLatin1(value->description->range.unit);
        const QString text = MessageText(Message::kNamedValue)
                                 .arg(value->field, MessageNumber(value->value)
                                                        + (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit));
        if (!named.contains(text))
            named << text;
        if (size_t(named.size()) == count)
            break;
    }
    return named;
}

// The values a part's results are computed from, besides those of the
// parts it takes its loads from (ResultUpstream): its data and the
// materials it names.
void WalkResultSources(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder, const ResultOwner& owner)
{
    const MaterialsRef& materials = ship.Materials;
    const Long blade = rudder.Blade.Contour.iMat;
    const int n = owner.number;
    switch (owner.part) {
    case ResultPart::Blade:
        WalkBlade(walk, rudder.Blade);
        walk.Value(fields::kStockAxisX, rudder.X);
        WalkMaterialOf(walk, materials, blade);
        break;
    case ResultPart::RudderForce:
        WalkShip(walk, ship, rudder);
        break;
    case ResultPart::BeamModel:
        WalkDirectCalculation(walk, rudder, BeamModel::Read);
        WalkStock(walk, rudder);
        WalkHornLevels(walk, rudder);
        WalkMaterialOf(walk, materials, blade);
        break;
    case ResultPart::Stock:
        WalkStock(walk, rudder);
        WalkMaterialOf(walk, materials, rudder.iMat);
        break;
    case ResultPart::BladeSection:
        if (rudder.Blade.Sections.InBounds(n))
            WalkBladeSection(walk, rudder.Blade.Sections(n), n);
        WalkMaterialOf(walk, materials, blade);
        break;
    case ResultPart::HornSection:
        WalkHornLevels(walk, rudder);
        if (rudder.Horn.HornSectH.InBounds(n)) {
            const TY_HornSectionH& section = rudder.Horn.HornSectH(n);
            WalkHornSection(walk, section, HornListPosition(rudder.Horn, Integer(n)), rudder.eRudderType);
            WalkMaterialOf(walk, materials, section.iMat);
        }
        break;
    case ResultPart::Flange:
        WalkCoupling(walk, ship, rudder);
        WalkMaterialOf(walk, materials, rudder.Coupling.Flange.iMat);
        WalkMaterialOf(walk, materials, rudder.Coupling.Flange.Bolts.iMat);
        break;
    case ResultPart::Cone:
        WalkCoupling(walk, ship, rudder);
        WalkMaterialOf(walk, materials, rudder.Coupling.Cone.iMAt);
        if (HasConeKey(rudder.Coupling.Cone))
            WalkMaterialOf(walk, materials, rudder.Coupling.Cone.iKeyMat);
        WalkMaterialOf(walk, materials, rudder.iMat);
        break;
    case ResultPart::Pintle:
        if (n >= 1 && n <= std::min(rudder.Pintle.UBound(), int(fields::kPintles.size()))) {
            WalkPintle(walk, ship, rudder, n);
            WalkMaterialOf(walk, materials, rudder.Pintle(n).PintleMat);
            WalkMaterialOf(walk, materials, rudder.Pintle(n).GudgeonMat);
        }
        break;
    case ResultPart::Plating:
        WalkPlates(walk, rudder.Blade.Plates);
        walk.Value(fields::kDraught, ship.Draught);
        WalkMaterialOf(walk, materials, blade);
        break;
    }
}

// The parts a part takes its loads or sizes from: the blade gives the
// rudder force, which loads the beam model; the beam model loads the
// stock, the sections and the pintles; the stock's diameters size the
// couplings; the plating takes the rudder force and, next to the stock and
// the pintles, their diameters.
std::vector<ResultOwner> ResultUpstream(ResultPart part)
{
    switch (part) {
    case ResultPart::Blade: return {};
    case ResultPart::RudderForce: return {{ResultPart::Blade}};
    case ResultPart::BeamModel: return {{ResultPart::RudderForce}};
    case ResultPart::Stock:
    case ResultPart::BladeSection:
    case ResultPart::HornSection:
    case ResultPart::Pintle: return {{ResultPart::BeamModel}};
    case ResultPart::Flange:
    case ResultPart::Cone: return {{ResultPart::Stock}};
    case ResultPart::Plating:
        return {{ResultPart::RudderForce},
                {ResultPart::Stock},
                {ResultPart::Pintle, 1},
                {ResultPart::Pintle, 2},
                {ResultPart::Pintle, 3}};
    }
    return {};
}

std::vector<OutOfRangeValue> WalkProject(const TY_ShipData& ship, const TY_RudderData& rudder, bool everyValue,
                                         BeamModel model)
{
    Walk walk(ship, everyValue);
    WalkShip(walk, ship, rudder);
    WalkMaterials(walk, ship.Materials);
    WalkBlade(walk, rudder.Blade);
    WalkPlates(walk, rudder.Blade.Plates);
    WalkBladeSections(walk, rudder.Blade);
    WalkStock(walk, rudder);
    WalkHorn(walk, rudder);
    WalkDirectCalculation(walk, rudder, model);
    WalkCoupling(walk, ship, rudder);
    WalkPintles(walk, ship, rudder);
    return std::move(walk).Found();
}

}  // namespace

std::vector<OutOfRangeValue> ValuesOutOfRange(const TY_ShipData& ship, const TY_RudderData& rudder, BeamModel model)
{
    return WalkProject(ship, rudder, false, model);
}

std::vector<OutOfRangeValue> ValuesChecked(const TY_ShipData& ship, const TY_RudderData& rudder, BeamModel model)
{
    return WalkProject(ship, rudder, true, model);
}

std::vector<OutOfRangeValue> PlateValuesOutOfRange(const ZArray<TY_Plate>& plates)
{
    Walk walk(NoShip(), false);
    WalkPlates(walk, plates);
    return std::move(walk).Found();
}

bool BladeGeometryOutOfRange(const TY_Blade& blade)
{
    // Without materials the walk names no material number.
    Walk walk(NoShip(), false);
    WalkBlade(walk, blade);
    return !std::move(walk).Found().empty();
}

bool IsNamedOutOfRange(const TY_Rudder& project, const void* place)
{
    const std::vector<OutOfRangeValue> outside = ValuesOutOfRange(project.ShipData, project.RudderData);
    return std::any_of(outside.begin(), outside.end(),
                       [place](const OutOfRangeValue& value) { return value.place == place; });
}

bool LinkSourceOutOfRange(const TY_RudderData& rudder, DCLinkKind kind)
{
    Walk walk(NoShip(), false);
    WalkLinkSource(walk, rudder, kind);
    return !std::move(walk).Found().empty();
}

QString LinkSourceName(const TY_RudderData& rudder, DCLinkKind kind)
{
    const TY_DCData& dc = rudder.DC;
    if (IsStockBeamKind(kind)) {
        // A stock beam linked to the stock takes the stock's diameter.
        const TY_BeamStock& beam = StockBeamOf(dc, kind);
        const bool stock = kind != kLinkSolePintle && beam.isLink != kFalse;
        const Single diameter = stock ? rudder.DSto(kind == kLinkStock1 ? 1 : 2) : beam.Diam;
        return MessageText(Message::kSourceDiameter).arg(MessageNumber(diameter));
    }
    if (IsHornValueKind(kind))
        return MessageText(Message::kSourceHornSection)
            .arg(HornListPosition(rudder.Horn, Integer(HornValueOf(dc, kind).idSec)));
    return MessageText(Message::kSourceBladeSection).arg(BladeBeamOf(dc, kind).idSec);
}

QString LinkSourceValueNearAnEnd(const TY_RudderData& rudder, DCLinkKind kind)
{
    if (IsStockBeamKind(kind))
        return QString();
    Walk walk(NoShip(), false, true);
    WalkLinkSource(walk, rudder, kind);
    return NearestToAnEnd(std::move(walk).Found(), 1).value(0);
}

QStringList ResultSourceValuesNearAnEnd(const TY_ShipData& ship, const TY_RudderData& rudder,
                                        const ResultOwner& owner)
{
    // The part itself, then the parts it takes from, then those they take
    // from, up to the blade: the values of each step together.
    std::vector<ResultOwner> parts = {owner};
    std::vector<ResultOwner> walked;
    while (!parts.empty()) {
        Walk walk(ship, false, true);
        std::vector<ResultOwner> next;
        for (const ResultOwner& part : parts) {
            WalkResultSources(walk, ship, rudder, part);
            walked.push_back(part);
            for (const ResultOwner& upstream : ResultUpstream(part.part))
                if (std::find(walked.begin(), walked.end(), upstream) == walked.end()
                    && std::find(next.begin(), next.end(), upstream) == next.end())
                    next.push_back(upstream);
        }
        const QStringList named = NearestToAnEnd(std::move(walk).Found(), kNamedSources);
        if (!named.isEmpty())
            return named;
        parts = std::move(next);
    }
    return {};
}

QString OutOfRangeText(const OutOfRangeValue& value)
{
    if (!value.text.isEmpty())
        return value.text;
    return FieldValueText(value.field, value.shown, value.range, value.description->kind == FieldKind::Code);
}
