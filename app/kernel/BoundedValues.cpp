#include "kernel/BoundedValues.h"

#include "core/CodeTables.h"
#include "core/GeneralDataLists.h"
#include "core/MaterialValueFields.h"
#include "core/records/HornSectionNumbers.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/CouplingEdits.h"
#include "kernel/DCDataEdits.h"
#include "kernel/DCModelRows.h"
#include "kernel/GenDataEdits.h"
#include "kernel/HornEdits.h"
#include "kernel/PintleEdits.h"
#include "kernel/StiffenerEdits.h"
#include "kernel/StockEdits.h"

#include <algorithm>

namespace {

// A field's name as the forms give it, made only for a value found out of
// range: a run checks every value before it computes, and making the name
// of each would cost more than all the checks. A name is a whole text, or
// continues the name of its place with a text and a number (from 1; 0 is
// none). It refers to its parts, and lives no longer than they do.
class FieldName {
public:
    FieldName(const QString& whole) : whole_(&whole) {}
    FieldName(const FieldName* place, const char* text, int number = 0)
        : place_(place), text_(text), number_(number)
    {
    }

    QString Text() const
    {
        if (whole_)
            return *whole_;
        QString name = place_ ? place_->Text() : QString();
        name += QLatin1String(text_);
        if (number_ != 0)
            name += QString::number(number_);
        return name;
    }

private:
    const QString* whole_ = nullptr;
    const FieldName* place_ = nullptr;
    const char* text_ = "";
    int number_ = 0;
};

// Collects the values outside their ranges as the walk meets them, or every
// value it checks.
class Walk {
public:
    explicit Walk(bool everyValue = false) : everyValue_(everyValue) {}

    // A value at its place in the record, against the range of its field
    // (IsStorable: 0 is a value not given yet).
    void Value(const FieldName& field, const void* place, double value, const ValueRange& range)
    {
        Checked(field, place, value, range, IsStorable(value, range));
    }
    // A value its own check found within the range or outside it. Nearly
    // every value is within and nothing is kept: that test alone is inlined.
    void Checked(const FieldName& field, const void* place, double value, const ValueRange& range, bool within)
    {
        if (!within || everyValue_)
            Keep(field, place, value, range, within);
    }
    void Value(const FieldName& field, const Single& value, const ValueRange& range)
    {
        Value(field, &value, value, range);
    }
    // A code of a short list of choices, which holds 0 when none is chosen.
    void Code(const FieldName& field, const Long& code, const ValueRange& range)
    {
        Value(field, &code, double(code), range);
    }
    // A code that names one of its list, none (0) not allowed.
    void ChosenCode(const FieldName& field, const Long& code, const ValueRange& range)
    {
        Checked(field, &code, double(code), range, range.Contains(double(code)));
    }
    // A yes or no: a data file holds -1 or 0, and the reader takes any other
    // number as yes.
    void Flag(const FieldName& field, const Boolean& flag)
    {
        Checked(field, &flag, double(flag), kFlagValues, kFlagValues.Contains(double(flag)));
    }
    void Point(const FieldName& place, const TY_PointUV& point, const char* u, const char* v, const ValueRange& range)
    {
        const FieldName coordinates{&place, ": "};
        Value({&coordinates, u}, point.u, range);
        Value({&coordinates, v}, point.v, range);
    }
    // A number that names no material of the table; a project without
    // materials is told so as a whole, by the run.
    void Material(const FieldName& field, const Long& material)
    {
        const ValueRange materials{0, double(materialCount_), ""};
        if (materialCount_ > 0 && material > materialCount_)
            found_.push_back({field.Text(), &material, double(material),
                              QStringLiteral("0 to %1, the materials of the project").arg(materialCount_), materials});
        else if (everyValue_)
            found_.push_back({QString(), &material, double(material), QString(), materials});
    }
    void SetMaterialCount(Long count) { materialCount_ = count; }
    std::vector<OutOfRangeValue> Found() && { return std::move(found_); }

private:
    [[gnu::noinline]] void Keep(const FieldName& field, const void* place, double value, const ValueRange& range,
                                bool within)
    {
        if (!within)
            found_.push_back({field.Text(), place, value, range.Text(), range});
        else
            found_.push_back({QString(), place, value, QString(), range});
    }

