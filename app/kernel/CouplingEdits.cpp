/*
 * Turns each edit of the coupling form into a check, a changed copy and one commit. A Store
 * function first refuses a bad value, then copies the cone or flange out of the global Project,
 * alters the copy and hands it to CommitCone or CommitFlange, which put it into a copy of the
 * whole rudder data. Until that commit the project still holds the old state, so an early return
 * leaves nothing half done. Insert and delete first take in the row being typed, and the circle
 * functions read a bolt circle from the stored bolts or replace the bolts by a new one. Only the
 * two SetCurrent functions write to the project directly.
 */
#include "CouplingEdits.h"

#include "core/DisplayState.h"
#include "core/GridPaging.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageTexts.h"
#include "kernel/ConeKey.h"
#include "kernel/ListElements.h"
#include "kernel/PolygonTools.h"
#include "kernel/ProjectCommit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Names of the undo steps. Inserting and deleting nodes or bolts have their own labels; changes of
// a value and a generated circle go under the flange label.
const QString kConeLabel = QStringLiteral("Cone data changes");
const QString kFlangeLabel = QStringLiteral("Flange data changes");
const QString kNodesLabel = QStringLiteral("Nodes flange data changes");
const QString kBoltsLabel = QStringLiteral("Bolts data changes");

// Bolts this close to one circle about the axis lie on it.
constexpr Single kOnCircleTolerance = 0.001f;

// A reference into the live project, as are Flange() and Bolts(). An edit must copy from it and
// commit the copy, since writing through it would bypass the undo step.
TY_Cone& Cone()
{
    return Project.RudderData.Coupling.Cone;
}

TY_Flange& Flange()
{
    return Project.RudderData.Coupling.Flange;
}

TY_Bolts& Bolts()
{
    return Flange().Bolts;
}

// Where a cone dimension lies (its description: fields::kConeDimensions).
Single TY_Cone::*ConeDimensionField(ConeDimension which)
{
    switch (which) {
    case kConeDu: return &TY_Cone::DStoCou;
    case kConeTn: return &TY_Cone::Tn;
    case kConeTs: return &TY_Cone::Ts;
    case kConeD0: return &TY_Cone::D0;
    case kConeDg: return &TY_Cone::Dg;
    case kConeDn: return &TY_Cone::Dn;
    case kConeDE: return &TY_Cone::DE;
    case kConeMF: return &TY_Cone::MF;
    case kConeMT: return &TY_Cone::MT;
    case kConeTi: return &TY_Cone::ti;
    case kConeLc: return &TY_Cone::lc;
    // The count is no dimension and falls through to the du field, so a caller that stores must
    // check the range first, as StoreConeDimension does.
    case kConeDimensions: break;
    }
    return &TY_Cone::DStoCou;
}

// A material number the project's table can name (0 for none); else the
// user is told and the result is false.
bool MaterialExists(const ValueField& field, Long material)
{
    return !Refused(ChoiceProblem(field, material, Project.ShipData));
}

// A value the box checks itself is checked again, so that no way in stores
// what a run would refuse.
QString ValueProblem(const ValueField& field, Single value, int number = 0)
{
    return FieldProblem(field, value, Project.ShipData, number);
}

// Writes only the form the bolt was entered by and the flag that names it. The number must lie in
// all three arrays, which callers ensure with HoldsBolt or by dimensioning the arrays first.
void TakeBolt(TY_Bolts& bolts, Integer number, const BoltEntry& entry)
{
    bolts.PolarCoordinates(number) = entry.polar ? kTrue : kFalse;
    // The other form follows with the project's derived data.
    (entry.polar ? bolts.NodeRT(number) : bolts.Nodexy(number)) = entry.point;
}

bool HoldsBolt(const TY_Bolts& bolts, Integer number)
{
    // A bolt is spread over three parallel arrays, so a number counts as a bolt only when each of
    // them has it.
    return bolts.Nodexy.InBounds(number) && bolts.NodeRT.InBounds(number) && bolts.PolarCoordinates.InBounds(number);
}

// Where each bolt of a circle is kept: its x, y to the millimetre.
std::vector<TY_PointUV> CirclePlaces(const std::vector<TY_PointUV>& circle)
{
    // Spacing is judged on these rounded points rather than on the exact angles, because rounding
    // can bring two close neighbours nearer together or onto one point.
    std::vector<TY_PointUV> places;
    for (const TY_PointUV& rt : circle)
        places.push_back(BoltXY(rt));
    return places;
}

