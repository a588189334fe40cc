/*
 * Supplies the drawing tests with a model rudder, drawing options and a canvas whose numbers fit
 * together, so that expected coordinates can be worked out by hand. A test takes its data from
 * BuildRealisticRudder, or fills in a few fields itself, switches on what it wants shown in the
 * result of MakeOptions, and traces through a Canvas. The canvas and the options have to agree on
 * 200 logical units a metre. Painting must be finished before the recording device goes away. Many
 * tests count on the exact nodes, current entries and sizes set here.
 */
#include "DrawingFixture.h"

#include <cmath>
#include <string>

ZText Text(const char16_t* text)
{
    ZText result;
    SetText(result, text);
    return result;
}

// Spreads the indices over distinguishable colours: 6 is (65, 19, 194), 8 is (85, 25, 192) and 11
// is (115, 34, 189).
QColor TableColour(int k)
{
    return QColor(10 * k + 5, 3 * k + 1, 200 - k);
}

TY_TraceInfo MakeOptions()
{
    TY_TraceInfo o;
    o.Style.DrawingScale = 200;
    o.Style.DrawingUnit = 0.1f;
    SetText(o.Style.FontFace, u"Times New Roman");
    // The colour table counts from 0, unlike the lists of the rudder data, which count from 1.
    o.Colours.First.ReDim(0, 27);
    for (int k = 0; k <= 27; ++k) {
        const QColor c = TableColour(k);
        // Packed with red in the lowest byte, then green, then blue: colour 11 becomes 0xBD2273.
        o.Colours.First(k) = Long(c.red() | (c.green() << 8) | (c.blue() << 16));
    }
    return o;
}

namespace {

TY_Stiffener Stiffener(std::initializer_list<TY_PointUV> points)
{
    TY_Stiffener s;
    s.Orientation = 1;
    s.CutPoints = List(points);
    // A flag belongs to the segment between two points, so three points have two flags.
    s.CutData.ReDim(1, int(points.size()) - 1);
    for (Integer& drawn : s.CutData)
        drawn = kTrue;
    return s;
}

TY_Plate Plate(Single left, Single bottom, Single right, Single top)
{
    TY_Plate p;
    p.Polygon = List<TY_PointUV>({{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}});
    return p;
}

// Half a symmetric profile from the nose (u = -0.6) to the tail (u = 1.6).
TY_BladeSection BladeSection(Single z, bool withHole)
{
    TY_BladeSection s;
    s.z = z;
    // Five nodes bound four segments, so Thick, Sym and ArcCoef have four entries. The web lists
    // run parallel to one another with three.
    s.Nodes = List<TY_PointUV>({{-0.6f, 0}, {-0.4f, 0.22f}, {0.2f, 0.30f}, {1.0f, 0.18f}, {1.6f, 0}});
    s.Thick = List<Single>({14, 12, 12, 10});
    s.Sym = List<Boolean>({kTrue, kTrue, kTrue, kTrue});
    s.ArcCoef = List<Single>({-1.5f, -0.3f, -0.1f, 0});
    s.CurNode = 3;
    s.WebPos = List<Single>({-0.3f, 0.5f, 1.2f});
    s.WebThick = List<Single>({12, 12, 10});
    s.WebFaceY1 = List<Single>({0.25f, 0.27f, 0.10f});
    s.WebFaceY2 = List<Single>({0.26f, 0.25f, 0.08f});
    // Zero means no hole; the middle web, which is also the current one, can get one.
    s.WebHole = List<Single>({0, withHole ? 0.2f : 0.0f, 0});
    s.CurWeb = 2;
    return s;
}

}  // namespace

