#include "RandomRudders.h"

#include "GeneratedRudders.h"

#include "core/CodeTables.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Random = std::mt19937;

const char* const kFixtures[] = {"coaster_3bearing_ice",    "inland_cargo_110m",    "semispade_bulk_180m",
                                 "semispade_bulk_ice_225m", "semispade_cargo_120m", "spade_container_200m",
                                 "yacht_spade_42m"};

constexpr int kFewestNodes = 4;
constexpr int kMostNodes = 80;
constexpr double kSmallestArea = 0.5;   // m²
constexpr double kLargestArea = 80;     // m²
constexpr double kNarrowestStrip = 0.001;  // m
constexpr double kWidestStrip = 0.2;       // m
constexpr double kDenseSpacing[] = {0.01, 0.05};  // m between the nodes of a corner or a nose

// The engine's raw output is the same in every standard library; its
// distributions are not, so they are mapped here, and every draw is a
// statement of its own (the order a call's arguments are evaluated in
// differs between compilers), so that a seed makes the same rudder in
// every build.
double Fraction(Random& random)
{
    constexpr double kOutputs = double(Random::max()) + 1;  // 2^32
    return double(random()) / kOutputs;
}

double Uniform(Random& random, double low, double high)
{
    return low + (high - low) * Fraction(random);
}

double LogUniform(Random& random, double low, double high)
{
    return std::exp(Uniform(random, std::log(low), std::log(high)));
}

int Between(Random& random, int low, int high)
{
    return std::min(high, low + int(std::floor(Fraction(random) * (high - low + 1))));
}

bool Chance(Random& random, double p)
{
    return Fraction(random) < p;
}

struct Point {
    double u = 0;
    double v = 0;
};

Point operator+(const Point& a, const Point& b)
{
    return {a.u + b.u, a.v + b.v};
}

Point operator-(const Point& a, const Point& b)
{
    return {a.u - b.u, a.v - b.v};
}

Point operator*(double k, const Point& p)
{
    return {k * p.u, k * p.v};
}

double Length(const Point& p)
{
    return std::hypot(p.u, p.v);
}

Point Unit(const Point& p)
{
    return (1 / Length(p)) * p;
}

// The corners of a blade `width` by `height` m, anticlockwise from its aft
// bottom corner: its aft edge leaning a little, its fore edge leaning either
// way, its fore bottom corner cut off now and then, and a recess cut into
// the fore edge for a horn.
std::vector<Point> BaseCorners(Random& random, double width, double height, bool recess)
{
    const double aft = width * Uniform(random, 0, 0.08);
    const double foreTop = width * Uniform(random, 0.8, 1.05);
    const auto fore = [&](double v) { return width + (foreTop - width) * v / height; };
    std::vector<Point> corners = {{aft, 0}};
    if (Chance(random, 0.5)) {
        const double cut = std::min(width, height) * Uniform(random, 0.03, 0.12);
        corners.insert(corners.end(), {{width - cut, 0}, {fore(cut), cut}});
    } else {
        corners.push_back({width, 0});
    }
    if (recess) {
        const double low = height * Uniform(random, 0.25, 0.45);
        const double high = low + height * Uniform(random, 0.04, 0.12);
        const double depth = width * Uniform(random, 0.15, 0.35);
        corners.insert(corners.end(),
                       {{fore(low), low}, {fore(low) - depth, low}, {fore(high) - depth, high}, {fore(high), high}});
    }
    corners.insert(corners.end(), {{foreTop, height}, {0, height}});
    return corners;
}