// Whether every two bolts of the circle lie a millimetre or more apart
// where they are kept.
bool BoltsStayApart(const std::vector<TY_PointUV>& places)
{
    // Compares each pair once, not just neighbours, since a circle of more than a full turn of
    // rounding effects has no guaranteed nearest pair. A single bolt has no pair and passes.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            if (std::hypot(places[i].u - places[j].u, places[i].v - places[j].v) < kBoltTolerance)
                return false;
    return true;
}

// A diameter, in whole millimetres, at which a circle of count bolts (2 or
// more) keeps them apart from any start angle: neighbours 3 mm apart, so
// that a bolt moved onto an axis (by less than a millimetre) still lies a
// millimetre or more from the next.
double ApartCircleDiameter(Integer count)
{
    const double pi = std::acos(-1.0);
    // Neighbours on a circle of diameter D lie D * sin(pi / count) apart, solved here for 3 mm.
    // Four bolts give 3 / 0.7071 = 4.24, rounded up to 5 mm and returned as 0.005 m.
    const double millimetres = 3 / std::sin(pi / count);
    return std::ceil(millimetres) / 1000;
}

// Why the circle would stack bolts, empty when its bolts stay apart.
QString BoltSpacingProblem(Integer count, Single startAngle, Single diameter)
{
    // One bolt passes here, so the diameter below is worked out only for two or more, where the
    // sine is not practically zero.
    if (BoltsStayApart(CirclePlaces(BoltCircle(count, startAngle, diameter))))
        return QString();
    return MessageText(Message::kBoltCircleTooSmall)
        .arg(count)
        .arg(MessageNumber(ApartCircleDiameter(count)));
}

// Whether the bolts are already the circle: as many, each within a
// millimetre of its place on it.
bool BoltsFormCircle(const TY_Bolts& bolts, const std::vector<TY_PointUV>& places)
{
    if (bolts.Nodexy.UBound() != Long(places.size()))
        return false;
    for (Integer i = 1; i <= Integer(places.size()); ++i) {
        const TY_PointUV xy = BoltRowOf(bolts, i).xy;
        const TY_PointUV place = places[size_t(i - 1)];
        // Written as a negated "within", so that a distance that is not a number counts as off the
        // circle.
        if (!(std::hypot(xy.u - place.u, xy.v - place.v) <= kOnCircleTolerance))
            return false;
    }
    return true;
}

bool SameValue(Single a, Single b)
{
    // Plain equality is false for two values that are not numbers, yet two empty boxes of the
    // circle dialog must compare as equal.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameCircleValues(const BoltCircleValues& a, const BoltCircleValues& b)
{
    return SameValue(a.count, b.count) && SameValue(a.startAngle, b.startAngle) && SameValue(a.diameter, b.diameter);
}

QString FlangeNodeProblem(Integer number, const TY_PointUV& node)
{
    const QString problem = ValueProblem(fields::kFlangeNodeX, node.u, number);
    return problem.isEmpty() ? ValueProblem(fields::kFlangeNodeY, node.v, number) : problem;
}

// The copy of the flange with the shown node stored, or nothing when it has
// a problem (the user has been told).
std::optional<TY_Flange> FlangeWithShownNode(const std::optional<TY_PointUV>& shown)
{
    TY_Flange flange = Flange();
    const Integer current = flange.CurFlangeNode;
    // With no row shown, or a current number outside the list, the copy is returned unchanged;
    // that is not a refusal, and the caller goes on.
    if (shown && flange.FlangeNodes.InBounds(current)) {
        if (Refused(FlangeNodeProblem(current, *shown)))
            return std::nullopt;
        flange.FlangeNodes(current) = *shown;
    }
    return flange;
}

// The bolt counterpart of FlangeWithShownNode: the typed bolt goes into the copy only, so a later
// failure in the caller drops it together with the rest.
std::optional<TY_Flange> FlangeWithShownBolt(const std::optional<BoltEntry>& shown)
{
    TY_Flange flange = Flange();
    const Integer current = flange.Bolts.CurBolt;
    if (shown && HoldsBolt(flange.Bolts, current)) {
        if (Refused(BoltEntryProblem(current, *shown)))
            return std::nullopt;
        TakeBolt(flange.Bolts, current, *shown);
    }
    return flange;
}

// Stores the cone or the flange, changed on a copy, as one undo step.
void CommitCone(const TY_Cone& changed)
{
    // The commit takes complete rudder data, so everything outside the cone is carried over from
    // the project as it stands now.
    TY_RudderData rudder = Project.RudderData;
    rudder.Coupling.Cone = changed;
    CommitRudderChange(std::move(rudder), kConeLabel);
}

void CommitFlange(const TY_Flange& changed, const QString& label)
{
    TY_RudderData rudder = Project.RudderData;
    rudder.Coupling.Flange = changed;
    CommitRudderChange(std::move(rudder), label);
}

}  // namespace

