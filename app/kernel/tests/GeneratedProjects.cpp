#include "GeneratedProjects.h"
#include "DesignedValues.h"
#include "StiffenerRecord.h"

#include "core/CodeTables.h"
#include "core/RudderFile.h"
#include "core/RudderFileFormat.h"
#include "kernel/DCModelRows.h"
#include "kernel/ProjectOpening.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/RuleSetSwitching.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// ---- Drawing from the sequence

double Uniform(std::mt19937& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

int Between(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool Coin(std::mt19937& random)
{
    return Between(random, 0, 1) == 1;
}

template <class T>
std::vector<T> Elements(const ZArray<T>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

// ---- The blade's stiffeners

// Stiffeners spread over the blade's extents, horizontal and vertical, one
// vertical one leaning now and then; each zone gets plate data.
bool OtherStiffeners(TY_Rudder& project, std::mt19937& random)
{
    TY_RudderData& rudder = project.RudderData;
    TY_Blade& blade = rudder.Blade;
    const TY_BladeContour& contour = blade.Contour;
    std::vector<TY_Stiffener> stiffeners;
    const int horizontal = Between(random, 1, 6);
    for (int k = 0; k < horizontal; ++k) {
        const double share = (k + Uniform(random, 0.3, 0.7)) / horizontal;
        stiffeners.push_back(
            Stiffener(codes::kHorizontalStiffener, Millimetres(contour.ZMin + share * (contour.ZMax - contour.ZMin))));
    }
    const int vertical = Between(random, 1, 4);
    const int leaning = Coin(random) ? Between(random, 0, vertical - 1) : -1;
    for (int k = 0; k < vertical; ++k) {
        const double share = (k + Uniform(random, 0.3, 0.7)) / vertical;
        const Single x = Millimetres(contour.XMin + share * (contour.XMax - contour.XMin));
        stiffeners.push_back(k == leaning ? Stiffener(codes::kAlmostVerticalStiffener, x,
                                                      Single(std::round(Uniform(random, 3, 15)) * (Coin(random) ? 1 : -1)))
                                          : Stiffener(codes::kVerticalStiffener, x));
    }
    Fill(blade.Stiffeners, stiffeners);
    RecomputeDerived(project, nullptr, WaitingPlates::Rebuild);
    // The zones that kept no data take the thickness of the first plate
    // that has one; now and then a reinforcement besides.
    Single thickness = 12;
    for (const TY_Plate& plate : blade.Plates)
        if (plate.Thick1 > 0) {
            thickness = plate.Thick1;
            break;
        }
    for (TY_Plate& plate : blade.Plates) {
        if (plate.Thick1 > 0)
            continue;
        plate.Thick1 = thickness + Single(Between(random, 0, 3));
        plate.ReinfType1 = Between(random, 0, 3) == 0 ? Between(random, 1, 11) : 0;
    }
    return true;
}

// ---- The horn's sections

// The links of the horn's values and the section index, after the
// horizontal sections changed: a link to a section no longer there follows
// the first.
void IndexHornSections(TY_RudderData& rudder, bool verticalFirst)
{
    TY_HornData& horn = rudder.Horn;
    std::vector<TY_HornSectionRef> index;
    for (int k = 1; k <= horn.HornSectV.UBound() && verticalFirst; ++k)
        index.push_back({Integer(k), kFalse});
    for (int k = 1; k <= horn.HornSectH.UBound(); ++k)
        index.push_back({Integer(k), kTrue});
    for (int k = 1; k <= horn.HornSectV.UBound() && !verticalFirst; ++k)
        index.push_back({Integer(k), kFalse});
    Fill(horn.SectionIndex, index);
    horn.CurHornSection = 1;
    for (const DCLinkKind kind : {kLinkHornSpring, kLinkJ1h, kLinkJ2h, kLinkJth}) {
        TY_BeamLink& link = HornValueOf(rudder.DC, kind);
        if (link.idSec > horn.HornSectH.UBound())
            link.idSec = 1;
    }
}

// A horizontal section like one of the horn's, set between two of them (or
// below the lowest), its plating a little thicker or thinner.
TY_HornSectionH SectionBetween(const TY_HornData& horn, std::mt19937& random)
{
    const int copied = Between(random, 1, horn.HornSectH.UBound());
    TY_HornSectionH section = horn.HornSectH(copied);
    const Single below = copied > 1 ? horn.HornSectH(copied - 1).ZLoc : 0;
    section.ZLoc = Millimetres(below + Uniform(random, 0.3, 0.7) * (section.ZLoc - below));
    const Single change = Single(Between(random, -2, 2));
    for (Single& thickness : section.Thick)
        thickness = std::max(thickness + change, 6.0f);
    section.HornSecValue3 = 0;
    return section;
}

// A vertical section: the horn's side wall as a quadrilateral with two
// webs.
TY_HornSectionV SideWall(Long material, std::mt19937& random)
{
    TY_HornSectionV wall;
    SetText(wall.Name, u"Side wall");
    wall.iMat = material;
    const Single width = Millimetres(Uniform(random, 1.5, 2.5));
    const Single height = Millimetres(Uniform(random, 3, 5));
    Fill(wall.Nodes, std::vector<TY_PointUV>{{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}});
    Fill(wall.Webs, std::vector<TY_PointUV>{{Millimetres(width / 4), 25}, {Millimetres(width * 3 / 4), 25}});
    return wall;
}

// Sections added between those the horn has, one taken away now and then,
// a vertical one added or taken away; the list shows the vertical ones
// first or last.
bool OtherHornSections(TY_Rudder& project, std::mt19937& random)
{
    TY_RudderData& rudder = project.RudderData;
    TY_HornData& horn = rudder.Horn;
    if (!codes::RudderTypeHasHorn(rudder.eRudderType) || horn.HornSectH.UBound() == 0)
        return false;
    std::vector<TY_HornSectionH> sections = Elements(horn.HornSectH);
    for (int added = Between(random, 1, 2); added > 0; --added) {
        const TY_HornSectionH section = SectionBetween(horn, random);
        const auto place = std::find_if(sections.begin(), sections.end(),
                                        [&section](const TY_HornSectionH& s) { return s.ZLoc > section.ZLoc; });
        sections.insert(place, section);
        Fill(horn.HornSectH, sections);
    }
    if (sections.size() > 2 && Coin(random))
        sections.erase(sections.begin() + Between(random, 0, int(sections.size()) - 1));
    Fill(horn.HornSectH, sections);
    if (horn.HornSectV.UBound() > 0 && Coin(random))
        horn.HornSectV.Erase();
    else
        Fill(horn.HornSectV, {SideWall(horn.HornSectH(1).iMat, random)});
    IndexHornSections(rudder, Coin(random));
    return true;
}

// ---- The solepiece

// The solepiece's two spans a little longer or shorter, its beam said to
// be taken from a solepiece section or not (a data file keeps no such
// section, and the value stays the one typed), the pintle beam's inertia
// from a diameter or typed.
bool OtherSolepiece(TY_Rudder& project, std::mt19937& random)
{
    TY_RudderData& rudder = project.RudderData;
    if (!codes::RudderTypeHasSolepiece(rudder.eRudderType))
        return false;
    TY_DCData& dc = rudder.DC;
    dc.SoleBeam.Length = Millimetres(dc.SoleBeam.Length * Uniform(random, 0.8, 1.2));
    dc.SoleBeam.Inertia = Single(std::round(dc.SoleBeam.Inertia * Uniform(random, 0.8, 1.2)));
    dc.SoleBeam.isLink = ToBoolean(Coin(random));
    dc.SoleBeam.idSec = dc.SoleBeam.isLink || Coin(random) ? 1 : 0;
    TY_BeamStock& pintle = dc.SoleBeamPintle;
    pintle.Length = Millimetres(pintle.Length * Uniform(random, 0.8, 1.2));
    pintle.InertiaFromDiam = ToBoolean(Coin(random));
    if (pintle.InertiaFromDiam)
        pintle.Diam = Millimetres(pintle.Diam * Uniform(random, 0.8, 1.2));
    else
        pintle.Inertia = Single(std::round(pintle.Inertia * Uniform(random, 0.8, 1.2)));
    return true;
}

// ---- The bolts

// The bolts' circle on the flange: another count, radius and start angle,
// each bolt entered by its radius and angle or by x and y.
bool OtherBoltCircle(TY_Rudder& project, std::mt19937& random)
{
    TY_RudderData& rudder = project.RudderData;
    if (!codes::CouplingUsesFlange(rudder.eCouplingType))
        return false;
    TY_Bolts& bolts = rudder.Coupling.Flange.Bolts;
    Single radius = 0;
    for (const TY_PointUV& bolt : bolts.Nodexy)
        radius = std::max(radius, Single(std::hypot(bolt.u, bolt.v)));
    radius = Millimetres(radius * Uniform(random, 0.9, 1.05));
    const int count = Between(random, 6, 12);
    const double start = std::round(Uniform(random, 0, 90));
    std::vector<Boolean> polar;
    std::vector<TY_PointUV> xy, rt;
    for (int k = 0; k < count; ++k) {
        const double angle = start + 360.0 * k / count;
        const double radians = angle * 3.14159265358979 / 180;
        polar.push_back(ToBoolean(Coin(random)));
        rt.push_back({radius, Single(angle)});
        xy.push_back({Millimetres(radius * std::cos(radians)), Millimetres(radius * std::sin(radians))});
    }
    Fill(bolts.PolarCoordinates, polar);
    Fill(bolts.Nodexy, xy);
    Fill(bolts.NodeRT, rt);
    bolts.BoltsNb = Integer(count);
    bolts.StartAngle = Single(start);
    bolts.CurBolt = 1;
    return true;
}

// ---- The beam model's values

// A value the user types: the one the model holds (or a plausible one where
// it holds none), a little more or less, to the whole number.
Single Typed(Single held, Single none, std::mt19937& random)
{
    return Single(std::round((held > 0 ? held : none) * Uniform(random, 0.8, 1.2)));
}

void VaryBladeBeam(TY_BeamBlade& beam, int sections, std::mt19937& random)
{
    if (sections > 0 && Coin(random)) {
        beam.isLink = kTrue;
        beam.idSec = Between(random, 1, sections);
        return;
    }
    beam.isLink = kFalse;
    beam.idSec = Coin(random) && sections > 0 ? Between(random, 1, sections) : 0;
    beam.Inertia = Typed(beam.Inertia, 500000, random);
}

// Following the stock's diameter, a diameter of its own, or typed.
void VaryStockBeam(TY_BeamStock& beam, Single stockDiameter, std::mt19937& random)
{
    const int choice = Between(random, 0, 2);
    beam.isLink = ToBoolean(choice == 0);
    beam.InertiaFromDiam = ToBoolean(choice < 2);
    if (choice == 1)
        beam.Diam = Millimetres((beam.Diam > 0 ? beam.Diam : stockDiameter) * Uniform(random, 0.8, 1.2));
    if (choice == 2)
        beam.Inertia = Typed(beam.Inertia, 100000, random);
}

void VaryHornValue(TY_BeamLink& link, int sections, Single none, std::mt19937& random)
{
    if (sections > 0 && Coin(random)) {
        link.isLink = kTrue;
        link.idSec = Between(random, 1, sections);
        return;
    }
    link.isLink = kFalse;
    link.Value = Typed(link.Value, none, random);
}

// Each value of the rudder type's model linked to another section, to a
// diameter, or typed.
bool OtherLinks(TY_Rudder& project, std::mt19937& random)
{
    TY_RudderData& rudder = project.RudderData;
    TY_DCData& dc = rudder.DC;
    const int bladeSections = rudder.Blade.Sections.UBound();
    const int hornSections = rudder.Horn.HornSectH.UBound();
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        if (row.valueName.isEmpty())
            continue;
        const DCLinkKind kind = row.kind;
        if (kind == kLinkSoleBeam || kind == kLinkSolePintle)
            continue;  // OtherSolepiece
        if (IsStockBeamKind(kind))
            VaryStockBeam(StockBeamOf(dc, kind), rudder.DSto(kind == kLinkStock1 ? 1 : 2), random);
        else if (kind == kLinkHornSpring)
            VaryHornValue(dc.HornBeam, hornSections, 3e8f, random);
        else if (IsHornValueKind(kind))
            VaryHornValue(HornValueOf(dc, kind), hornSections, 2e6f, random);
        else
            VaryBladeBeam(BladeBeamOf(dc, kind), bladeSections, random);
    }
    return !DCModelRows(rudder.eRudderType).empty();
}

// ---- Another rudder type with a horn

// The semi-spade rudder whose horn carries the blade as a spring, its
// bearing closing round the stock (type 9): the horn's factors linked to
// its sections, a horn that reaches above the spans it spans (the blade's
// second and the stock's first). Types 8 and 10 would need a blade cut out
// round the stock's lower bearing.
bool HornSpringAtTheStock(TY_Rudder& project, std::mt19937& random)
{
    TY_RudderData& rudder = project.RudderData;
    if (!codes::RudderTypeHasHorn(rudder.eRudderType)
        || !codes::RudderTypeInScope(codes::kRudderType9, project.ShipData.RuleSet)
        || rudder.Horn.HornSectH.UBound() == 0)
        return false;
    rudder.eRudderType = codes::kRudderType9;
    TY_DCData& dc = rudder.DC;
    for (const DCLinkKind kind : {kLinkJ1h, kLinkJ2h, kLinkJth})
        HornValueOf(dc, kind) = {0, Long(Between(random, 1, rudder.Horn.HornSectH.UBound())), kTrue};
    RecomputeDerived(project, nullptr);
    const Single spanned = dc.BBlad(2).Length + dc.BStock(1).Length;
    rudder.Horn.d = Millimetres(std::max(rudder.Horn.d, spanned) + Uniform(random, 0.3, 1));
    return true;
}

// ---- Rules and services

// An X of IN(X) as its box takes it.
Single InlandX(std::mt19937& random)
{
    return Single(std::round(Uniform(random, 0.3, 2) * 100) / 100);
}

// An inland tug under the range IN, its X not given (0), which a tug reads
// as the least X.
bool InlandTug(TY_Rudder& project, std::mt19937&)
{
    TY_ShipData& ship = project.ShipData;
    if (ship.RuleSet != codes::kInland)
        return false;
    ship.ServiceNotation = codes::kTug;
    ship.INRange = codes::kInlandRangeIN;
    ship.INXRange = 0;
    return true;
}

// The range IN, with the X a file of IN(X) left, or IN(X) with another X.
bool OtherInlandRange(TY_Rudder& project, std::mt19937& random)
{
    TY_ShipData& ship = project.ShipData;
    if (ship.RuleSet != codes::kInland)
        return false;
    ship.INRange = Coin(random) ? codes::kInlandRangeINX : codes::kInlandRangeIN;
    if (ship.INRange == codes::kInlandRangeINX)
        ship.INXRange = InlandX(random);
    return true;
}

// The ship switched to the inland rules as the general-data form switches
// it (the range IN, its X not given).
bool SwitchedToInland(TY_Rudder& project, std::mt19937&)
{
    if (project.ShipData.RuleSet == codes::kInland
        || !codes::RudderTypeInScope(project.RudderData.eRudderType, codes::kInland))
        return false;
    SwitchRuleSet(project, codes::kInland);
    return true;
}

// ---- The file

QString FixturePath(const char* fixture)
{
    return QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromLatin1(fixture));
}

const rudfile::FileStamp& GeneratorStamp()
{
    static const rudfile::FileStamp stamp{QStringLiteral("Zodoze test data"), QStringLiteral("Project generator"),
                                          QStringLiteral("generator"),
                                          QDateTime(QDate(2024, 6, 1), QTime(9, 0))};
    return stamp;
}

}  // namespace

