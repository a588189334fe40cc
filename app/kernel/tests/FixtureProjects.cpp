#include "FixtureProjects.h"
#include "DesignedValues.h"
#include "StiffenerRecord.h"

#include "core/CodeTables.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderFileFormat.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectRecompute.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr Single kPi = 3.141593f;

// ---- Small builders

void Text(ZText& text, const std::u16string& value)
{
    SetText(text, value);
}

Long AddMaterial(TY_ShipData& ship, Long type, Single yield, Single tensile)
{
    CMat* material = ship.Materials->Add(type);
    material->SetYield(yield);
    material->SetTensile(tensile);
    return ship.Materials->Count();
}

// Second moment of area of a round bar of diameter d (cm), in cm4.
Single CircleInertia(Single diameterMetres)
{
    const Single d = 100 * diameterMetres;
    return std::round(kPi * d * d * d * d / 64);
}

// A stock-type beam whose inertia follows the stock diameter.
TY_BeamStock StockBeam(Single diameter)
{
    TY_BeamStock beam;
    beam.Diam = diameter;
    beam.Inertia = CircleInertia(diameter);
    beam.InertiaFromDiam = kTrue;
    beam.isLink = kTrue;
    return beam;
}

TY_BeamBlade LinkedBladeBeam(Single inertia, Long section)
{
    TY_BeamBlade beam;
    beam.Inertia = inertia;
    beam.idSec = section;
    beam.isLink = ToBoolean(section > 0);
    return beam;
}

// Half of a symmetric NACA 00xx profile from the leading edge to the
// trailing edge, y the half thickness. Section abscissas are measured like
// the blade's u, growing towards the bow: the leading edge stands at x =
// leadingEdge and the trailing edge at leadingEdge - chord.
std::vector<TY_PointUV> HalfProfile(Single chord, Single thicknessRatio, Single leadingEdge)
{
    static const double fractions[] = {0, 0.025, 0.075, 0.15, 0.25, 0.40, 0.55, 0.70, 0.85, 1.0};
    std::vector<TY_PointUV> nodes;
    for (double f : fractions) {
        const double y = 5 * thicknessRatio * chord
                         * (0.2969 * std::sqrt(f) - 0.1260 * f - 0.3516 * f * f + 0.2843 * f * f * f
                            - 0.1036 * f * f * f * f);
        nodes.push_back({Millimetres(leadingEdge - f * chord), Millimetres(y)});
    }
    return nodes;
}

struct Web {
    Single position;  // m from the leading edge
    Single thick;     // mm
    Single hole = 0;  // m
};

// A horizontal blade section: plating noseThick on the two nose segments and
// sideThick elsewhere, both sides of the centre line. Its trailing edge lies
// on the blade's aft edge at u = trailingEdge, its leading edge a chord
// further forward.
TY_BladeSection BladeSection(const std::u16string& name, Long location, Single z, Single chord,
                             Single thicknessRatio, Single noseThick, Single sideThick,
                             const std::vector<Web>& webs, Single trailingEdge = 0)
{
    TY_BladeSection section;
    Text(section.Name, name);
    section.Loc = location;
    section.z = z;
    const Single leadingEdge = trailingEdge + chord;
    const std::vector<TY_PointUV> nodes = HalfProfile(chord, thicknessRatio, leadingEdge);
    Fill(section.Nodes, nodes);
    std::vector<Single> thick;
    std::vector<Boolean> sym;
    for (size_t k = 1; k < nodes.size(); ++k) {
        thick.push_back(k <= 2 ? noseThick : sideThick);
        sym.push_back(kTrue);
    }
    Fill(section.Thick, thick);
    Fill(section.Sym, sym);
    std::vector<Single> positions, thicknesses, holes;
    for (const Web& web : webs) {
        positions.push_back(Millimetres(leadingEdge - web.position));
        thicknesses.push_back(web.thick);
        holes.push_back(web.hole);
    }
    Fill(section.WebPos, positions);
    Fill(section.WebThick, thicknesses);
    Fill(section.WebHole, holes);
    return section;
}

// A horizontal horn section whose own origin (XOrigin in the blade's u) is
// its trailing edge: the nose lies a chord forward of it.
TY_HornSectionH HornSection(const std::u16string& name, Long material, Single zLoc, Single xOrigin,
                            Single chord, Single thicknessRatio, Single plateThick,
                            const std::vector<Web>& webs)
{
    TY_HornSectionH section;
    Text(section.Name, name);
    section.iMat = material;
    section.ZLoc = zLoc;
    section.XOrigin = xOrigin;
    const std::vector<TY_PointUV> nodes = HalfProfile(chord, thicknessRatio, chord);
    Fill(section.Nodes, nodes);
    // The nose plate of a horn is the thickest.
    std::vector<Single> thick;
    for (size_t k = 1; k < nodes.size(); ++k)
        thick.push_back(k <= 2 ? plateThick + 5 : plateThick);
    Fill(section.Thick, thick);
    std::vector<Single> positions, thicknesses;
    for (const Web& web : webs) {
        positions.push_back(Millimetres(chord - web.position));
        thicknesses.push_back(web.thick);
    }
    Fill(section.WebPos, positions);
    Fill(section.WebThick, thicknesses);
    return section;
}

// The horn section index: the horizontal sections, then the vertical ones.
void IndexHornSections(TY_HornData& horn)
{
    std::vector<TY_HornSectionRef> index;
    for (int k = 1; k <= horn.HornSectH.UBound(); ++k)
        index.push_back({Integer(k), kTrue});
    for (int k = 1; k <= horn.HornSectV.UBound(); ++k)
        index.push_back({Integer(k), kFalse});
    Fill(horn.SectionIndex, index);
}