// ---- Cone coupling

Single ConeDimensionOf(const TY_Cone& cone, ConeDimension which)
{
    return cone.*ConeDimensionField(which);
}

QString ConeDimensionProblem(ConeDimension which, Single value)
{
    // The number indexes the table directly and must lie from 0 to kConeDimensions - 1.
    return ValueProblem(fields::kConeDimensions[size_t(which)], value);
}

bool StoreConeDimension(ConeDimension which, Single value)
{
    // The range test comes first because the problem check would otherwise index the table with
    // the bad number. An invalid number is turned down without a message.
    if (which < 0 || which >= kConeDimensions || Refused(ConeDimensionProblem(which, value)))
        return false;
    TY_Cone changed = Cone();
    changed.*ConeDimensionField(which) = value;
    CommitCone(changed);
    return true;
}

bool StoreConeType(bool hydraulic)
{
    TY_Cone changed = Cone();
    // This one flag decides both things: HasConeKey reads kFalse as a cone with a key, so no
    // separate key flag is set here.
    changed.WithLockKey = hydraulic ? kTrue : kFalse;
    CommitCone(changed);
    return true;
}

bool StoreConeMaterial(Long material)
{
    if (!MaterialExists(fields::kConeMaterial, material))
        return false;
    TY_Cone changed = Cone();
    changed.iMAt = material;
    CommitCone(changed);
    return true;
}

bool StoreKeyMaterial(Long material)
{
    if (!MaterialExists(fields::kConeKeyMaterial, material))
        return false;
    TY_Cone changed = Cone();
    changed.iKeyMat = material;
    CommitCone(changed);
    return true;
}

// ---- Flange