// A corner rounded by `count` nodes about `spacing` m apart, tangent to both
// edges within two fifths of the shorter: the spacing, then the count,
// made smaller where the edges are short.
std::vector<Point> RoundedCorner(const Point& before, const Point& corner, const Point& after, int count,
                                 double spacing)
{
    const Point in = Unit(corner - before);
    const Point out = Unit(after - corner);
    const double turn = std::atan2(in.u * out.v - in.v * out.u, in.u * out.u + in.v * out.v);
    const double angle = std::fabs(turn);
    if (angle < 0.05)
        return {corner};
    const double room = 0.4 * std::min(Length(corner - before), Length(after - corner));
    double radius = (count - 1) * spacing / angle;
    if (radius * std::tan(angle / 2) > room) {
        radius = room / std::tan(angle / 2);
        count = std::clamp(int(radius * angle / kDenseSpacing[0]) + 1, 2, count);
    }
    const Point tangent = corner - radius * std::tan(angle / 2) * in;
    const Point normal = turn > 0 ? Point{-in.v, in.u} : Point{in.v, -in.u};
    const Point centre = tangent + radius * normal;
    const Point from = tangent - centre;
    std::vector<Point> nodes;
    for (int k = 0; k < count; ++k) {
        const double a = turn * k / (count - 1);
        nodes.push_back(centre + Point{from.u * std::cos(a) - from.v * std::sin(a),
                                       from.u * std::sin(a) + from.v * std::cos(a)});
    }
    return nodes;
}

// A corner crowded with one to three nodes on either edge, 1 cm to 0.3 m
// apart.
std::vector<Point> CrowdedCorner(Random& random, const Point& before, const Point& corner, const Point& after)
{
    const auto run = [&](const Point& towards) {
        std::vector<Point> nodes;
        const double room = 0.4 * Length(towards - corner);
        double along = 0;
        for (int k = Between(random, 1, 3); k > 0; --k) {
            along += Uniform(random, 0.01, 0.3);
            if (along > room)
                break;
            nodes.push_back(corner + along * Unit(towards - corner));
        }
        return nodes;
    };
    std::vector<Point> nodes = run(before);
    std::reverse(nodes.begin(), nodes.end());
    nodes.push_back(corner);
    for (const Point& node : run(after))
        nodes.push_back(node);
    return nodes;
}

// The outline through the corners, closed: a corner now and then rounded by
// nodes 1 to 5 cm apart or crowded with nodes, then runs of nodes 1 cm to
// 2 m apart along the edges until the outline has about `wanted` nodes.
std::vector<Point> Outline(Random& random, const std::vector<Point>& corners, int wanted)
{
    std::vector<Point> outline;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& before = corners[(i + n - 1) % n];
        const Point& corner = corners[i];
        const Point& after = corners[(i + 1) % n];
        std::vector<Point> nodes = {corner};
        const double roll = Uniform(random, 0, 1);
        if (roll < 0.35) {
            const int count = Between(random, 2, 16);
            const double spacing = Uniform(random, kDenseSpacing[0], kDenseSpacing[1]);
            nodes = RoundedCorner(before, corner, after, count, spacing);
        } else if (roll < 0.55)
            nodes = CrowdedCorner(random, before, corner, after);
        if (int(outline.size() + nodes.size()) > kMostNodes - int(n - i - 1))
            nodes = {corner};
        outline.insert(outline.end(), nodes.begin(), nodes.end());
    }
    for (int tries = 0; tries < 50 && int(outline.size()) < wanted; ++tries) {
        const size_t edge = size_t(Between(random, 0, int(outline.size()) - 1));
        const Point from = outline[edge];
        const Point to = outline[(edge + 1) % outline.size()];
        const double length = Length(to - from);
        const double spacing = LogUniform(random, 0.01, 2.0);
        const int count = std::min({Between(random, 1, 8), int(0.8 * length / spacing), wanted - int(outline.size())});
        if (count < 1)
            continue;
        const double start = Uniform(random, 0.1, 0.9 - count * spacing / length);
        std::vector<Point> run;
        for (int k = 0; k < count; ++k)
            run.push_back(from + (start + k * spacing / length) * (to - from));
        outline.insert(outline.begin() + std::ptrdiff_t(edge) + 1, run.begin(), run.end());
    }
    outline.push_back(outline.front());
    return outline;
}

double Area(const std::vector<Point>& outline)
{
    double twice = 0;
    for (size_t k = 0; k + 1 < outline.size(); ++k)
        twice += outline[k].u * outline[k + 1].v - outline[k + 1].u * outline[k].v;
    return std::fabs(twice) / 2;
}