    static constexpr ValueRange kFlagValues{-1, 0, ""};
    bool everyValue_;
    std::vector<OutOfRangeValue> found_;
    Long materialCount_ = 0;
};

void WalkShip(Walk& walk, const TY_ShipData& ship, const TY_RudderData& rudder)
{
    const struct {
        GenDataNumber number;
        const char* name;
        const Single& value;
    } shipNumbers[] = {
        {GenDataNumber::Length, "Length", ship.Length},
        {GenDataNumber::Draught, "Draught", ship.Draught},
        {GenDataNumber::AhSpeed, "Maximum ahead service speed", ship.AhSpeed},
        {GenDataNumber::AsSpeed, "Maximum astern speed", ship.AsSpeed},
        {GenDataNumber::GrHeight, "Height of the graphical bounds", ship.GrHeight},
        {GenDataNumber::GrBreadth, "Breadth of the graphical bounds", ship.GrBreadth},
    };
    walk.ChosenCode(QStringLiteral("Rule set"), ship.RuleSet, {0, codes::kRuleSetCount - 1, ""});
    // The navigation coefficient of the rudder force: a notation of the
    // sea-going rules, an inland range of the inland rules.
    if (codes::IsSeaGoingRuleSet(ship.RuleSet))
        walk.ChosenCode(QStringLiteral("Navigation notation"), ship.Navigation, {1, 5, ""});
    if (ship.RuleSet == codes::kInland)
        walk.ChosenCode(QStringLiteral("Inland navigation range"), ship.INRange, {0, 1, ""});
    // An ice class of the list the service notation offers, or none (0).
    const std::vector<Long> iceClasses = IceClassCodes(ship.ServiceNotation, ship.RuleSet);
    const Long highestIceClass = iceClasses.empty() ? 0 : *std::max_element(iceClasses.begin(), iceClasses.end());
    walk.Checked(QStringLiteral("Ice class"), &ship.IceClass, double(ship.IceClass), {0, double(highestIceClass), ""},
                 ship.IceClass == 0 || std::find(iceClasses.begin(), iceClasses.end(), ship.IceClass) != iceClasses.end());
    for (const auto& number : shipNumbers)
        walk.Value({nullptr, number.name}, number.value, GenDataNumberRange(number.number));
    // The X of "IN(X)"; a tug takes it under either range.
    if (ship.RuleSet == codes::kInland)
        walk.Value(QStringLiteral("X of the inland navigation range"), ship.INXRange, bounds::kInlandX);
    // The choices of the general data: each names one of its list.
    walk.ChosenCode(QStringLiteral("Rudder type"), rudder.eRudderType, {codes::kRudderType1, codes::kRudderType6Bis, ""});
    walk.ChosenCode(QStringLiteral("Coupling type"), rudder.eCouplingType,
                    {codes::kHorizontalFlange, codes::kContinuousStock, ""});
    walk.ChosenCode(QStringLiteral("Blade type"), rudder.eBladType,
                    {codes::kDoublePlated, codes::kNonStiffenedSinglePlate, ""});
    walk.ChosenCode(QStringLiteral("Profile type"), rudder.eProfilType, {1, codes::kMixedProfile, ""});
    walk.ChosenCode(QStringLiteral("Location of the blade against the propeller"), rudder.Propeller, {1, 3, ""});
    if (HasTypedR2(rudder.eProfilType)) {
        walk.Value(QStringLiteral("r2 (ahead)"), rudder.R2Ahead, GenDataNumberRange(GenDataNumber::R2Ahead));
        walk.Value(QStringLiteral("r2 (astern)"), rudder.R2Astern, GenDataNumberRange(GenDataNumber::R2Astern));
    }
    walk.Value(QStringLiteral("Area of rudder post or rudder horn"), rudder.AreaHP,
               GenDataNumberRange(GenDataNumber::AreaHP));
}

// A material's type, and its values that the type offers or the rules read
// (MaterialValueFields.h), each named at the material's place (one line of a
// data file holds them all).
void WalkMaterials(Walk& walk, const MaterialsRef& materials)
{
    for (Long position = 1; position <= materials.Count(); ++position) {
        const CMat& material = *materials.Item(position);
        const FieldName place{nullptr, "Material ", int(position)};
        const FieldName valueOf{&place, ": "};
        const Long type = material.MatType();
        walk.Checked({&valueOf, "material type"}, &material, double(type), kMaterialTypes,
                     kMaterialTypes.Contains(double(type)));
        for (const MaterialValueField& field : MaterialValueFields()) {
            const Single number = (material.*field.get)();
            walk.Checked({&valueOf, field.name}, &material, number, field.range,
                         MaterialMayHold(field.value, number, type));
        }
    }
}

void WalkBlade(Walk& walk, const TY_Blade& blade)
{
    walk.Material(QStringLiteral("Blade material"), blade.Contour.iMat);
    for (int k = 1; k <= blade.Contour.Nodes.UBound(); ++k)
        walk.Point({nullptr, "Blade node ", k}, blade.Contour.Nodes(k), "X", "Z", bounds::kLevel);

    const ValueRange orientations{kNoOrientation, kAlmostVerticalStiffener, ""};
    for (int k = 1; k <= blade.Stiffeners.UBound(); ++k) {
        const TY_Stiffener& stiffener = blade.Stiffeners(k);
        const FieldName place{nullptr, "Stiffener ", k};
        walk.Code({&place, ": orientation"}, stiffener.Orientation, orientations);
        walk.Value({&place, ": position"}, stiffener.Position, bounds::kLevel);
        // Only an almost vertical stiffener leans.
        if (stiffener.Orientation == kAlmostVerticalStiffener)
            walk.Value({&place, ": angle"}, stiffener.Angle, bounds::kStiffenerLean);
    }
}

void WalkPlates(Walk& walk, const ZArray<TY_Plate>& plates)
{
    for (int k = 1; k <= plates.UBound(); ++k) {
        const TY_Plate& plate = plates(k);
        const FieldName place{nullptr, "Plate ", k};
        walk.Code({&place, ": reinforcement type 1"}, plate.ReinfType1, bounds::kReinforcementTypes);
        walk.Value({&place, ": thickness 1"}, plate.Thick1, bounds::kMillimetres);
        walk.Code({&place, ": reinforcement type 2"}, plate.ReinfType2, bounds::kReinforcementTypes);
        walk.Value({&place, ": thickness 2"}, plate.Thick2, bounds::kMillimetres);
    }
}

// Node k carries the thickness of the segment that ends at it.
void WalkSectionNodes(Walk& walk, const FieldName& section, const ZArray<TY_PointUV>& nodes,
                      const ZArray<Single>& thick)
{
    for (int k = 1; k <= nodes.UBound(); ++k) {
        const FieldName place{&section, ": node ", k};
        walk.Value({&place, ": X"}, nodes(k).u, bounds::kSectionNodeX);
        walk.Value({&place, ": Y"}, nodes(k).v, bounds::kSectionNodeY);
        if (thick.InBounds(k - 1))
            walk.Value({&place, ": thickness"}, thick(k - 1), bounds::kMillimetres);
    }
}

void WalkBladeSection(Walk& walk, const TY_BladeSection& section, int s)
{
    const ValueRange locations{0, kInWayOfRecess, ""};
    const FieldName name{nullptr, "Blade section S ", s};
    walk.Code({&name, ": location"}, section.Loc, locations);
    walk.Value({&name, ": level Z"}, section.z, bounds::kLevel);
    WalkSectionNodes(walk, name, section.Nodes, section.Thick);
    for (int k = 1; k <= section.Sym.UBound(); ++k)
        walk.Flag({&name, ": symmetric segment ", k}, section.Sym(k));
    for (int k = 1; k <= section.WebPos.UBound(); ++k) {
        const FieldName place{&name, ": web ", k};
        walk.Value({&place, ": position X"}, section.WebPos(k), bounds::kLevel);
        if (section.WebThick.InBounds(k))
            walk.Value({&place, ": thickness"}, section.WebThick(k), bounds::kMillimetres);
        if (section.WebHole.InBounds(k))
            walk.Value({&place, ": hole breadth"}, section.WebHole(k), bounds::kMetres);
    }
}

void WalkBladeSections(Walk& walk, const TY_Blade& blade)
{
    for (int s = 1; s <= blade.Sections.UBound(); ++s)
        WalkBladeSection(walk, blade.Sections(s), s);
}

// A horizontal horn section, named by its place p in the horn's list.
void WalkHornSectionH(Walk& walk, const TY_HornSectionH& section, int p)
{
    const FieldName name{nullptr, "Horn section S ", p};
    walk.Material({&name, ": material"}, section.iMat);
    walk.Value({&name, ": location"}, section.ZLoc, bounds::kLevel);
    walk.Value({&name, ": X origin"}, section.XOrigin, bounds::kLevel);
    WalkSectionNodes(walk, name, section.Nodes, section.Thick);
    for (int k = 1; k <= section.WebPos.UBound(); ++k) {
        const FieldName place{&name, ": web ", k};
        walk.Value({&place, ": position X"}, section.WebPos(k), bounds::kLevel);
        if (section.WebThick.InBounds(k))
            walk.Value({&place, ": thickness"}, section.WebThick(k), bounds::kMillimetres);
    }
}

void WalkHornFactors(Walk& walk, const TY_HornData& horn)
{
    walk.Value(QStringLiteral("Horn: d"), horn.d, HornNumberRange(HornNumber::d));
    walk.Value(QStringLiteral("Horn: e"), horn.e, HornNumberRange(HornNumber::e));
}

void WalkStock(Walk& walk, const TY_RudderData& rudder)
{
    walk.Value(QStringLiteral("X coordinate of the stock axis"), rudder.X, StockNumberRange(StockNumber::AxisX));
    walk.Material(QStringLiteral("Stock material"), rudder.iMat);
    // The stock above the upper bearing takes the torsion: its diameter
    // and the upper bearing's size are read whatever the bearings.
    const int bearings = codes::RudderTypeHasOneStockBearing(rudder.eRudderType) ? 1 : 2;
    for (int i = 1; i <= 2; ++i) {
        const QString z = QStringLiteral("Z%1").arg(i);
        if (i <= bearings)
            walk.Value(z + QStringLiteral(" at midspan"), rudder.ZMid(i), StockNumberRange(StockNumber::Level));
        walk.Value(QStringLiteral("Stock diameter at ") + z, rudder.DSto(i), StockNumberRange(StockNumber::Diameter));
        walk.Value(QStringLiteral("Bearing height at ") + z, rudder.HBear(i),
                   StockNumberRange(StockNumber::BearingHeight));
        walk.Value(QStringLiteral("Bearing inner diameter at ") + z, rudder.DiBear(i),
                   StockNumberRange(StockNumber::BearingDiameter));
    }
    walk.Code(QStringLiteral("Stock bearing material"), rudder.BearMat, bounds::kBearingMaterials);
    if (rudder.eCouplingType == codes::kCone)
        walk.Value(QStringLiteral("Zcc at midspan"), rudder.ZCCMid, StockNumberRange(StockNumber::ConeLevel));
}

void WalkHorn(Walk& walk, const TY_RudderData& rudder)
{
    if (!codes::RudderTypeHasHorn(rudder.eRudderType))
        return;
    const TY_HornData& horn = rudder.Horn;
    walk.Value(QStringLiteral("Horn: lower bearing level"), horn.ZMidHornLow,
               HornNumberRange(HornNumber::LowerBearing));
    if (EditsUpperHornBearing(rudder.eRudderType))
        walk.Value(QStringLiteral("Horn: upper bearing level"), horn.ZMidHornUp,
                   HornNumberRange(HornNumber::UpperBearing));
    WalkHornFactors(walk, horn);

    // Sections by their place in the horn's section list, as the user knows them.
    for (int p = 1; p <= horn.SectionIndex.UBound(); ++p) {
        const TY_HornSectionRef& entry = horn.SectionIndex(p);
        const FieldName name{nullptr, "Horn section S ", p};
        if (entry.IsHorizontal && horn.HornSectH.InBounds(entry.Section)) {
            WalkHornSectionH(walk, horn.HornSectH(entry.Section), p);
        } else if (!entry.IsHorizontal && horn.HornSectV.InBounds(entry.Section)) {
            const TY_HornSectionV& section = horn.HornSectV(entry.Section);
            walk.Material({&name, ": material"}, section.iMat);
            walk.Value({&name, ": location"}, section.ZLoc, bounds::kLevel);
            for (int k = 1; k <= section.Nodes.UBound(); ++k) {
                const FieldName place{&name, ": external node ", k};
                walk.Value({&place, ": Y"}, section.Nodes(k).u, bounds::kSectionNodeX);
                walk.Value({&place, ": Z"}, section.Nodes(k).v, bounds::kSectionNodeY);
            }
            for (int k = 1; k <= section.Webs.UBound(); ++k)
                walk.Point({&name, ": internal node ", k}, section.Webs(k), "Y", "Z", bounds::kLevel);
        }
    }
}

// Where a stock beam's inertia comes from: linked, or taken from its
// diameter, which must then be one.
void WalkStockBeamSource(Walk& walk, const QString& name, const TY_BeamStock& beam)
{
    walk.Flag(name + QStringLiteral(" linked"), beam.isLink);
    walk.Flag(name + QStringLiteral(" from the diameter"), beam.InertiaFromDiam);
    if (beam.InertiaFromDiam != kFalse)
        walk.Value(name + QStringLiteral(": diameter"), beam.Diam, bounds::kMetres);
}

// The section a linked value follows: one of the blade's or the horn's
// (the reader cuts a link to any other). The solepiece's sections are not
// kept.
void WalkLinkedSection(Walk& walk, const QString& name, const TY_DCData& dc, DCLinkKind kind,
                       const TY_RudderData& rudder)
{
    if (kind == kLinkSoleBeam || IsStockBeamKind(kind) || !IsDCValueLinked(dc, kind))
        return;
    const bool horn = IsHornValueKind(kind);
    const Long& section = horn ? HornValueOf(dc, kind).idSec : BladeBeamOf(dc, kind).idSec;
    const int count = horn ? rudder.Horn.HornSectH.UBound() : rudder.Blade.Sections.UBound();
    const ValueRange sections{1, double(count), ""};
    walk.Checked(name + QStringLiteral(" section"), &section, double(section), sections,
                 sections.Contains(double(section)));
}

// " (from blade section S 2)": where a linked value comes from.
QString LinkedSourceText(const TY_RudderData& rudder, DCLinkKind kind)
{
    const TY_DCData& dc = rudder.DC;
    if (IsStockBeamKind(kind))
        return QStringLiteral(" (from a diameter of %1 m)").arg(MessageNumber(StockBeamOf(dc, kind).Diam));
    if (IsHornValueKind(kind))
        return QStringLiteral(" (from horn section S %1)")
            .arg(HornListPosition(rudder.Horn, Integer(HornValueOf(dc, kind).idSec)));
    return QStringLiteral(" (from blade section S %1)").arg(BladeBeamOf(dc, kind).idSec);
}

// The rows the direct-calculation form shows for the rudder type: the
// values typed (a linked one follows its section or diameter), the typed
// span lengths, and C1 and C2 where the type takes them. A model with one of
// its values given needs them all, as a span without stiffness cannot be
// solved: a value of 0 there is one its form refuses. A model given nowhere,
// a new project's, is not in use.
void WalkDirectCalculation(Walk& walk, const TY_RudderData& rudder)
{
    const TY_DCData& dc = rudder.DC;
    const QString prefix = QStringLiteral("Direct calculation: ");
    if (HasSpadePositions(rudder.eRudderType)) {
        walk.Value(prefix + QStringLiteral("C1"), dc.C1, DCInputRange({DCInput::C1}));
        walk.Value(prefix + QStringLiteral("C2"), dc.C2, DCInputRange({DCInput::C2}));
    }
    const std::vector<DCModelRow>& rows = DCModelRows(rudder.eRudderType);
    const auto shownValue = [&dc](const DCModelRow& row) -> const Single* {
        if (row.valueName.isEmpty())
            return nullptr;
        const DCLinkKind kind = row.kind;
        return IsHornValueKind(kind)   ? &HornValueOf(dc, kind).Value
               : IsStockBeamKind(kind) ? &StockBeamOf(dc, kind).Inertia
                                       : &BladeBeamOf(dc, kind).Inertia;
    };
    const bool given = std::any_of(rows.begin(), rows.end(), [&shownValue, &dc](const DCModelRow& row) {
        const Single* value = shownValue(row);
        return value && *value != 0 && !IsDCValueLinked(dc, row.kind);
    });
    for (const DCModelRow& row : rows) {
        const DCLinkKind kind = row.kind;
        if (row.length == DCLengthSource::Typed && !IsHornValueKind(kind)) {
            const Single& length = IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Length : BladeBeamOf(dc, kind).Length;
            walk.Value(prefix + row.lengthName, length, DCInputRange({DCInput::Length, kind}));
        }
        if (IsHornValueKind(kind))
            walk.Flag(prefix + row.valueName + QStringLiteral(" linked"), HornValueOf(dc, kind).isLink);
        else if (IsStockBeamKind(kind))
            WalkStockBeamSource(walk, prefix + row.valueName, StockBeamOf(dc, kind));
        else
            walk.Flag(prefix + row.valueName + QStringLiteral(" linked"), BladeBeamOf(dc, kind).isLink);
        WalkLinkedSection(walk, prefix + row.valueName, dc, kind, rudder);
        const Single* value = shownValue(row);
        if (!value)
            continue;
        // A value taken from its source meets the range a typed one does,
        // and is named with its source.
        const ValueRange range = DCInputRange({DCInput::Value, kind});
        const bool within = given ? range.Contains(*value) : IsStorable(*value, range);
        if (!within && IsDCValueLinked(dc, kind))
            walk.Checked(prefix + row.valueName + LinkedSourceText(rudder, kind), value, *value, range, within);
        else
            walk.Checked(prefix + row.valueName, value, *value, range, within);
    }
}

void WalkCoupling(Walk& walk, const TY_RudderData& rudder)
{
    if (rudder.eCouplingType == codes::kCone) {
        const TY_Cone& cone = rudder.Coupling.Cone;
        walk.Material(QStringLiteral("Cone coupling: material"), cone.iMAt);
        const struct {
            ConeDimension which;
            const char* name;
            const Single& value;
        } dimensions[] = {
            {kConeDu, "du", cone.DStoCou}, {kConeTn, "tn", cone.Tn}, {kConeTs, "ts", cone.Ts},
            {kConeD0, "d0", cone.D0}, {kConeDg, "dG", cone.Dg}, {kConeDn, "dn", cone.Dn},
            {kConeDE, "dE", cone.DE}, {kConeMF, "bending moment", cone.MF}, {kConeMT, "torsional moment", cone.MT},
            {kConeTi, "ti", cone.ti}, {kConeLc, "lc", cone.lc},
        };
        walk.Flag(QStringLiteral("Cone coupling: with lock key"), cone.WithLockKey);
        const FieldName coupling{nullptr, "Cone coupling: "};
        for (const auto& dimension : dimensions)
            walk.Value({&coupling, dimension.name}, dimension.value, ConeDimensionRange(dimension.which));
        walk.Material(QStringLiteral("Cone coupling: key material"), cone.iKeyMat);
        return;
    }
    if (!codes::CouplingUsesFlange(rudder.eCouplingType))
        return;
    const TY_Flange& flange = rudder.Coupling.Flange;
    walk.Material(QStringLiteral("Flange: material"), flange.iMat);
    walk.Flag(QStringLiteral("Flange: with lock key"), flange.WithLockKey);
    walk.Flag(QStringLiteral("Flange: circular"), flange.IsCircular);
    walk.Flag(QStringLiteral("Flange: welded"), flange.Welded);
    if (flange.IsCircular)
        walk.Value(QStringLiteral("Flange: diameter"), flange.FlangeDia, bounds::kMetres);
    else
        for (int k = 1; k <= flange.FlangeNodes.UBound(); ++k)
            walk.Point({nullptr, "Flange node ", k}, flange.FlangeNodes(k), "X", "Y", bounds::kLevel);

    const TY_Bolts& bolts = flange.Bolts;
    walk.Material(QStringLiteral("Bolts: material"), bolts.iMat);
    walk.Value(QStringLiteral("Bolts: diameter"), bolts.DiaB, bounds::kMillimetres);
    // A bolt is held both ways. The rules read its radius where it was
    // entered by radius and angle, and its x and y always: for the centre
    // of the bolts, and for the drawing.
    for (int k = 1; k <= bolts.Nodexy.UBound(); ++k) {
        const FieldName place{nullptr, "Bolt ", k};
        if (bolts.PolarCoordinates.InBounds(k) && bolts.PolarCoordinates(k) != kFalse && bolts.NodeRT.InBounds(k))
            walk.Value({&place, ": radius"}, bolts.NodeRT(k).u, bounds::kMetres);
        walk.Point(place, bolts.Nodexy(k), "X", "Y", bounds::kLevel);
        if (bolts.PolarCoordinates.InBounds(k))
            walk.Flag({&place, ": polar"}, bolts.PolarCoordinates(k));
    }
}

void WalkPintles(Walk& walk, const TY_RudderData& rudder)
{
    const int count = codes::IsRudderType(rudder.eRudderType) ? codes::RudderTypePintleCount(rudder.eRudderType)
                                                               : rudder.NbPintles;
    const struct {
        PintleNumber number;
        const char* name;
        Single TY_Pintle::*field;
    } numbers[] = {
        {PintleNumber::dU, "dU", &TY_Pintle::dU},
        {PintleNumber::tS, "tS", &TY_Pintle::tS},
        {PintleNumber::ti, "ti", &TY_Pintle::ti},
        {PintleNumber::d0, "d0", &TY_Pintle::d0},
        {PintleNumber::dG, "dG", &TY_Pintle::dG},
        {PintleNumber::lc, "lc", &TY_Pintle::lc},
        {PintleNumber::dOuter, "external diameter of the massive part", &TY_Pintle::dOuter},
        {PintleNumber::hm, "bearing length", &TY_Pintle::hm},
    };
    for (int i = 1; i <= std::min(count, int(bounds::kPintles.high)); ++i) {
        const TY_Pintle& pintle = rudder.Pintle(i);
        const FieldName pintleNumber{nullptr, "Pintle ", i};
        const FieldName place{&pintleNumber, ": "};
        walk.Material({&place, "material"}, pintle.PintleMat);
        for (const auto& number : numbers)
            walk.Value({&place, number.name}, pintle.*number.field, PintleNumberRange(number.number));
        // The contact diameter the rules take; an edit of dU sets it.
        walk.Value({&place, "contact diameter"}, pintle.PintleDia, PintleNumberRange(PintleNumber::dU));
        walk.Code({&place, "bearing material"}, pintle.PintleBearMat, bounds::kBearingMaterials);
        walk.Material({&place, "gudgeon material"}, pintle.GudgeonMat);
    }
}

}  // namespace