bool StoreFlangeMaterial(Long material)
{
    // The comparison comes before the table check, so choosing the material already held returns
    // quietly, even if the table no longer has that number.
    if (material == Flange().iMat || !MaterialExists(fields::kFlangeMaterial, material))
        return false;
    TY_Flange changed = Flange();
    changed.iMat = material;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreBoltMaterial(Long material)
{
    if (material == Bolts().iMat || !MaterialExists(fields::kBoltMaterial, material))
        return false;
    TY_Flange changed = Flange();
    changed.Bolts.iMat = material;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreFlangeGeometry(bool circular)
{
    TY_Flange changed = Flange();
    changed.IsCircular = circular ? kTrue : kFalse;
    // The nodes go in the same step as the flag, so one undo restores both. Switching back to a
    // contour flange starts with an empty list.
    if (circular)
        changed.FlangeNodes.Erase();
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreFlangeLockKey(bool withLockKey)
{
    TY_Flange changed = Flange();
    changed.WithLockKey = withLockKey ? kTrue : kFalse;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreFlangeWelded(bool welded)
{
    TY_Flange changed = Flange();
    changed.Welded = welded ? kTrue : kFalse;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreFlangeDiameter(Single diameter)
{
    if (Refused(ValueProblem(fields::kFlangeDiameter, diameter)))
        return false;
    TY_Flange changed = Flange();
    changed.FlangeDia = diameter;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

// ---- Flange contour nodes

bool StoreFlangeNode(Integer number, const TY_PointUV& node)
{
    // A number outside the list ends the test before the values are checked, so it gives no
    // message.
    if (!Flange().FlangeNodes.InBounds(number) || Refused(FlangeNodeProblem(number, node)))
        return false;
    TY_Flange changed = Flange();
    changed.FlangeNodes(number) = node;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool InsertFlangeNode(const std::optional<TY_PointUV>& shown)
{
    if (Flange().IsCircular)
        return false;
    std::optional<TY_Flange> flange = FlangeWithShownNode(shown);
    if (!flange)
        return false;
    // Must follow the storing of the shown node, which goes to the node current on the form.
    // Moving the current number to the last node first would aim the typed values at the wrong
    // node.
    flange->CurFlangeNode = Integer(ElementToCopy(flange->CurFlangeNode, flange->FlangeNodes.UBound()));
    if (!AddFlangeNode(*flange))
        return false;
    CommitFlange(*flange, kNodesLabel);
    return true;
}

bool DeleteCurrentFlangeNode(const std::optional<TY_PointUV>& shown)
{
    if (Flange().IsCircular || !Flange().FlangeNodes.InBounds(Flange().CurFlangeNode))
        return false;
    std::optional<TY_Flange> flange = FlangeWithShownNode(shown);
    // A refused row leaves no copy, and the test stops there before anything is deleted.
    if (!flange || !DeleteFlangeNode(*flange))
        return false;
    CommitFlange(*flange, kNodesLabel);
    return true;
}

void SetCurrentFlangeNode(Integer node)
{
    // Selection is no edit, so it is set in the live project and records no undo step.
    Flange().CurFlangeNode = node;
}

// ---- Bolts

BoltEntry BoltEntryOf(const TY_Bolts& bolts, Integer number)
{
    // A number outside the arrays reads as a bolt entered by x, y at (0, 0), so callers that need
    // a real bolt test HoldsBolt first.
    const bool polar = bolts.PolarCoordinates.InBounds(number) && bolts.PolarCoordinates(number) != 0;
    if (polar)
        return {true, bolts.NodeRT.InBounds(number) ? bolts.NodeRT(number) : TY_PointUV{}};
    return {false, bolts.Nodexy.InBounds(number) ? bolts.Nodexy(number) : TY_PointUV{}};
}

BoltRow BoltRowOf(const TY_Bolts& bolts, Integer number)
{
    // Works the other form out from the entered one instead of reading its array, because TakeBolt
    // leaves that array to the derived data and it may lag behind.
    const BoltEntry entry = BoltEntryOf(bolts, number);
    if (entry.polar)
        return {true, BoltXY(entry.point), entry.point};
    return {false, entry.point, BoltRT(entry.point)};
}

QString BoltEntryProblem(Integer number, const BoltEntry& entry)
{
    // The point's u is a radius or an x and its v an angle or a y, so the flag must pick the
    // matching pair of fields.
    const ValueField& first = entry.polar ? fields::kBoltRadius : fields::kBoltX;
    const ValueField& second = entry.polar ? fields::kBoltAngle : fields::kBoltY;
    const QString problem = ValueProblem(first, entry.point.u, number);
    return problem.isEmpty() ? ValueProblem(second, entry.point.v, number) : problem;
}

bool StoreBolt(Integer number, const BoltEntry& entry)
{
    if (!HoldsBolt(Bolts(), number) || Refused(BoltEntryProblem(number, entry)))
        return false;
    const BoltEntry before = BoltEntryOf(Bolts(), number);
    // An unchanged entry stops here, before the flag below is cleared; merely leaving a row does
    // not end a generated circle.
    if (before.polar == entry.polar && before.point == entry.point)
        return false;
    TY_Flange changed = Flange();
    TakeBolt(changed.Bolts, number, entry);
    changed.Bolts.BoltsByCount = kFalse;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreBoltForm(Integer number, bool polar)
{
    if (!HoldsBolt(Bolts(), number) || BoltEntryOf(Bolts(), number).polar == polar)
        return false;
    // Both forms are taken from the project before the copy is changed. BoltsByCount is left alone
    // because the bolt keeps its place.
    const BoltRow row = BoltRowOf(Bolts(), number);
    TY_Flange changed = Flange();
    TakeBolt(changed.Bolts, number, {polar, polar ? row.rt : row.xy});
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool StoreBoltDiameter(Single diameter)
{
    if (Refused(ValueProblem(fields::kBoltDiameter, diameter)))
        return false;
    TY_Flange changed = Flange();
    changed.Bolts.DiaB = diameter;
    CommitFlange(changed, kFlangeLabel);
    return true;
}

bool InsertBolt(const std::optional<BoltEntry>& shown)
{
    std::optional<TY_Flange> flange = FlangeWithShownBolt(shown);
    if (!flange)
        return false;
    TY_Bolts& bolts = flange->Bolts;
    bolts.CurBolt = Integer(ElementToCopy(bolts.CurBolt, bolts.Nodexy.UBound()));
    if (!AddBolt(*flange))
        return false;
    // Cleared on the copy only after the bolt was added, since the bolts no longer match the count
    // and pitch they were generated from.
    bolts.BoltsByCount = kFalse;
    CommitFlange(*flange, kBoltsLabel);
    return true;
}

bool DeleteCurrentBolt(const std::optional<BoltEntry>& shown)
{
    if (!HoldsBolt(Bolts(), Bolts().CurBolt))
        return false;
    std::optional<TY_Flange> flange = FlangeWithShownBolt(shown);
    if (!flange || !DeleteBolt(*flange))
        return false;
    flange->Bolts.BoltsByCount = kFalse;
    CommitFlange(*flange, kBoltsLabel);
    return true;
}

void SetCurrentBolt(Integer bolt)
{
    Bolts().CurBolt = bolt;
}

// ---- Circle of bolts

BoltCircleValues BoltCircleValuesOf(const TY_Bolts& bolts)
{
    BoltCircleValues values;
    const Integer count = Integer(bolts.Nodexy.UBound());
    if (count < 1)
        return values;
    values.count = Single(count);
    std::vector<Single> radii;
    for (Integer i = 1; i <= count; ++i) {
        const TY_PointUV xy = BoltRowOf(bolts, i).xy;
        // The distance of the x, y point, so bolts of either form compare alike and a radius
        // entered as negative counts as positive.
        radii.push_back(std::hypot(xy.u, xy.v));
    }
    // The mean radius stands for the circle. Radii of 0.250, 0.250, 0.250 and 0.254 m give 0.251;
    // the last is 0.003 off, more than the tolerance, so just the count is returned.
    const Single radius = std::accumulate(radii.begin(), radii.end(), 0.0f) / Single(count);
    const auto offCircle = [radius](Single r) { return !(std::fabs(r - radius) <= kOnCircleTolerance); };
    // Bolts at the axis itself lie on no circle.
    if (!(radius > kOnCircleTolerance) || std::any_of(radii.begin(), radii.end(), offCircle))
        return values;
    const BoltRow first = BoltRowOf(bolts, 1);
    // A radius read as negative puts the bolt across the axis.
    values.startAngle = first.rt.u >= 0 ? first.rt.v : BoltRT(first.xy).v;
    values.diameter = 2 * radius;
    return values;
}

QString BoltCircleValueProblem(const ValueField& field, Single value)
{
    // A fraction of a bolt is a slip of the keyboard, not a count to round.
    return ValueProblem(field, value);
}

QString BoltCircleProblem(const BoltCircleValues& values)
{
    // Reports the first problem found. The spacing check has to be last: it converts the count to
    // an integer and builds the circle, which needs three values already known to be valid.
    QString problem = BoltCircleValueProblem(fields::kCircleBoltCount, values.count);
    if (problem.isEmpty())
        problem = BoltCircleValueProblem(fields::kCircleStartAngle, values.startAngle);
    if (problem.isEmpty())
        problem = BoltCircleValueProblem(fields::kCircleDiameter, values.diameter);
    if (problem.isEmpty())
        problem = BoltSpacingProblem(Integer(values.count), values.startAngle, values.diameter);
    return problem;
}

std::vector<TY_PointUV> BoltCircle(Integer count, Single startAngle, Single diameter)
{
    std::vector<TY_PointUV> circle;
    // Also keeps the pitch below from dividing by zero.
    if (count <= 0)
        return circle;
    // Six bolts from 30 degrees have a pitch of 60 and lie at 30, 90, 150, 210, 270 and 330. Four
    // bolts from 350 run on to 440, 530 and 620.
    const Single pitch = 360.0f / Single(count);
    Single angle = startAngle;
    for (Integer i = 1; i <= count; ++i) {
        circle.push_back({diameter / 2, angle});
        angle += pitch;
    }
    return circle;
}

bool GenerateBoltCircle(const BoltCircleValues& values)
{
    if (Refused(BoltCircleProblem(values)))
        return false;
    const Integer count = Integer(values.count);
    const std::vector<TY_PointUV> circle = BoltCircle(count, values.startAngle, values.diameter);
    // The circle the dialog opened on, where the bolts already lie: made
    // again, it would only move them in their last digits.
    if (SameCircleValues(values, BoltCircleValuesOf(Bolts())) && BoltsFormCircle(Bolts(), CirclePlaces(circle)))
        return true;
    TY_Flange changed = Flange();
    TY_Bolts& bolts = changed.Bolts;
    bolts.PolarCoordinates.Erase();
    bolts.Nodexy.Erase();
    bolts.NodeRT.Erase();
    // The three arrays get the same bounds, 1 to count, before TakeBolt writes into them;
    // HoldsBolt relies on their agreement.
    bolts.PolarCoordinates.ReDim(1, count);
    bolts.Nodexy.ReDim(1, count);
    bolts.NodeRT.ReDim(1, count);
    for (Integer i = 1; i <= count; ++i)
        TakeBolt(bolts, i, {true, circle[size_t(i - 1)]});
    // With none current, a following insert copies the last bolt of the circle.
    bolts.CurBolt = 0;
    bolts.BoltsByCount = kTrue;
    bolts.BoltsNb = count;
    bolts.StartAngle = values.startAngle;
    bolts.ArrangementDia = values.diameter;
    CommitFlange(changed, kFlangeLabel);
    return true;
}