void Stiffeners(TY_Blade& blade, const std::vector<Single>& horizontal, const std::vector<Single>& vertical)
{
    std::vector<TY_Stiffener> stiffeners;
    for (Single z : horizontal)
        stiffeners.push_back(Stiffener(codes::kHorizontalStiffener, z));
    for (Single x : vertical)
        stiffeners.push_back(Stiffener(codes::kVerticalStiffener, x));
    Fill(blade.Stiffeners, stiffeners);
}

// Bolts on a circle, first one at the start angle, entered in polar form or
// by their x, y.
void BoltCircle(TY_Bolts& bolts, Long material, Single diameter, int count, Single radius,
                Single startAngle, bool polar)
{
    bolts.iMat = material;
    bolts.DiaB = diameter;
    bolts.BoltsNb = Integer(count);
    std::vector<Boolean> polarFlags;
    std::vector<TY_PointUV> xy, rt;
    for (int k = 0; k < count; ++k) {
        const Single angle = startAngle + 360.0f * Single(k) / Single(count);
        const double radians = double(angle) * 3.14159265358979 / 180.0;
        polarFlags.push_back(ToBoolean(polar));
        xy.push_back({Millimetres(radius * std::cos(radians)), Millimetres(radius * std::sin(radians))});
        rt.push_back({radius, angle});
    }
    Fill(bolts.PolarCoordinates, polarFlags);
    Fill(bolts.Nodexy, xy);
    Fill(bolts.NodeRT, rt);
}

TY_Pintle Pintle(Long material, Long gudgeon, Long bearing, Single dU, Single d0, Single coneLength,
                 Single dG, Single dOuter, Single bearingLength)
{
    TY_Pintle pintle;
    pintle.PintleMat = material;
    pintle.GudgeonMat = gudgeon;
    pintle.PintleBearMat = bearing;
    pintle.PintleDia = dU;
    pintle.dU = dU;
    pintle.d0 = d0;
    pintle.tS = coneLength;
    pintle.ti = coneLength;
    pintle.lc = coneLength;
    pintle.dG = dG;
    pintle.dOuter = dOuter;
    pintle.hm = bearingLength;
    return pintle;
}

void Pintles(TY_RudderData& rudder, const std::vector<TY_Pintle>& pintles)
{
    rudder.NbPintles = Integer(pintles.size());
    for (size_t k = 0; k < pintles.size(); ++k)
        rudder.Pintle(int(k) + 1) = pintles[k];
}

// The plate data of one zone: two reinforcement choices with their thicknesses (mm).
struct PlateData {
    Long type1 = 0;
    Single thick1 = 0;
    Long type2 = 0;
    Single thick2 = 0;
};

// Rebuilds the plating zones from the contour and stiffeners, gives each
// zone the plate data its position on the blade calls for, and derives the
// rest of the blade data (extents, stock-axis levels) as a read would.
void PreparePlates(TY_RudderData& rudder, const std::function<PlateData(const TY_PointUV&)>& rule)
{
    PrepareBladeForUse(rudder);
    for (TY_Plate& plate : rudder.Blade.Plates) {
        const PlateData data = rule(plate.CG);
        plate.ReinfType1 = data.type1;
        plate.Thick1 = data.thick1;
        plate.ReinfType2 = data.type2;
        plate.Thick2 = data.thick2;
    }
}

void ShipTexts(TY_ShipData& ship, const std::u16string& name, const std::u16string& builder,
               const std::u16string& job)
{
    Text(ship.ShipName, name);
    Text(ship.Builder, builder);
    Text(ship.JobDescription, job);
}

// ---- The projects