// Where the outline crosses the level: its aft and fore abscissae.
std::pair<double, double> AcrossAt(const std::vector<Point>& outline, double v)
{
    double aft = 1e9;
    double fore = -1e9;
    for (size_t k = 0; k + 1 < outline.size(); ++k) {
        const Point& a = outline[k];
        const Point& b = outline[k + 1];
        if ((a.v - v) * (b.v - v) > 0 || a.v == b.v)
            continue;
        const double u = a.u + (b.u - a.u) * (v - a.v) / (b.v - a.v);
        aft = std::min(aft, u);
        fore = std::max(fore, u);
    }
    return {aft, fore};
}

// Stiffeners spread over the blade, as many as its size takes, and now and
// then strips of 1 mm to 20 cm beside the stock axis, along the edges and
// side by side.
std::vector<TY_Stiffener> Stiffeners(Random& random, double aft, double fore, double top, double axis)
{
    std::vector<TY_Stiffener> stiffeners;
    const auto add = [&](Long orientation, double position, double angle = 0) {
        const bool twice = std::any_of(stiffeners.begin(), stiffeners.end(), [&](const TY_Stiffener& s) {
            return s.Orientation == orientation && std::fabs(s.Position - position) < 0.0005;
        });
        if (twice || position <= (orientation == codes::kHorizontalStiffener ? 0 : aft)
            || position >= (orientation == codes::kHorizontalStiffener ? top : fore))
            return;
        TY_Stiffener stiffener;
        stiffener.Orientation = orientation;
        stiffener.Position = Single(position);
        stiffener.Angle = Single(angle);
        stiffeners.push_back(stiffener);
    };
    // As many as a designer spaces half a metre or more apart up the blade
    // and across it, at most ten and five.
    const double width = fore - aft;
    const int horizontal = Between(random, 0, std::clamp(int(top / 0.5), 1, 10));
    for (int k = 0; k < horizontal; ++k)
        add(codes::kHorizontalStiffener, top * (k + Uniform(random, 0.3, 0.7)) / horizontal);
    const int vertical = Between(random, 0, std::clamp(int(width / 0.5), 1, 5));
    for (int k = 0; k < vertical; ++k)
        add(codes::kVerticalStiffener, aft + width * (k + Uniform(random, 0.3, 0.7)) / vertical);
    const auto strip = [&] { return LogUniform(random, kNarrowestStrip, kWidestStrip); };
    if (Chance(random, 0.4)) {
        const int sides = Between(random, 0, 2);
        if (sides != 1)
            add(codes::kVerticalStiffener, axis - strip());
        if (sides != 0)
            add(codes::kVerticalStiffener, axis + strip());
    }
    if (Chance(random, 0.3)) {
        if (Chance(random, 0.5))
            add(codes::kVerticalStiffener, aft + strip());
        if (Chance(random, 0.5))
            add(codes::kVerticalStiffener, fore - strip());
        if (Chance(random, 0.5))
            add(codes::kHorizontalStiffener, strip());
        if (Chance(random, 0.5))
            add(codes::kHorizontalStiffener, top - strip());
    }
    if (Chance(random, 0.3)) {
        const bool upright = Chance(random, 0.6);
        const double spacing = strip();
        double at = upright ? aft + width * Uniform(random, 0.2, 0.8) : top * Uniform(random, 0.2, 0.8);
        for (int k = Between(random, 2, 5); k > 0; --k, at += spacing)
            add(upright ? codes::kVerticalStiffener : codes::kHorizontalStiffener, at);
    }
    if (Chance(random, 0.1)) {
        const double at = aft + width * Uniform(random, 0.2, 0.8);
        const double degrees = std::round(Uniform(random, 3, 15));
        const double sign = Chance(random, 0.5) ? 1 : -1;
        add(codes::kAlmostVerticalStiffener, at, degrees * sign);
    }
    return stiffeners;
}

template <class T>
void Fill(ZArray<T>& array, const std::vector<T>& values)
{
    if (values.empty()) {
        array = ZArray<T>();
        return;
    }
    array.ReDim(1, int(values.size()));
    for (size_t k = 0; k < values.size(); ++k)
        array(int(k) + 1) = values[k];
}