void PrintTo(const GeneratedProject& project, std::ostream* out)
{
    *out << project.name;
}

const std::vector<GeneratedProject>& GeneratedProjects()
{
    static const std::vector<GeneratedProject> projects = {
        {"coaster_stiffeners_solepiece_bolts_links", "coaster_3bearing_ice.rud", 11,
         {OtherStiffeners, OtherSolepiece, OtherBoltCircle, OtherLinks}},
        {"cargo_horn_sections_bolts_links", "semispade_cargo_120m.rud", 12,
         {OtherHornSections, OtherBoltCircle, OtherLinks}},
        {"cargo_stiffeners", "semispade_cargo_120m.rud", 13, {OtherStiffeners}},
        {"bulk_horn_sections_spring_links", "semispade_bulk_180m.rud", 14,
         {OtherHornSections, HornSpringAtTheStock, OtherLinks}},
        {"bulk_ice_horn_spring_stiffeners", "semispade_bulk_ice_225m.rud", 15,
         {HornSpringAtTheStock, OtherStiffeners}},
        {"inland_tug", "inland_cargo_110m.rud", 16, {InlandTug, OtherSolepiece, OtherLinks}},
        {"inland_range_stiffeners", "inland_cargo_110m.rud", 17, {OtherInlandRange, OtherStiffeners}},
        {"container_switched_to_inland", "spade_container_200m.rud", 18, {SwitchedToInland, OtherStiffeners}},
        {"yacht_stiffeners", "yacht_spade_42m.rud", 19, {OtherStiffeners}},
    };
    return projects;
}

QByteArray GeneratedFile(const GeneratedProject& generated)
{
    QFile fixture(FixturePath(generated.fixture));
    if (!fixture.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = fixture.readAll();
    TY_Rudder project;
    if (!(OpenRudderFile(FixturePath(generated.fixture), project) > 0))
        return {};
    std::mt19937 random(generated.seed);
    for (const auto vary : generated.variations)
        if (!vary(project, random))
            return {};
    RecomputeDerived(project, nullptr);
    return RudderFileContent(bytes, project, GeneratorStamp());
}
