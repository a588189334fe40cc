/*
 * Makes a larger project out of an existing one by adding to its lists in place, and writes the
 * result as a new data file. The outlines get extra points on their own edges, while stiffeners,
 * sections, webs, materials and bolts get new items after the old ones. Each step takes its counts
 * or source items before it appends, so that an added item is not multiplied again. The contour
 * has to grow first, because the blade's sections are spread over its height limits, and the zones
 * and section shapes are derived last, from the finished lists.
 */
#include "ScaledProjects.h"
#include "StiffenerRecord.h"

#include "core/CodeTables.h"
#include "core/RudderFile.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/SectionShapes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

template <class T>
void Append(ZArray<T>& array, const T& value)
{
    // The value is taken by reference, so it must not be an element of the array being grown,
    // whose storage ReDimPreserve may move. The callers pass locals or elements of a separate
    // copy.
    const int n = array.UBound();
    array.ReDimPreserve(n + 1);
    array(n + 1) = value;
}

template <class T>
ZArray<T> ToZArray(const std::vector<T>& values)
{
    ZArray<T> array;
    // An empty list gives an array without dimensions rather than one from 1 to 0.
    if (values.empty())
        return array;
    array.ReDim(1, int(values.size()));
    std::copy(values.begin(), values.end(), array.begin());
    return array;
}