// A spade rudder of about 40 m2 for a 200 m container ship at 22 knots: two
// stock bearings above the blade, hydraulic cone coupling.
FixtureProject ContainerSpade()
{
    FixtureProject fixture{QStringLiteral("spade_container_200m.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Nordic Horizon", u"Hanseatic Yard Kiel, hull 1187",
              u"Spade rudder 40 m2: blade, stock, cone coupling");
    ship.RuleSet = codes::kSteelShips;
    ship.ServiceNotation = 2;  // container ship
    ship.ServiceNotationSaved = 2;
    ship.Navigation = 1;
    ship.Length = 200;
    ship.Draught = 11.5f;
    ship.AhSpeed = 22;
    ship.AsSpeed = 11;
    ship.GrHeight = 14;
    ship.GrBreadth = 7;
    const Long plating = AddMaterial(ship, kMatSteel, 355, 490);
    const Long forged = AddMaterial(ship, kMatSteel, 400, 600);
    const Long cast = AddMaterial(ship, kMatSteel, 300, 520);
    AddMaterial(ship, kMatSteel, 235, 400);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 6;
    r.eCouplingType = codes::kCone;
    r.eBladType = 1;
    r.eProfilType = 1;
    r.Propeller = 3;
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = plating;
    Fill(blade.Contour.Nodes, {{0.40f, 0}, {4.70f, 0}, {4.95f, 0.30f}, {5.40f, 8.20f}, {0, 8.20f}, {0.40f, 0}});
    Stiffeners(blade, {1, 2, 3, 4, 5, 6, 7}, {1.50f, 2.95f, 4.25f});

    const std::vector<Web> webs = {{0.95f, 20}, {2.25f, 25}, {3.70f, 20, 0.25f}};
    Fill(blade.Sections,
         {BladeSection(u"Section z = 7.60 m, stock housing", 1, 7.60f, 5.34f, 0.18f, 28, 25,
                       {{1.12f, 30}, {2.42f, 30}, {3.87f, 20}}, 0.03f),
          BladeSection(u"Section z = 4.50 m", 2, 4.50f, 5.01f, 0.18f, 22, 18, webs, 0.18f),
          BladeSection(u"Section z = 1.50 m", 2, 1.50f, 4.69f, 0.18f, 22, 18,
                       {{0.77f, 20}, {2.07f, 20}, {3.52f, 20, 0.25f}}, 0.33f)});

    // The neck bearing carries the bending of the whole blade.
    r.X = 3.60f;
    r.iMat = forged;
    r.DSto(1) = 1.02f;
    r.DSto(2) = 0.56f;
    r.ZMid(1) = 9.20f;
    r.ZMid(2) = 12.40f;
    r.ZCCMid = 7.70f;
    r.HBear(1) = 1.30f;
    r.HBear(2) = 0.65f;
    r.DiBear(1) = 1.05f;
    r.DiBear(2) = 0.58f;
    r.BearMat = 3;

    TY_DCData& dc = r.DC;
    dc.C1 = 4.55f;  // chord at the bottom and at the top of the blade
    dc.C2 = 5.40f;
    dc.BStock(1) = StockBeam(r.DSto(1));
    dc.BStock(2) = StockBeam(r.DSto(2));
    dc.BBlad(1).Inertia = 1;

    TY_Cone& cone = r.Coupling.Cone;
    cone.iMAt = cast;
    cone.WithLockKey = kTrue;  // hydraulic push-up, no key
    cone.WithKey = kFalse;
    cone.DStoCou = 1000;  // taper 1:16.7
    cone.D0 = 940;
    cone.Ts = 1000;
    cone.ti = 1000;
    cone.lc = 1000;
    cone.Tn = 170;
    cone.Dg = 640;
    cone.Dn = 960;
    cone.DE = 1650;
    Pintles(r, {});

    PreparePlates(r, [](const TY_PointUV& cg) {
        const bool nose = cg.u > 4.25f;
        const bool aroundStock = cg.u > 2.95f && cg.u < 4.25f;
        if (cg.v > 7)
            return nose ? PlateData{2, 25, 8, 25} : aroundStock ? PlateData{4, 30, 0, 0} : PlateData{0, 20, 0, 0};
        if (nose)
            return PlateData{2, 22, 0, 0};
        if (aroundStock && cg.v > 6)
            return PlateData{8, 25, 0, 0};
        return PlateData{0, 18, 0, 0};
    });
    return fixture;
}

// A small general cargo coaster with ice class IA: 3-bearing rudder on a
// solepiece with a pintle in a recess of the blade, one stock bearing,
// horizontal flange coupling.
FixtureProject IceCoaster()
{
    FixtureProject fixture{QStringLiteral("coaster_3bearing_ice.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Baltic Trader", u"Schiffswerft Müller & Søn",
              u"3-bearing rudder, ice class IA, flange coupling");
    ship.RuleSet = codes::kSteelShips;
    ship.ServiceNotation = 1;  // cargo ship
    ship.ServiceNotationSaved = 1;
    ship.Navigation = 1;
    ship.IceClass = 2;  // ICE CLASS IA
    ship.IceClassSaved = 2;
    ship.Length = 88;
    ship.Draught = 5.6f;
    ship.AhSpeed = 12.5f;
    ship.AsSpeed = 6.5f;
    ship.GrHeight = 7;
    ship.GrBreadth = 4;
    const Long plating = AddMaterial(ship, kMatSteel, 235, 400);
    AddMaterial(ship, kMatSteel, 355, 490);
    const Long forged = AddMaterial(ship, kMatSteel, 400, 600);
    const Long cast = AddMaterial(ship, kMatSteel, 300, 520);
    const Long bolt = AddMaterial(ship, kMatSteel, 640, 800);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 2;
    r.eCouplingType = codes::kHorizontalFlange;
    r.eBladType = 1;
    r.eProfilType = 1;
    r.Propeller = 3;
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = plating;
    // The pintle gudgeon sits in a recess of the leading edge at mid height.
    Fill(blade.Contour.Nodes, {{0, 0}, {2.35f, 0}, {2.35f, 1.90f}, {1.75f, 1.90f}, {1.75f, 2.40f},
                               {2.35f, 2.40f}, {2.35f, 4.20f}, {0, 4.20f}, {0, 0}});
    Stiffeners(blade, {1.00f, 3.10f}, {0.80f, 1.55f});
    Fill(blade.Sections,
         {BladeSection(u"Section z = 3.80 m, under the flange", 1, 3.80f, 2.35f, 0.20f, 16, 14,
                       {{0.80f, 16}, {1.55f, 16}}),
          BladeSection(u"Section z = 2.15 m, in way of the recess", 3, 2.15f, 1.75f, 0.20f, 16, 14,
                       {{0.20f, 20}, {0.95f, 16}}),
          BladeSection(u"Section z = 0.50 m", 2, 0.50f, 2.35f, 0.20f, 14, 13, {{0.80f, 14}, {1.55f, 14}})});

    r.X = 2.05f;
    r.iMat = forged;
    r.DSto(1) = 0.30f;
    r.DSto(2) = 0.28f;
    r.ZMid(1) = 5.00f;
    r.HBear(1) = 0.36f;
    r.DiBear(1) = 0.31f;
    r.BearMat = 4;

    TY_DCData& dc = r.DC;
    dc.BStock(1) = StockBeam(r.DSto(1));
    dc.BBlad(1) = LinkedBladeBeam(182000, 3);
    dc.BBlad(2) = LinkedBladeBeam(214000, 1);
    dc.SoleBeamPintle.Length = 0.45f;
    dc.SoleBeamPintle.Diam = 0.20f;
    dc.SoleBeamPintle.Inertia = CircleInertia(0.20f);
    dc.SoleBeamPintle.InertiaFromDiam = kTrue;
    dc.SoleBeam.Length = 2.40f;
    dc.SoleBeam.Inertia = 95000;

    TY_Flange& flange = r.Coupling.Flange;
    flange.iMat = cast;
    flange.IsCircular = kTrue;
    flange.FlangeDia = 0.62f;
    BoltCircle(flange.Bolts, bolt, 60, 6, 0.225f, 30, true);

    Pintles(r, {Pintle(forged, cast, 4, 200, 180, 230, 130, 330, 240),
                Pintle(forged, cast, 4, 190, 172, 215, 125, 310, 230)});

    PreparePlates(r, [](const TY_PointUV& cg) {
        if (cg.u > 1.55f)
            return PlateData{10, 15, 0, 0};  // next to the pintle's solid part
        if (cg.v > 3.10f)
            return PlateData{8, 15, 0, 0};   // next to the stock's solid part
        return PlateData{0, 13, 0, 0};
    });
    return fixture;
}

// A semi-spade rudder of a 180 m bulk carrier under the common structural
// rules: one pintle at the horn's lower end, two stock bearings, keyed cone
// coupling.
FixtureProject BulkSemiSpade()
{
    FixtureProject fixture{QStringLiteral("semispade_bulk_180m.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Cape Meridian", u"Yellow Sea Shipbuilding, hull S-412",
              u"Semi-spade rudder type 7, CSR bulk carrier");
    ship.RuleSet = codes::kCsrBulk;
    ship.ServiceNotation = codes::kBulkCarrierCsr;
    ship.ServiceNotationSaved = 7;
    ship.Navigation = 1;
    ship.Length = 180;
    ship.Draught = 11;
    ship.AhSpeed = 14.5f;
    ship.AsSpeed = 7.25f;
    ship.GrHeight = 13;
    ship.GrBreadth = 7;
    const Long plating = AddMaterial(ship, kMatSteel, 315, 440);
    const Long forged = AddMaterial(ship, kMatSteel, 400, 600);
    const Long cast = AddMaterial(ship, kMatSteel, 300, 520);
    const Long horn = AddMaterial(ship, kMatSteel, 355, 490);
    const Long key = AddMaterial(ship, kMatSteel, 450, 650);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 7;
    r.eCouplingType = codes::kCone;
    r.eBladType = 1;
    r.eProfilType = 1;
    r.Propeller = 3;
    r.AreaHP = 4.40f;
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = plating;
    // The upper blade lies behind the horn; the gudgeon of the horn pintle
    // sits in the recess between the nose and the upper part.
    Fill(blade.Contour.Nodes, {{0, 0}, {4.55f, 0}, {5.00f, 0.50f}, {5.00f, 3.10f}, {4.75f, 3.40f},
                               {3.20f, 3.40f}, {3.20f, 3.85f}, {4.05f, 3.85f}, {4.05f, 8.00f}, {0, 8.00f},
                               {0, 0}});
    Stiffeners(blade, {1.10f, 2.20f, 5.00f, 6.40f}, {1.60f, 3.00f, 4.35f});
    Fill(blade.Sections,
         {BladeSection(u"Section z = 7.20 m, stock housing", 1, 7.20f, 4.05f, 0.20f, 26, 22,
                       {{1.05f, 28}, {2.45f, 22}}),
          BladeSection(u"Section z = 5.50 m", 2, 5.50f, 4.05f, 0.20f, 20, 16, {{1.05f, 20}, {2.45f, 18}}),
          BladeSection(u"Section z = 3.60 m, in way of the recess", 3, 3.60f, 3.20f, 0.20f, 24, 20,
                       {{0.20f, 30}, {1.60f, 20}}),
          BladeSection(u"Section z = 1.60 m", 2, 1.60f, 5.00f, 0.18f, 20, 16,
                       {{0.65f, 20}, {2.00f, 22}, {3.40f, 18, 0.20f}})});

    r.X = 3.60f;
    r.iMat = forged;
    r.DSto(1) = 0.56f;
    r.DSto(2) = 0.45f;
    r.ZMid(1) = 8.75f;
    r.ZMid(2) = 11.60f;
    r.ZCCMid = 7.70f;
    r.HBear(1) = 0.70f;
    r.HBear(2) = 0.50f;
    r.DiBear(1) = 0.58f;
    r.DiBear(2) = 0.47f;
    r.BearMat = 3;

    TY_HornData& h = r.Horn;
    h.ZMidHornLow = 3.625f;
    h.d = 4.90f;
    h.e = 1.10f;
    Fill(h.HornSectH, {HornSection(u"Horn section 1.20 m above the pintle", horn, 1.20f, 3.40f, 1.70f, 0.45f, 28,
                                   {{0.35f, 25}, {1.20f, 25}}),
                       HornSection(u"Horn section 2.40 m above the pintle", horn, 2.40f, 3.50f, 1.90f, 0.45f, 26,
                                   {{0.40f, 25}, {1.35f, 25}}),
                       HornSection(u"Horn root 3.60 m above the pintle", horn, 3.60f, 3.60f, 2.10f, 0.45f, 25,
                                   {{0.45f, 25}, {1.50f, 25}})});
    TY_HornSectionV side;
    Text(side.Name, u"Horn side wall");
    side.iMat = horn;
    Fill(side.Webs, {{0.40f, 25}, {1.30f, 25}});
    Fill(side.Nodes, {{0, 0}, {1.80f, 0}, {2.20f, 4.60f}, {0.30f, 4.60f}, {0, 0}});
    Fill(h.HornSectV, {side});
    IndexHornSections(h);

    TY_DCData& dc = r.DC;
    dc.BStock(1) = StockBeam(r.DSto(1));
    dc.BStock(2) = StockBeam(r.DSto(2));
    dc.BBlad(1) = LinkedBladeBeam(2600000, 4);
    dc.BBlad(2) = LinkedBladeBeam(1900000, 2);
    dc.HornBeam.Value = 4.2e8f;
    dc.HornBeam.idSec = 2;
    dc.HornBeam.isLink = kTrue;

    TY_Cone& cone = r.Coupling.Cone;
    cone.iMAt = cast;
    cone.WithLockKey = kFalse;  // keyed
    cone.WithKey = kTrue;
    cone.iKeyMat = key;
    cone.DStoCou = 560;  // taper 1:10
    cone.D0 = 510;
    cone.Ts = 500;
    cone.ti = 500;
    cone.lc = 500;
    cone.Tn = 100;
    cone.Dg = 360;
    cone.Dn = 540;
    cone.DE = 900;

    Pintles(r, {Pintle(forged, cast, 3, 400, 367, 430, 260, 640, 470)});

    PreparePlates(r, [](const TY_PointUV& cg) {
        if (cg.v < 3.40f && cg.u > 4.35f)
            return PlateData{2, 19, 0, 0};             // nose
        if (cg.v > 2.20f && cg.v < 3.40f && cg.u > 3.00f)
            return PlateData{1, 24, 0, 0};             // lower pintle zone
        if (cg.v > 3.40f && cg.v < 5.00f && cg.u > 3.00f)
            return PlateData{11, 22, 0, 0};            // main web at the pintle housing
        if (cg.v > 6.40f && cg.u > 3.00f)
            return PlateData{4, 25, 8, 22};            // under the cone's solid part
        return PlateData{0, 16, 0, 0};
    });
    return fixture;
}

// A semi-spade rudder of a 225 m bulk carrier with ice class IA under the
// steel-ship rules: one pintle at the horn's lower end in a recess of the
// blade, two stock bearings, keyed cone coupling, and a blade stiffened
// closely enough for 40 plating zones, some of them wrapped around the
// recess. The heaviest computation of the fixtures.
FixtureProject IceBulkSemiSpade()
{
    FixtureProject fixture{QStringLiteral("semispade_bulk_ice_225m.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Arctic Meridian", u"Baltic Hull Works, hull B-225",
              u"Semi-spade rudder type 7, bulk carrier with ice class IA");
    ship.RuleSet = codes::kSteelShips;
    ship.ServiceNotation = 7;  // bulk carrier
    ship.ServiceNotationSaved = 7;
    ship.Navigation = 1;
    ship.IceClass = 2;  // ICE CLASS IA
    ship.IceClassSaved = 2;
    ship.Length = 225;
    ship.Draught = 14.4f;
    ship.AhSpeed = 14.2f;
    ship.AsSpeed = 7.1f;
    ship.GrHeight = 15;
    ship.GrBreadth = 8;
    const Long plating = AddMaterial(ship, kMatSteel, 355, 490);
    const Long forged = AddMaterial(ship, kMatSteel, 400, 600);
    const Long cast = AddMaterial(ship, kMatSteel, 300, 520);
    const Long horn = AddMaterial(ship, kMatSteel, 355, 490);
    const Long key = AddMaterial(ship, kMatSteel, 450, 650);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 7;
    r.eCouplingType = codes::kCone;
    r.eBladType = 1;
    r.eProfilType = 1;
    r.Propeller = 3;
    r.AreaHP = 5.80f;
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = plating;
    // The gudgeon of the horn pintle sits in the recess between the nose and
    // the upper blade behind the horn.
    Fill(blade.Contour.Nodes, {{0, 0}, {5.25f, 0}, {5.75f, 0.55f}, {5.75f, 3.55f}, {5.45f, 3.90f},
                               {3.70f, 3.90f}, {3.70f, 4.40f}, {4.65f, 4.40f}, {4.65f, 9.20f}, {0, 9.20f},
                               {0, 0}});
    Stiffeners(blade, {1.00f, 2.00f, 3.00f, 5.20f, 6.20f, 7.10f, 8.00f, 8.70f}, {1.20f, 2.40f, 3.50f, 5.00f});
    Fill(blade.Sections,
         {BladeSection(u"Section z = 8.40 m, stock housing", 1, 8.40f, 4.65f, 0.20f, 30, 26,
                       {{1.15f, 32}, {2.25f, 26}, {3.45f, 24}}),
          BladeSection(u"Section z = 6.60 m", 2, 6.60f, 4.65f, 0.20f, 24, 20,
                       {{1.15f, 22}, {2.25f, 20}, {3.45f, 20}}),
          BladeSection(u"Section z = 4.15 m, in way of the recess", 3, 4.15f, 3.70f, 0.20f, 28, 24,
                       {{0.20f, 32}, {1.30f, 22}, {2.50f, 20}}),
          BladeSection(u"Section z = 1.80 m", 2, 1.80f, 5.75f, 0.18f, 24, 20,
                       {{0.75f, 22}, {2.25f, 24}, {3.35f, 20}, {4.55f, 20, 0.22f}})});

    r.X = 4.15f;
    r.iMat = forged;
    r.DSto(1) = 0.68f;
    r.DSto(2) = 0.54f;
    r.ZMid(1) = 9.95f;
    r.ZMid(2) = 13.00f;
    r.ZCCMid = 8.85f;
    r.HBear(1) = 0.82f;
    r.HBear(2) = 0.58f;
    r.DiBear(1) = 0.70f;
    r.DiBear(2) = 0.56f;
    r.BearMat = 3;

    TY_HornData& h = r.Horn;
    h.ZMidHornLow = 4.15f;
    h.d = 5.60f;
    h.e = 1.25f;
    Fill(h.HornSectH, {HornSection(u"Horn section 1.40 m above the pintle", horn, 1.40f, 3.90f, 1.95f, 0.45f, 30,
                                   {{0.40f, 28}, {1.40f, 28}}),
                       HornSection(u"Horn section 2.80 m above the pintle", horn, 2.80f, 4.00f, 2.40f, 0.45f, 30,
                                   {{0.50f, 28}, {1.70f, 28}}),
                       HornSection(u"Horn root 4.20 m above the pintle", horn, 4.20f, 4.10f, 2.70f, 0.45f, 34,
                                   {{0.55f, 30}, {1.90f, 30}})});
    TY_HornSectionV side;
    Text(side.Name, u"Horn side wall");
    side.iMat = horn;
    Fill(side.Webs, {{0.45f, 28}, {1.50f, 28}});
    Fill(side.Nodes, {{0, 0}, {2.05f, 0}, {2.50f, 5.25f}, {0.35f, 5.25f}, {0, 0}});
    Fill(h.HornSectV, {side});
    IndexHornSections(h);

    TY_DCData& dc = r.DC;
    dc.BStock(1) = StockBeam(r.DSto(1));
    dc.BStock(2) = StockBeam(r.DSto(2));
    dc.BBlad(1) = LinkedBladeBeam(3900000, 4);
    dc.BBlad(2) = LinkedBladeBeam(2900000, 2);
    dc.HornBeam.Value = 5.6e8f;
    dc.HornBeam.idSec = 2;
    dc.HornBeam.isLink = kTrue;

    TY_Cone& cone = r.Coupling.Cone;
    cone.iMAt = cast;
    cone.WithLockKey = kFalse;  // keyed
    cone.WithKey = kTrue;
    cone.iKeyMat = key;
    cone.DStoCou = 690;  // taper 1:10
    cone.D0 = 628;
    cone.Ts = 620;
    cone.ti = 620;
    cone.lc = 620;
    cone.Tn = 120;
    cone.Dg = 440;
    cone.Dn = 660;
    cone.DE = 1100;

    Pintles(r, {Pintle(forged, cast, 3, 480, 440, 520, 330, 760, 600)});

    PreparePlates(r, [](const TY_PointUV& cg) {
        if (cg.v < 3.90f && cg.u > 5.00f)
            return PlateData{2, 22, 0, 0};             // nose
        if (cg.v > 3.00f && cg.v < 3.90f && cg.u > 3.50f)
            return PlateData{1, 27, 0, 0};             // lower pintle zone
        if (cg.v > 3.90f && cg.v < 5.20f && cg.u > 3.50f)
            return PlateData{11, 25, 0, 0};            // main web at the pintle housing
        if (cg.v > 8.00f && cg.u > 3.50f)
            return PlateData{4, 28, 8, 25};            // under the cone's solid part
        return PlateData{0, 19, 0, 0};
    });
    return fixture;
}

// A 3-bearing semi-spade rudder of a 120 m multipurpose cargo ship: two
// pintles on the horn, one stock bearing, horizontal flange of polygonal
// outline.
FixtureProject CargoSemiSpade()
{
    FixtureProject fixture{QStringLiteral("semispade_cargo_120m.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Sea Mistral", u"Øresund Værft", u"Semi-spade rudder type 4, two horn pintles");
    ship.RuleSet = codes::kSteelShips;
    ship.ServiceNotation = 1;
    ship.ServiceNotationSaved = 1;
    ship.Navigation = 1;
    ship.Length = 120;
    ship.Draught = 7.5f;
    ship.AhSpeed = 15;
    ship.AsSpeed = 7.5f;
    ship.GrHeight = 9;
    ship.GrBreadth = 5;
    const Long plating = AddMaterial(ship, kMatSteel, 235, 400);
    const Long forged = AddMaterial(ship, kMatSteel, 400, 600);
    const Long cast = AddMaterial(ship, kMatSteel, 300, 520);
    const Long bolt = AddMaterial(ship, kMatSteel, 640, 800);
    const Long horn = AddMaterial(ship, kMatSteel, 355, 490);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 4;
    r.eCouplingType = codes::kHorizontalFlange;
    r.eBladType = 1;
    r.eProfilType = 1;
    r.Propeller = 3;
    r.AreaHP = 2.60f;
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = plating;
    Fill(blade.Contour.Nodes,
         {{0, 0}, {3.10f, 0}, {3.40f, 0.40f}, {3.40f, 1.50f}, {3.20f, 1.70f}, {2.20f, 1.70f}, {2.20f, 2.05f},
          {2.95f, 2.05f}, {2.95f, 3.55f}, {2.20f, 3.55f}, {2.20f, 3.90f}, {2.95f, 3.90f}, {2.95f, 5.60f},
          {0, 5.60f}, {0, 0}});
    Stiffeners(blade, {0.85f, 2.80f, 4.75f}, {1.00f, 2.00f});
    Fill(blade.Sections,
         {BladeSection(u"Section z = 5.20 m, under the flange", 1, 5.20f, 2.95f, 0.20f, 18, 15,
                       {{0.95f, 18}, {1.95f, 15}}),
          BladeSection(u"Section z = 2.80 m", 2, 2.80f, 2.95f, 0.20f, 15, 13, {{0.95f, 15}, {1.95f, 13}}),
          BladeSection(u"Section z = 1.875 m, lower pintle recess", 3, 1.875f, 2.20f, 0.20f, 18, 15,
                       {{0.20f, 22}, {1.20f, 15}}),
          BladeSection(u"Section z = 0.90 m", 2, 0.90f, 3.40f, 0.18f, 15, 13,
                       {{0.40f, 15}, {1.40f, 15}, {2.40f, 13, 0.15f}})});

    r.X = 2.55f;
    r.iMat = forged;
    r.DSto(1) = 0.40f;
    r.DSto(2) = 0.36f;
    r.ZMid(1) = 6.35f;
    r.HBear(1) = 0.50f;
    r.DiBear(1) = 0.41f;
    r.BearMat = 3;

    TY_HornData& h = r.Horn;
    h.ZMidHornLow = 1.875f;
    h.ZMidHornUp = 3.725f;
    h.d = 3.90f;
    h.e = 0.85f;
    Fill(h.HornSectH, {HornSection(u"Horn section 0.90 m above the lower pintle", horn, 0.90f, 2.35f, 1.30f,
                                   0.45f, 22, {{0.30f, 20}, {0.95f, 20}}),
                       HornSection(u"Horn section 2.60 m above the lower pintle", horn, 2.60f, 2.45f, 1.55f,
                                   0.45f, 20, {{0.35f, 20}, {1.10f, 20}})});
    IndexHornSections(h);

    TY_DCData& dc = r.DC;
    dc.BStock(1) = StockBeam(r.DSto(1));
    dc.BBlad(1) = LinkedBladeBeam(520000, 4);
    dc.BBlad(2) = LinkedBladeBeam(430000, 2);
    dc.BBlad(3) = LinkedBladeBeam(450000, 1);
    dc.HornBeam.Value = 2.1e8f;
    dc.HornBeam.idSec = 1;
    dc.HornBeam.isLink = kTrue;

    TY_Flange& flange = r.Coupling.Flange;
    flange.iMat = cast;
    flange.IsCircular = kFalse;
    Fill(flange.FlangeNodes, {{0.45f, -0.19f}, {0.45f, 0.19f}, {0.19f, 0.45f}, {-0.19f, 0.45f}, {-0.45f, 0.19f},
                              {-0.45f, -0.19f}, {-0.19f, -0.45f}, {0.19f, -0.45f}, {0.45f, -0.19f}});
    BoltCircle(flange.Bolts, bolt, 68, 8, 0.33f, 22.5f, false);

    Pintles(r, {Pintle(forged, cast, 3, 260, 240, 280, 170, 410, 310),
                Pintle(forged, cast, 3, 240, 222, 260, 160, 380, 290)});

    PreparePlates(r, [](const TY_PointUV& cg) {
        if (cg.v < 1.70f && cg.u > 2.00f)
            return PlateData{1, 17, 2, 16};    // lower pintle zone and nose
        if (cg.v > 4.75f && cg.u > 2.00f)
            return PlateData{6, 20, 0, 0};     // under the coupling flange
        if (cg.u > 2.00f)
            return PlateData{11, 17, 0, 0};    // main web at the pintle housings
        return PlateData{0, 13, 0, 0};
    });
    return fixture;
}

// A 110 m inland cargo vessel under the inland rules: 3-bearing rudder on a
// solepiece behind a nozzle propeller, two stock bearings, vertical flange.
FixtureProject InlandCargo()
{
    FixtureProject fixture{QStringLiteral("inland_cargo_110m.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Rheinland", u"Werft am Strom", u"Inland cargo vessel, rudder type 5, zone IN(1.2)");
    ship.RuleSet = codes::kInland;
    ship.ServiceNotation = 1;  // cargo vessel
    ship.ServiceNotationSaved = 1;
    ship.Navigation = 1;
    ship.INRange = 1;  // IN(X)
    ship.INXRange = 1.2f;
    ship.Length = 110;
    ship.Draught = 3.5f;
    ship.AhSpeed = 11;
    ship.AsSpeed = 6;
    ship.GrHeight = 5;
    ship.GrBreadth = 4;
    const Long plating = AddMaterial(ship, kMatSteel, 235, 400);
    const Long forged = AddMaterial(ship, kMatSteel, 400, 600);
    const Long cast = AddMaterial(ship, kMatSteel, 300, 520);
    const Long bolt = AddMaterial(ship, kMatSteel, 640, 800);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 5;
    r.eCouplingType = codes::kVerticalFlange;
    r.eBladType = 1;
    r.eProfilType = 1;
    r.Propeller = 2;  // behind a fixed nozzle
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = plating;
    Fill(blade.Contour.Nodes, {{0, 0}, {2.40f, 0}, {2.55f, 0.25f}, {2.55f, 2.20f}, {0, 2.20f}, {0, 0}});
    Stiffeners(blade, {0.75f, 1.45f}, {0.85f, 1.55f, 2.05f});
    Fill(blade.Sections,
         {BladeSection(u"Section z = 2.00 m, stock housing", 1, 2.00f, 2.55f, 0.18f, 14, 12,
                       {{0.50f, 14}, {1.00f, 14}, {1.70f, 12}}),
          BladeSection(u"Section z = 1.10 m", 2, 1.10f, 2.55f, 0.18f, 12, 10, {{0.50f, 12}, {1.00f, 12}, {1.70f, 10}}),
          BladeSection(u"Section z = 0.35 m", 2, 0.35f, 2.50f, 0.18f, 12, 10,
                       {{0.45f, 12}, {0.95f, 12}, {1.65f, 10, 0.12f}})});

    r.X = 1.80f;
    r.iMat = forged;
    r.DSto(1) = 0.21f;
    r.DSto(2) = 0.17f;
    r.ZMid(1) = 2.75f;
    r.ZMid(2) = 4.10f;
    r.HBear(1) = 0.26f;
    r.HBear(2) = 0.20f;
    r.DiBear(1) = 0.215f;
    r.DiBear(2) = 0.175f;
    r.BearMat = 2;

    TY_DCData& dc = r.DC;
    dc.BStock(1) = StockBeam(r.DSto(1));
    dc.BStock(2) = StockBeam(r.DSto(2));
    dc.BBlad(1) = LinkedBladeBeam(42000, 2);
    dc.SoleBeamPintle.Length = 0.35f;
    dc.SoleBeamPintle.Diam = 0.14f;
    dc.SoleBeamPintle.Inertia = CircleInertia(0.14f);
    dc.SoleBeamPintle.InertiaFromDiam = kTrue;
    dc.SoleBeam.Length = 1.80f;
    dc.SoleBeam.Inertia = 21000;

    TY_Flange& flange = r.Coupling.Flange;
    flange.iMat = cast;
    flange.IsCircular = kTrue;
    flange.Welded = kTrue;
    flange.FlangeDia = 0.40f;
    BoltCircle(flange.Bolts, bolt, 42, 6, 0.14f, 0, true);

    Pintles(r, {Pintle(forged, cast, 2, 140, 126, 160, 90, 230, 170)});

    PreparePlates(r, [](const TY_PointUV& cg) {
        if (cg.u > 2.05f)
            return PlateData{2, 12, 0, 0};
        if (cg.v > 1.45f && cg.u > 1.55f)
            return PlateData{8, 12, 0, 0};
        return PlateData{0, 10, 0, 0};
    });
    return fixture;
}

// A 42 m motor yacht under the yacht rules: "6 bis" spade rudder with the
// lower stock bearing inside the aluminium blade, duplex stock, continuous
// stock without coupling, user-defined profile.
FixtureProject YachtSpade()
{
    FixtureProject fixture{QStringLiteral("yacht_spade_42m.rud"), {}};
    TY_Rudder& p = fixture.project;
    NewRudderDefaults(p);
    TY_ShipData& ship = p.ShipData;
    ShipTexts(ship, u"Aurora Blue", u"Adriatic Yachts", u"Spade rudder 6 bis, aluminium blade, duplex stock");
    ship.RuleSet = codes::kYachts;
    ship.ServiceNotation = 17;  // yacht
    ship.ServiceNotationSaved = 17;
    ship.Navigation = 1;
    ship.Length = 42;
    ship.Draught = 2.3f;
    ship.AhSpeed = 16;
    ship.AsSpeed = 8;
    ship.GrHeight = 3;
    ship.GrBreadth = 2;
    const Long aluminium = AddMaterial(ship, kMatAluRolled, 125, 275);
    const Long duplex = AddMaterial(ship, kMatStainless, 450, 650);

    TY_RudderData& r = p.RudderData;
    r.eRudderType = 11;
    r.eCouplingType = codes::kContinuousStock;
    r.eBladType = 1;
    r.eProfilType = 7;  // user defined, with its own k2
    r.R2Ahead = 1.10f;
    r.R2Astern = 0.80f;
    r.Propeller = 3;
    TY_Blade& blade = r.Blade;
    blade.Contour.iMat = aluminium;
    Fill(blade.Contour.Nodes, {{0.15f, 0}, {0.95f, 0}, {1.05f, 0.12f}, {1.30f, 1.85f}, {0, 1.85f}, {0.15f, 0}});
    Stiffeners(blade, {0.60f, 1.20f}, {0.50f, 1.00f});
    Fill(blade.Sections,
         {BladeSection(u"Section z = 1.45 m, lower bearing", 1, 1.45f, 1.21f, 0.20f, 12, 10,
                       {{0.24f, 12}, {0.74f, 10}}, 0.03f),
          BladeSection(u"Section z = 0.60 m", 2, 0.60f, 1.02f, 0.20f, 10, 8, {{0.12f, 10}, {0.62f, 8}}, 0.10f)});

    r.X = 0.90f;
    r.iMat = duplex;
    r.DSto(1) = 0.150f;
    r.DSto(2) = 0.115f;
    r.ZMid(1) = 1.45f;
    r.ZMid(2) = 2.60f;
    r.HBear(1) = 0.22f;
    r.HBear(2) = 0.14f;
    r.DiBear(1) = 0.155f;
    r.DiBear(2) = 0.120f;
    r.BearMat = 3;

    TY_DCData& dc = r.DC;
    // The beam model of this type sets both inertias to 1 itself.
    dc.BStock(1).Inertia = 1;
    dc.BBlad(1).Inertia = 1;
    Pintles(r, {});

    PreparePlates(r, [](const TY_PointUV& cg) {
        if (cg.u > 1.00f)
            return PlateData{2, 10, 0, 0};
        if (cg.u > 0.50f && cg.v > 1.20f)
            return PlateData{7, 12, 0, 0};
        return PlateData{0, 8, 0, 0};
    });
    return fixture;
}

// The derived values a file keeps (the values of the direct-calculation
// model, the horn sections' torsion levers) each as the file writes it
// (seven significant digits), so that the file holds the project exactly.
void DerivedValuesAsWritten(TY_Rudder& project)
{
    const auto asWritten = [](Single& value) { value = std::stof(rudfile::PointForm(value)); };
    TY_DCData& dc = project.RudderData.DC;
    for (Single* value : {&dc.BBlad(1).Inertia, &dc.BBlad(2).Inertia, &dc.BBlad(3).Inertia, &dc.BStock(1).Inertia,
                          &dc.BStock(2).Inertia, &dc.HornBeam.Value, &dc.J1h.Value, &dc.J2h.Value, &dc.Jth.Value})
        asWritten(*value);
    for (TY_HornSectionH& section : project.RudderData.Horn.HornSectH)
        asWritten(section.HornSecValue3);
}

}  // namespace

std::vector<FixtureProject> AllFixtureProjects()
{
    std::vector<FixtureProject> projects;
    projects.push_back(ContainerSpade());
    projects.push_back(IceCoaster());
    projects.push_back(BulkSemiSpade());
    projects.push_back(IceBulkSemiSpade());
    projects.push_back(CargoSemiSpade());
    projects.push_back(InlandCargo());
    projects.push_back(YachtSpade());
    for (FixtureProject& fixture : projects) {
        // The derived data, as an opening derives them.
        RecomputeDerived(fixture.project, nullptr);
        DerivedValuesAsWritten(fixture.project);
    }
    return projects;
}