TY_Rudder BuildRealisticRudder()
{
    TY_Rudder project;
    TY_RudderData& r = project.RudderData;
    r.eRudderType = 4;
    r.X = 0;
    r.ZMid(1) = 6.5f;
    r.ZMid(2) = 8.0f;
    r.ZCCMid = 6.2f;
    r.HBear(1) = 0.3f;
    r.DiBear(1) = 0.4f;

    TY_Blade& blade = r.Blade;
    blade.Contour.Nodes = List<TY_PointUV>(
        {{-1.2f, 0}, {2.8f, 0}, {2.8f, 5.0f}, {1.0f, 6.0f}, {-1.2f, 6.0f}, {-1.2f, 0}});
    blade.Contour.CurNode = 2;
    blade.Contour.ZMin = 0;
    blade.Contour.ZMax = 6.0f;
    blade.Contour.HCutLow = 0.4f;
    blade.Stiffeners = List<TY_Stiffener>({
        Stiffener({{-1.2f, 2.0f}, {0.8f, 2.0f}, {2.8f, 2.0f}}),
        Stiffener({{-1.2f, 4.0f}, {0.8f, 4.0f}, {2.8f, 4.0f}}),
        Stiffener({{0.8f, 0}, {0.8f, 2.0f}, {0.8f, 4.0f}, {0.8f, 6.0f}}),
    });
    blade.CurStiffener = 2;
    blade.Plates = List<TY_Plate>({Plate(-1.2f, 0, 0.8f, 2.0f), Plate(0.8f, 0, 2.8f, 2.0f),
                                   Plate(-1.2f, 2.0f, 0.8f, 4.0f), Plate(0.8f, 2.0f, 2.8f, 4.0f)});
    blade.CurPlate = 3;
    blade.Sections = List<TY_BladeSection>({BladeSection(1.0f, false), BladeSection(3.0f, true)});
    blade.CurSection = 2;

    TY_HornData& horn = r.Horn;
    horn.d = 2.5f;
    horn.ZMidHornLow = 3.5f;
    horn.ZMidHornUp = 4.5f;
    TY_HornSectionH hs;
    hs.ZLoc = 5.0f;
    hs.Nodes = List<TY_PointUV>({{-0.5f, 0}, {-0.3f, 0.2f}, {0.4f, 0.25f}, {0.9f, 0}});
    hs.ArcCoef = List<Single>({-1.0f, -0.2f, 0});
    hs.CurNode = 2;
    hs.WebPos = List<Single>({0.0f, 0.5f});
    hs.WebThick = List<Single>({15, 15});
    hs.WebFaceY1 = List<Single>({0.22f, 0.20f});
    hs.WebFaceY2 = List<Single>({0.23f, 0.18f});
    hs.CurWeb = 1;
    horn.HornSectH = List<TY_HornSectionH>({hs});
    // Entry 1 of the horn's own section list stands for horizontal section 1, and CurHornSection
    // counts in this list.
    horn.SectionIndex = List<TY_HornSectionRef>({{1, kTrue}});
    horn.CurHornSection = 1;

    TY_Flange& flange = r.Coupling.Flange;
    flange.IsCircular = kTrue;
    flange.FlangeDia = 0.6f;
    TY_Bolts& bolts = flange.Bolts;
    // In millimetres, while the flange and the bolt positions are in metres.
    bolts.DiaB = 40;
    bolts.BoltsNb = 6;
    bolts.BoltsByCount = kTrue;
    bolts.Nodexy.ReDim(1, 6);
    for (int i = 1; i <= 6; ++i) {
        // Steps of 60 degrees from the u axis: bolt 1 is at (0.22, 0) and bolt 2 at about (0.11,
        // 0.19).
        const double angle = (i - 1) * 3.14159265358979 / 3;
        bolts.Nodexy(i) = TY_PointUV{Single(0.22 * std::cos(angle)), Single(0.22 * std::sin(angle))};
    }
    bolts.CurBolt = 2;
    return project;
}

Canvas::Canvas(int width, int height, Single left, Single bottom, Single right, Single top)
    : device(width, height), painter(std::make_unique<QPainter>(&device))
{
    // The last argument must equal the DrawingScale set in MakeOptions, or the traced coordinates
    // would not fit the window.
    ScaleWindow(&device, painter.get(), left, bottom, right, top, 200);
}

Canvas::~Canvas()
{
    Finish();
}

// May be called repeatedly: Draw, a test and the destructor can each do so, and a painter already
// ended is left alone.
void Canvas::Finish()
{
    if (painter && painter->isActive())
        painter->end();
}