// Half the thickness of a symmetric profile at x along its chord (0 the
// nose, 1 the tail), for the thickness ratio.
double HalfThickness(double x, double ratio)
{
    return 5 * ratio
           * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
}

// A profile's nodes from its nose at `nose` to its tail at `tail`: up to ten
// nodes 1 to 5 cm apart about the nose, then 2 to 20 more to the tail.
std::vector<TY_PointUV> ProfileNodes(Random& random, double nose, double tail, double ratio)
{
    const double chord = nose - tail;
    std::vector<double> along = {0};
    const double dense = Uniform(random, kDenseSpacing[0], kDenseSpacing[1]);
    for (int k = Between(random, 0, 10); k > 0 && along.back() + dense < 0.3 * chord; --k)
        along.push_back(along.back() + dense);
    const int rest = Between(random, 2, 20);
    const double from = along.back();
    for (int k = 1; k <= rest; ++k)
        along.push_back(from + (chord - from) * k / rest);
    std::vector<TY_PointUV> nodes;
    for (const double x : along)
        nodes.push_back({Single(nose - x), Single(chord * HalfThickness(x / chord, ratio))});
    nodes.back().v = 0;
    return nodes;
}

// A section's lists of a value per segment, and its webs: none to four, a
// hole through one now and then.
template <class Section>
void ShapeSection(Random& random, Section& section, const std::vector<TY_PointUV>& nodes, double nose, double tail)
{
    Fill(section.Nodes, nodes);
    const size_t segments = nodes.size() - 1;
    std::vector<Single> thick;
    for (size_t k = 0; k < segments; ++k)
        thick.push_back(Single(std::round(Uniform(random, 8, 30))));
    Fill(section.Thick, thick);
    Fill(section.ArcCoef, std::vector<Single>(segments, 0));
    std::vector<double> webs;
    for (int k = Between(random, 0, 4); k > 0; --k)
        webs.push_back(tail + (nose - tail) * Uniform(random, 0.15, 0.85));
    std::sort(webs.rbegin(), webs.rend());
    std::vector<Single> positions;
    std::vector<Single> thicknesses;
    for (const double web : webs) {
        positions.push_back(Single(web));
        thicknesses.push_back(Single(std::round(Uniform(random, 10, 30))));
    }
    Fill(section.WebPos, positions);
    Fill(section.WebThick, thicknesses);
    Fill(section.WebFaceY1, std::vector<Single>(webs.size(), 0));
    Fill(section.WebFaceY2, std::vector<Single>(webs.size(), 0));
}

// Up to three blade sections at levels of the blade.
std::vector<TY_BladeSection> BladeSections(Random& random, const std::vector<Point>& outline, double top)
{
    std::vector<TY_BladeSection> sections;
    for (int k = Between(random, 0, 3); k > 0; --k) {
        const double level = top * Uniform(random, 0.05, 0.95);
        const auto [aft, fore] = AcrossAt(outline, level);
        if (!(fore - aft > 0.05))
            continue;
        TY_BladeSection section;
        SetText(section.Name, QStringLiteral("S%1").arg(sections.size() + 1).toStdU16String());
        section.z = Single(level);
        ShapeSection(random, section, ProfileNodes(random, fore, aft, Uniform(random, 0.1, 0.22)), fore, aft);
        std::vector<Boolean> sides(size_t(section.Nodes.UBound() - 1), kTrue);
        Fill(section.Sym, sides);
        std::vector<Single> holes;
        for (int w = 1; w <= section.WebPos.UBound(); ++w)
            holes.push_back(Chance(random, 0.2) ? Single(Uniform(random, 0.05, 0.2) * (fore - aft) * 0.1) : 0);
        Fill(section.WebHole, holes);
        sections.push_back(section);
    }
    return sections;
}