namespace {

std::vector<OutOfRangeValue> WalkProject(const TY_ShipData& ship, const TY_RudderData& rudder, bool everyValue)
{
    Walk walk(everyValue);
    walk.SetMaterialCount(ship.Materials.Count());
    WalkShip(walk, ship, rudder);
    WalkMaterials(walk, ship.Materials);
    WalkBlade(walk, rudder.Blade);
    WalkPlates(walk, rudder.Blade.Plates);
    WalkBladeSections(walk, rudder.Blade);
    WalkStock(walk, rudder);
    WalkHorn(walk, rudder);
    WalkDirectCalculation(walk, rudder);
    WalkCoupling(walk, rudder);
    WalkPintles(walk, rudder);
    return std::move(walk).Found();
}

}  // namespace

std::vector<OutOfRangeValue> ValuesOutOfRange(const TY_ShipData& ship, const TY_RudderData& rudder)
{
    return WalkProject(ship, rudder, false);
}

std::vector<OutOfRangeValue> ValuesChecked(const TY_ShipData& ship, const TY_RudderData& rudder)
{
    return WalkProject(ship, rudder, true);
}

std::vector<OutOfRangeValue> PlateValuesOutOfRange(const ZArray<TY_Plate>& plates)
{
    Walk walk;
    WalkPlates(walk, plates);
    return std::move(walk).Found();
}