// Every edge of the polyline cut into `factor` equal edges.
ZArray<TY_PointUV> SplitEdges(const ZArray<TY_PointUV>& points, int factor)
{
    // The points given are kept exactly and in order, with factor - 1 new ones before each but the
    // first: 4 points at a factor of 3 become 3 × 3 + 1 = 10. An empty list or a single point
    // comes back as it was.
    std::vector<TY_PointUV> split;
    for (int k = 1; k <= points.UBound(); ++k) {
        if (k > 1) {
            const TY_PointUV a = points(k - 1);
            const TY_PointUV b = points(k);
            for (int step = 1; step < factor; ++step) {
                const Single t = Single(step) / Single(factor);
                split.push_back({a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
            }
        }
        split.push_back(points(k));
    }
    return ToZArray(split);
}

// Each value of a list by edge repeated for the `factor` edges it is cut into.
template <class T>
ZArray<T> RepeatPerEdge(const ZArray<T>& values, int factor)
{
    // The repeats stand next to each other, in the order in which SplitEdges lays out the parts of
    // an edge, so that thickness and symmetry still match their segment: 10, 12 at a factor of 2
    // becomes 10, 10, 12, 12.
    std::vector<T> repeated;
    for (const T& value : values)
        repeated.insert(repeated.end(), size_t(factor), value);
    return ToZArray(repeated);
}

// `count` levels spread evenly over low to high, each kept at least a
// quarter of their spacing away from the levels given, so that no new level
// runs along an edge or a stiffener already there.
std::vector<Single> SpreadLevels(int count, Single low, Single high, const std::vector<Single>& kept)
{
    std::vector<Single> levels;
    const Single spacing = (high - low) / Single(count);
    for (int k = 0; k < count; ++k) {
        // Levels start in the middle of equal bands, so none falls on low or high unless it is
        // moved. With 4 levels over 0 to 1 the spacing is 0.25 and the second level is 0.375; a
        // kept level at 0.4 is nearer than 0.0625 and pushes it down to 0.3375.
        Single level = low + spacing * (Single(k) + 0.5f);
        for (Single other : kept)
            if (std::fabs(level - other) < spacing / 4)
                level = other + (level >= other ? spacing / 4 : -spacing / 4);
        levels.push_back(level);
    }
    return levels;
}

void ScaleContourAndStiffeners(TY_Blade& blade, int factor)
{
    TY_BladeContour& contour = blade.Contour;
    // The levels to avoid are collected before the edges are split, so they are the contour's own
    // corners and not the points added along its edges.
    std::vector<Single> kept;
    for (const TY_PointUV& node : contour.Nodes)
        kept.push_back(node.v);
    for (const TY_Stiffener& stiffener : blade.Stiffeners)
        if (stiffener.Orientation == codes::kHorizontalStiffener)
            kept.push_back(stiffener.Position);
    contour.Nodes = SplitEdges(contour.Nodes, factor);
    BladeExtents(contour);
    // The stiffeners already there count once in the factor: 5 at a factor of 3 need 10 more. All
    // of them are counted, whatever their orientation, though the new ones are horizontal.
    const int added = blade.Stiffeners.UBound() * (factor - 1);
    for (Single level : SpreadLevels(added, contour.ZMin, contour.ZMax, kept))
        Append(blade.Stiffeners, Stiffener(codes::kHorizontalStiffener, level));
}

// The section's outline with each segment cut into `factor`, and `factor`
// times as many webs, the new ones spread over the chord like the first.
template <class Section>
void ScaleSectionLists(Section& section, int factor)
{
    section.Nodes = SplitEdges(section.Nodes, factor);
    section.Thick = RepeatPerEdge(section.Thick, factor);
    Single chord = 0;
    for (const TY_PointUV& node : section.Nodes)
        chord = std::max(chord, node.u);
    const int webs = section.WebPos.UBound();
    // Without a web there is no first thickness to copy, and without a positive chord no range to
    // spread over.
    if (webs == 0 || chord <= 0)
        return;
    // Copied before the loop, which appends to WebPos itself.
    const std::vector<Single> kept(section.WebPos.begin(), section.WebPos.end());
    const Single thickness = section.WebThick(1);
    for (Single position : SpreadLevels(webs * (factor - 1), 0, chord, kept)) {
        Append(section.WebPos, position);
        Append(section.WebThick, thickness);
    }
}

// How a factor is shared between a list of sections and the lists inside
// each section, so that the project grows by the factor: the number of
// sections takes the larger half of its doublings.
struct SharedFactor {
    int sections = 1;
    int inside = 1;
};

// Doublings go in turn to the sections and to their lists, the sections first: 2 gives 2 and 1, 4
// gives 2 and 2, 8 gives 4 and 2. The shares are powers of two, so a factor of 3 is shared like 4.
SharedFactor ShareFactor(int factor)
{
    SharedFactor shared;
    for (int doublings = 0; (1 << doublings) < factor; ++doublings)
        (doublings % 2 == 0 ? shared.sections : shared.inside) *= 2;
    return shared;
}

void ScaleBladeSections(TY_Blade& blade, SharedFactor factor)
{
    for (TY_BladeSection& section : blade.Sections) {
        // The lists inside grow before the sections are copied, so that the copies carry the
        // longer lists.
        ScaleSectionLists(section, factor.inside);
        section.Sym = RepeatPerEdge(section.Sym, factor.inside);
        // The webs were added without holes, so this brings the list of holes to the length of the
        // list of webs.
        section.WebHole.ReDimPreserve(section.WebPos.UBound());
    }
    // A copy of the list, since the loop below appends to the blade's own and must take its
    // sources from the original sections.
    const ZArray<TY_BladeSection> sections = blade.Sections;
    const int count = sections.UBound();
    std::vector<Single> kept;
    for (const TY_BladeSection& section : sections)
        kept.push_back(section.z);
    const std::vector<Single> levels =
        SpreadLevels(count * (factor.sections - 1), blade.Contour.ZMin, blade.Contour.ZMax, kept);
    for (size_t k = 0; k < levels.size(); ++k) {
        // The sources are taken in turn, and from the first again after the last. Without sections
        // there are no levels either, so the remainder by a count of zero is not reached.
        TY_BladeSection copy = sections(int(k % size_t(count)) + 1);
        copy.z = levels[k];
        copy.Loc = 2;  // in the blade's plain part
        SetText(copy.Name, u"Copy of " + TextOf(copy.Name));
        Append(blade.Sections, copy);
    }
}

void ScaleHornSections(TY_HornData& horn, SharedFactor factor)
{
    for (TY_HornSectionH& section : horn.HornSectH)
        ScaleSectionLists(section, factor.inside);
    for (TY_HornSectionV& section : horn.HornSectV) {
        section.Webs = SplitEdges(section.Webs, factor.inside);
        section.Nodes = SplitEdges(section.Nodes, factor.inside);
    }
    const ZArray<TY_HornSectionH> horizontal = horn.HornSectH;
    // The lowest and highest levels are read through iterators, which an empty list could not
    // give.
    if (const int count = horizontal.UBound(); count > 0) {
        std::vector<Single> kept;
        for (const TY_HornSectionH& section : horizontal)
            kept.push_back(section.ZLoc);
        const auto [low, high] = std::minmax_element(kept.begin(), kept.end());
        const std::vector<Single> levels = SpreadLevels(count * (factor.sections - 1), *low, *high, kept);
        for (size_t k = 0; k < levels.size(); ++k) {
            TY_HornSectionH copy = horizontal(int(k % size_t(count)) + 1);
            copy.ZLoc = levels[k];
            SetText(copy.Name, u"Copy of " + TextOf(copy.Name));
            Append(horn.HornSectH, copy);
            // Each new section needs its own entry in the index: its number in its own list, read
            // after the append, and whether that list is the horizontal one.
            Append(horn.SectionIndex, TY_HornSectionRef{Integer(horn.HornSectH.UBound()), kTrue});
        }
    }
    const ZArray<TY_HornSectionV> vertical = horn.HornSectV;
    for (int copy = 1; copy < factor.sections; ++copy)
        for (const TY_HornSectionV& section : vertical) {
            Append(horn.HornSectV, section);
            Append(horn.SectionIndex, TY_HornSectionRef{Integer(horn.HornSectV.UBound()), kFalse});
        }
}

void ScaleMaterials(MaterialsRef& materials, int factor)
{
    // Counted once before adding, or the loop would run on over its own copies.
    const Long count = materials.Count();
    for (int copy = 1; copy < factor; ++copy)
        for (Long k = 1; k <= count; ++k) {
            // Held by value, so that it does not depend on what Add does to the collection. Add
            // gets only the material's type; the assignment then fills in the rest.
            const CMat original = *materials.Item(k);
            *materials->Add(original.MatType()) = original;
        }
}

// `factor` times as many bolts, each next one a fraction of the pitch
// further round the axis at the radius of the one it follows.
void ScaleFlange(TY_Flange& flange, int factor)
{
    if (flange.FlangeNodes.UBound() > 1)
        flange.FlangeNodes = SplitEdges(flange.FlangeNodes, factor);
    TY_Bolts& bolts = flange.Bolts;
    const int count = bolts.Nodexy.UBound();
    if (count == 0)
        return;
    const double pitch = 2 * M_PI / count;
    for (int copy = 1; copy < factor; ++copy)
        for (int k = 1; k <= count; ++k) {
            const TY_PointUV xy = bolts.Nodexy(k);
            const double radius = std::hypot(xy.u, xy.v);
            // With 8 bolts the pitch is 45 degrees, so at a factor of 2 each new bolt stands 22.5
            // degrees after its source. Both coordinate lists are filled from the same radius and
            // angle, and must stay equally long.
            const double angle = std::atan2(xy.v, xy.u) + pitch * copy / factor;
            Append(bolts.Nodexy, TY_PointUV{Single(radius * std::cos(angle)), Single(radius * std::sin(angle))});
            Append(bolts.NodeRT, TY_PointUV{Single(radius), Single(angle * 180 / M_PI)});
            Append(bolts.PolarCoordinates, Boolean(kFalse));
        }
    bolts.BoltsNb = Integer(bolts.Nodexy.UBound());
}

// The zones rebuilt from the larger blade, each new one without data taking
// the data of the first zone, so that every zone is written with data.
void RebuildZones(TY_RudderData& rudder)
{
    // Copied before the blade is prepared, as that rebuilds the zones this plate belongs to.
    const TY_Plate first = rudder.Blade.Plates.UBound() > 0 ? rudder.Blade.Plates(1) : TY_Plate{};
    PrepareBladeForUse(rudder);
    // A zone counts as without data only when both thicknesses and both reinforcement types are 0.
    // It then takes the first pair alone.
    for (TY_Plate& plate : rudder.Blade.Plates)
        if (plate.Thick1 == 0 && plate.ReinfType1 == 0 && plate.Thick2 == 0 && plate.ReinfType2 == 0) {
            plate.Thick1 = first.Thick1;
            plate.ReinfType1 = first.ReinfType1;
        }
}

}  // namespace

void ScaleProject(TY_Rudder& project, int factor)
{
    if (factor <= 1)
        return;
    TY_RudderData& rudder = project.RudderData;
    ScaleContourAndStiffeners(rudder.Blade, factor);
    ScaleBladeSections(rudder.Blade, ShareFactor(factor));
    ScaleHornSections(rudder.Horn, ShareFactor(factor));
    ScaleMaterials(project.ShipData.Materials, factor);
    ScaleFlange(rudder.Coupling.Flange, factor);
    // The zones follow from the contour and the stiffeners, so both must have their final size
    // here.
    RebuildZones(rudder);
    UpdateContourFields(rudder, kFalse);
    DeriveSectionShapes(rudder);
}

QString WriteScaledProject(const QString& fixturePath, int factor, const QString& folder)
{
    TY_Rudder project;
    if (OpenRudderFile(fixturePath, project) <= 0)
        return {};
    // The complete base name drops only the last suffix, so "a.b.rud" at a factor of 2 is written
    // as "a.b_x2.rud".
    return WriteScaledProject(project, fixturePath, QFileInfo(fixturePath).completeBaseName(), factor, folder);
}

QString WriteScaledProject(TY_Rudder project, const QString& fixturePath, const QString& name, int factor,
                           const QString& folder)
{
    QByteArray content;
    QString error;
    if (!ReadWholeFile(fixturePath, content, error))
        return {};
    // The project came by value, so the caller's own keeps its size and can be scaled again by
    // another factor.
    ScaleProject(project, factor);
    QFile file(QDir(folder).filePath(QStringLiteral("%1_x%2.rud").arg(name).arg(factor)));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(RudderFileContent(content, project, rudfile::CurrentFileStamp())) < 0)
        return {};
    return file.fileName();
}