// The horn's sections, now and then their profiles made again with noses
// dense with nodes.
void VaryHornSections(Random& random, TY_HornData& horn)
{
    for (TY_HornSectionH& section : horn.HornSectH) {
        if (!section.Nodes.IsDim() || !Chance(random, 0.5))
            continue;
        const double chord = section.Nodes(section.Nodes.LBound()).u;
        if (!(chord > 0.05))
            continue;
        ShapeSection(random, section, ProfileNodes(random, chord, 0, Uniform(random, 0.1, 0.25)), chord, 0);
    }
}

TY_Rudder& Fixture(const char* name)
{
    static std::map<std::string, TY_Rudder> read;
    if (!read.contains(name))
        ReadFixture(name, read[name]);
    return read[name];
}

}  // namespace

bool MakeRandomRudder(unsigned seed, TY_Rudder& project, std::string& summary)
{
    Random random(seed);
    const char* fixture = kFixtures[Between(random, 0, int(std::size(kFixtures)) - 1)];
    project = Fixture(fixture);
    TY_RudderData& rudder = project.RudderData;
    if (!rudder.Blade.Contour.Nodes.IsDim())
        return false;

    const double area = LogUniform(random, kSmallestArea, kLargestArea);
    const double tallness = Uniform(random, 0.7, 2.2);
    const double width = std::sqrt(area / tallness);
    const double height = width * tallness;
    const TY_BladeContour& old = rudder.Blade.Contour;
    ScaleBlade(project, Single(height / std::max(0.1f, old.ZMax - old.ZMin)));

    const bool recess = rudder.Horn.d > 0 && Chance(random, 0.5);
    const std::vector<Point> corners = BaseCorners(random, width, height, recess);
    const int wanted = Between(random, kFewestNodes, kMostNodes);
    std::vector<Point> outline = Outline(random, corners, wanted);
    const double fit = std::sqrt(area / Area(outline));
    for (Point& node : outline)
        node = fit * node;
    std::vector<TY_PointUV> nodes;
    for (const Point& node : outline)
        nodes.push_back({Single(node.u), Single(node.v)});
    Fill(rudder.Blade.Contour.Nodes, nodes);

    double aft = 1e9;
    double fore = -1e9;
    double top = 0;
    for (const Point& node : outline) {
        aft = std::min(aft, node.u);
        fore = std::max(fore, node.u);
        top = std::max(top, node.v);
    }
    // The stock axis moves, and the horn's sections with it: each keeps its
    // origin where it stood from the axis.
    const double axis = aft + (fore - aft) * Uniform(random, 0.6, 0.85);
    for (TY_HornSectionH& section : rudder.Horn.HornSectH)
        section.XOrigin += Single(axis) - rudder.X;
    rudder.X = Single(axis);
    Fill(rudder.Blade.Stiffeners, Stiffeners(random, aft, fore, top, axis));
    rudder.Blade.CurStiffener = Integer(Between(random, 0, rudder.Blade.Stiffeners.UBound()));
    Fill(rudder.Blade.Sections, BladeSections(random, outline, top));
    rudder.Blade.CurSection = rudder.Blade.Sections.IsDim() ? 1 : 0;
    VaryHornSections(random, rudder.Horn);

    TY_ShipData& ship = project.ShipData;
    ship.GrBreadth = Single(std::max((fore - axis) / 0.33, (axis - aft) / 0.63) * Uniform(random, 1.02, 1.4));
    ship.GrHeight = Single(std::max({top, double(rudder.ZMid(1)), double(rudder.ZMid(2))}) * Uniform(random, 1.05, 1.5));
    RebuildDerived(project);

    summary = QStringLiteral("seed %1: %2, %3 m², %4 nodes, %5 stiffeners, %6 zones, %7 sections, %8 horn sections")
                  .arg(seed)
                  .arg(QLatin1String(fixture))
                  .arg(area, 0, 'f', 1)
                  .arg(int(outline.size()) - 1)
                  .arg(rudder.Blade.Stiffeners.UBound())
                  .arg(rudder.Blade.Plates.UBound())
                  .arg(rudder.Blade.Sections.UBound())
                  .arg(rudder.Horn.HornSectH.UBound())
                  .toStdString();
    return true;
}