bool BladeGeometryOutOfRange(const TY_Blade& blade)
{
    // Without a material count the walk names no material number.
    Walk walk;
    WalkBlade(walk, blade);
    return !std::move(walk).Found().empty();
}

bool LinkSourceOutOfRange(const TY_RudderData& rudder, DCLinkKind kind)
{
    Walk walk;
    const TY_DCData& dc = rudder.DC;
    if (IsStockBeamKind(kind)) {
        const TY_BeamStock& beam = StockBeamOf(dc, kind);
        if (kind != kLinkSolePintle && beam.isLink != kFalse)
            walk.Value(QString(), rudder.DSto(kind == kLinkStock1 ? 1 : 2), StockNumberRange(StockNumber::Diameter));
        else
            walk.Value(QString(), beam.Diam, bounds::kMetres);
    } else if (IsHornValueKind(kind)) {
        const Long section = HornValueOf(dc, kind).idSec;
        WalkHornFactors(walk, rudder.Horn);
        if (rudder.Horn.HornSectH.InBounds(section))
            WalkHornSectionH(walk, rudder.Horn.HornSectH(section), int(section));
    } else {
        const Long section = BladeBeamOf(dc, kind).idSec;
        if (rudder.Blade.Sections.InBounds(section))
            WalkBladeSection(walk, rudder.Blade.Sections(section), int(section));
    }
    return !std::move(walk).Found().empty();
}

QString OutOfRangeText(const OutOfRangeValue& value)
{
    // Seven digits, as a data file keeps a number.
    return QStringLiteral("%1 = %2, outside %3").arg(value.field, MessageNumber(value.value), value.range);
}
