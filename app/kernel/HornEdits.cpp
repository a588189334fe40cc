/*
 * Reads and changes the project's rudder horn, its current section and that section's node and web
 * rows. A store checks its input against the live horn, writes it into a copy and hands the copy
 * to CommitHorn, so a refusal leaves the project untouched. Whether the current section is
 * horizontal or vertical decides which record, fields and messages are used, and a vertical
 * section keeps its two curves where a horizontal one keeps nodes and webs. Inserting and deleting
 * rows share one template, which stores the row on screen before it changes the list. Moving the
 * current row is the exception to the copying: it writes straight into the project.
 */
#include "HornEdits.h"

#include "HornSectionList.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/TypedTexts.h"
#include "core/MessageTexts.h"
#include "kernel/HornSections.h"
#include "kernel/ListElements.h"
#include "kernel/SectionLinks.h"
#include "kernel/ProjectCommit.h"

#include <cmath>

namespace {

// Texts of the undo steps. Node values and changes of the node list have separate labels, while
// web values and changes of the web list share kHornWebLabel.
const QString kHornDataLabel = QStringLiteral("Horn data changes");
const QString kHornNodeLabel = QStringLiteral("Node section data changes");
const QString kNodeListLabel = QStringLiteral("Node section data changed");
const QString kHornWebLabel = QStringLiteral("Web section data changed");

// Maps a number to its member in the horn, so that HornNumberOf and StoreHornNumber read and write
// through the same table. The last return serves a value outside the enumeration.
Single TY_HornData::*HornNumberField(HornNumber number)
{
    switch (number) {
    case HornNumber::LowerBearing: return &TY_HornData::ZMidHornLow;
    case HornNumber::UpperBearing: return &TY_HornData::ZMidHornUp;
    case HornNumber::d: return &TY_HornData::d;
    case HornNumber::e: return &TY_HornData::e;
    }
    return &TY_HornData::d;
}

// True for a current section of either kind; the section stores test it so that nothing is
// committed without one.
bool HasCurrentSection(const TY_HornData& horn)
{
    return CurrentHornSectionH(horn) || CurrentHornSectionV(horn);
}

// Stores the horn, changed on a copy, as one undo step; the shapes of its
// sections and the horn values linked to them follow it in that step.
void CommitHorn(TY_HornData changed, const QString& label)
{
    // The commit takes a whole rudder, so the horn is replaced in a copy of the current one and
    // the other rudder data goes along unchanged.
    TY_RudderData rudder = Project.RudderData;
    rudder.Horn = std::move(changed);
    CommitRudderChange(std::move(rudder), label);
}

// Takes the kind from the section list's entry rather than from the section record. Without an
// entry the answer is false, so callers then pick the field descriptions of a vertical section.
bool IsHorizontalCurrent(const TY_HornData& horn)
{
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(horn);
    return entry && entry->IsHorizontal != kFalse;
}

// The current section's number in the horn's section list, as the form's
// list and the messages number it ("horizontal horn section S 4").
Integer SectionNumber(const TY_HornData& horn)
{
    // The position counts only when the list has a current entry; otherwise messages get 0.
    return CurrentHornSectionEntry(horn) ? CurrentHornSectionPosition(horn) : Integer(0);
}

// Writes row k without checking it against the node list: callers must have passed NodeAccepted,
// which keeps k within 1 to the node count. A thickness given for a vertical section is dropped,
// as its points have none.
void WriteHornNode(TY_HornData& horn, Integer k, const HornNodeValues& values)
{
    if (TY_HornSectionH* section = CurrentHornSectionH(horn)) {
        section->Nodes(k) = {values.X, values.Y};
        // Thicknesses are numbered by segment, and the segment ending at node k is k - 1: node 3
        // writes Thick(2). The first node ends no segment, so the bounds test lets its thickness
        // go unwritten when there is no such entry.
        if (section->Thick.InBounds(k - 1))
            section->Thick(k - 1) = values.Thick;
    } else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn)) {
        vertical->Nodes(k) = {values.X, values.Y};
    }
}

// Writes row k unchecked, relying on WebAccepted for the range. For a vertical section X and Y
// become the two coordinates of an internal curve point.
void WriteHornWeb(TY_HornData& horn, Integer k, const HornWebValues& values)
{
    if (TY_HornSectionH* section = CurrentHornSectionH(horn)) {
        section->WebPos(k) = values.X;
        // Positions and thicknesses are two arrays with the same index k, unlike the nodes; the
        // test covers a thickness array shorter than the positions.
        if (section->WebThick.InBounds(k))
            section->WebThick(k) = values.Y;
    } else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn)) {
        vertical->Webs(k) = {values.X, values.Y};
    }
}

// The range is tested first, so a row that does not exist is turned down silently and an error
// line appears only for bad values in an existing row.
bool NodeAccepted(const TY_HornData& horn, Integer k, const HornNodeValues& values)
{
    return k >= 1 && k <= HornNodeCount(horn) && !RefuseRow(HornNodeProblem(horn, values, k));
}

// Same order as NodeAccepted: a missing row gives false without an error line.
bool WebAccepted(const TY_HornData& horn, Integer k, const HornWebValues& values)
{
    return k >= 1 && k <= HornWebCount(horn) && !RefuseRow(HornWebProblem(horn, values, k));
}

// The current row of the table may take the values shown: refused with the
// beep and its error line when they have a problem.
bool ShownAccepted(const TY_HornData& horn, const HornNodeValues& shown)
{
    // With no current row the number is 0, which NodeAccepted turns down. A caller may therefore
    // pass a shown row only while a row is current.
    return NodeAccepted(horn, HornNodeCurrent(horn), shown);
}

// The overloads for nodes and webs let ChangeHornRows pick the right check from the type of the
// row.
bool ShownAccepted(const TY_HornData& horn, const HornWebValues& shown)
{
    return WebAccepted(horn, HornWebCurrent(horn), shown);
}

void WriteShown(TY_HornData& horn, const HornNodeValues& shown)
{
    WriteHornNode(horn, HornNodeCurrent(horn), shown);
}

void WriteShown(TY_HornData& horn, const HornWebValues& shown)
{
    WriteHornWeb(horn, HornWebCurrent(horn), shown);
}

// One change of the current horizontal section's nodes or webs: the row
// shown stored first and the list changed, as one undo step recorded
// before both; a refused row or a list that cannot change records nothing.
template <class Values>
bool ChangeHornRows(const std::optional<Values>& shown, bool (*change)(TY_HornSectionH&), const QString& label)
{
    // Refers to the live horn, which is only read here; the row and the list change go into the
    // copy below.
    const TY_HornData& horn = ProjectHorn();
    if (!CurrentHornSectionH(horn) || (shown && !ShownAccepted(horn, *shown)))
        return false;
    TY_HornData changed = horn;
    // The shown row must be written before the list changes, because an insertion copies the
    // current row: if 1.5 has been typed over a stored 1.2, the new row starts at 1.5 as well.
    if (shown)
        WriteShown(changed, *shown);
    // A list that cannot change drops the copy, and with it the shown row just written, so neither
    // half of the step reaches the project.
    if (!change(*CurrentHornSectionH(changed)))
        return false;
    CommitHorn(changed, label);
    return true;
}

// An insertion with no current row copies the last one, so that a list
// with rows never starts again from one.
bool AddNodeAfterCurrent(TY_HornSectionH& section)
{
    // With four nodes and none current, node 4 becomes current and is the one copied. The section
    // belongs to the copied horn, so an insertion that fails leaves the project's current node as
    // it was.
    if (section.CurNode == 0)
        section.CurNode = Integer(section.Nodes.UBound());
    return AddHornSectionNode(section);
}

bool AddWebAfterCurrent(TY_HornSectionH& section)
{
    if (section.CurWeb == 0)
        section.CurWeb = Integer(section.WebPos.UBound());
    return AddHornSectionWeb(section);
}

}  // namespace

// ---- The horn's general data

Single HornNumberOf(const TY_HornData& horn, HornNumber number)
{
    return horn.*HornNumberField(number);
}

bool ShowsUpperHornBearing(Long rudderType)
{
    return codes::RudderTypeHasUpperHornBearing(rudderType);
}

// Overload of the one-argument function above, which gives the member; this one gives the
// description used for checking. Only the lower bearing's description depends on the rudder type.
const ValueField& HornNumberField(HornNumber number, Long rudderType)
{
    switch (number) {
    case HornNumber::LowerBearing: return HornLowerBearingField(rudderType);
    case HornNumber::UpperBearing: return fields::kHornUpperBearing;
    case HornNumber::d: return fields::kHornD;
    case HornNumber::e: return fields::kHornE;
    }
    return fields::kHornD;
}

// Checks against the project's own rudder type, so the range for the lower bearing follows the
// type stored at the time of the call.
QString HornNumberProblem(HornNumber number, Single value)
{
    return FieldProblem(HornNumberField(number, Project.RudderData.eRudderType), value, Project.ShipData);
}

bool StoreHornNumber(HornNumber number, Single value)
{
    // A rudder type whose horn has no upper bearing of its own is turned down without a message.
    if (number == HornNumber::UpperBearing && !HasOwnUpperHornBearing(Project.RudderData.eRudderType))
        return false;
    // Equality comes before the check, so leaving a field unchanged never brings up a message,
    // even if the held value lies outside the range. With d held as 0.8, 0.8 ends here silently
    // and 0.9 goes on to the range check.
    if (value == HornNumberOf(ProjectHorn(), number) || Refused(HornNumberProblem(number, value)))
        return false;
    TY_HornData changed = ProjectHorn();
    changed.*HornNumberField(number) = value;
    CommitHorn(changed, kHornDataLabel);
    return true;
}

// ---- The current section's own fields

QString HornSectionNameOf(const TY_HornData& horn)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return RecordText(section->Name);
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return RecordText(section->Name);
    return QString();
}

Long HornSectionMaterialOf(const TY_HornData& horn)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return section->iMat;
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return section->iMat;
    return 0;
}

// A vertical section has no X origin and reads as 0 for it.
Single HornSectionNumberOf(const TY_HornData& horn, HornSectionNumber number)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return number == HornSectionNumber::Location ? section->ZLoc : section->XOrigin;
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return number == HornSectionNumber::Location ? section->ZLoc : 0;
    return 0;
}

// The X origin's description is returned whatever the section's kind; StoreHornSectionNumber keeps
// that value out of vertical sections. For a location, the range depends on the rudder type only
// when the section is horizontal.
const ValueField& HornSectionNumberField(const TY_HornData& horn, HornSectionNumber number)
{
    if (number == HornSectionNumber::XOrigin)
        return fields::kHornXOrigin;
    return IsHorizontalCurrent(horn) ? HornHorizontalLocationField(Project.RudderData.eRudderType)
                                     : fields::kHornVerticalLocation;
}

// The section's list position is passed along for the message.
QString HornSectionNumberProblem(HornSectionNumber number, Single value)
{
    const TY_HornData& horn = ProjectHorn();
    return FieldProblem(HornSectionNumberField(horn, number), value, Project.ShipData, SectionNumber(horn));
}

QString HornSectionMaterialProblem(Long material)
{
    const TY_HornData& horn = ProjectHorn();
    const ValueField& field =
        IsHorizontalCurrent(horn) ? fields::kHornHorizontalMaterial : fields::kHornVerticalMaterial;
    return ChoiceProblem(field, material, Project.ShipData, SectionNumber(horn));
}

QString HornSectionNameProblem(const QString& name)
{
    return TypedTextProblem(MessageText(Message::kHornSectionNameWords), name);
}

// The name is trimmed before it is compared: " Root " typed over "Root" stores nothing. A blank
// name in the section at position 4 becomes "Section nb. 4".
bool StoreHornSectionName(const QString& name)
{
    const TY_HornData& horn = ProjectHorn();
    const QString trimmed = StoredText(name);
    const QString stored =
        trimmed.isEmpty() ? QStringLiteral("Section nb. %1").arg(CurrentHornSectionPosition(horn)) : trimmed;
    // The default name above may have been built without a current section; this test comes before
    // its first use. The character check runs on the name as typed, before trimming.
    if (!HasCurrentSection(horn) || stored == HornSectionNameOf(horn) || Refused(HornSectionNameProblem(name)))
        return false;
    TY_HornData changed = horn;
    if (TY_HornSectionH* section = CurrentHornSectionH(changed))
        SetText(section->Name, stored.toStdU16String());
    else if (TY_HornSectionV* vertical = CurrentHornSectionV(changed))
        SetText(vertical->Name, stored.toStdU16String());
    CommitHorn(changed, kHornSectionLabel);
    return true;
}

bool StoreHornSectionMaterial(Long material)
{
    const TY_HornData& horn = ProjectHorn();
    // A material number equal to the held one ends here without a message, even if the project has
    // no such material.
    if (!HasCurrentSection(horn) || material == HornSectionMaterialOf(horn) ||
        Refused(HornSectionMaterialProblem(material)))
        return false;
    TY_HornData changed = horn;
    if (TY_HornSectionH* section = CurrentHornSectionH(changed))
        section->iMat = material;
    else if (TY_HornSectionV* vertical = CurrentHornSectionV(changed))
        vertical->iMat = material;
    CommitHorn(changed, kHornSectionLabel);
    return true;
}

bool StoreHornSectionNumber(HornSectionNumber number, Single value)
{
    const TY_HornData& horn = ProjectHorn();
    const bool horizontal = CurrentHornSectionH(horn) != nullptr;
    // The X origin must be stopped here for a vertical section: the vertical branch below writes
    // ZLoc without looking at which number is meant, so an X origin would overwrite the location.
    if (!HasCurrentSection(horn) || (number == HornSectionNumber::XOrigin && !horizontal) ||
        value == HornSectionNumberOf(horn, number) || Refused(HornSectionNumberProblem(number, value)))
        return false;
    TY_HornData changed = horn;
    if (TY_HornSectionH* section = CurrentHornSectionH(changed))
        (number == HornSectionNumber::Location ? section->ZLoc : section->XOrigin) = value;
    else if (TY_HornSectionV* vertical = CurrentHornSectionV(changed))
        vertical->ZLoc = value;
    CommitHorn(changed, kHornSectionLabel);
    return true;
}

// ---- The node and web tables

Integer HornNodeCount(const TY_HornData& horn)
{
    // Rows are numbered from 1, so the array's upper bound is the count.
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return Integer(section->Nodes.UBound());
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return Integer(section->Nodes.UBound());
    return 0;
}

Integer HornNodeCurrent(const TY_HornData& horn)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return section->CurNode;
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return section->CurNode;
    return 0;
}

// A horizontal section's webs are counted by their positions; the thickness array has no say in
// it.
Integer HornWebCount(const TY_HornData& horn)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return Integer(section->WebPos.UBound());
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return Integer(section->Webs.UBound());
    return 0;
}

Integer HornWebCurrent(const TY_HornData& horn)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return section->CurWeb;
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return section->CurWeb;
    return 0;
}

HornNodeValues HornNodeValuesOf(const TY_HornData& horn, Integer k)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn)) {
        // A node's thickness comes from the segment ending there, so node 3 reads Thick(2); where
        // that entry is missing, the row shows 0.
        if (section->Nodes.InBounds(k))
            return {section->Nodes(k).u, section->Nodes(k).v, section->Thick.ValueOr(k - 1, 0)};
    } else if (const TY_HornSectionV* vertical = CurrentHornSectionV(horn)) {
        if (vertical->Nodes.InBounds(k))
            return {vertical->Nodes(k).u, vertical->Nodes(k).v, 0};
    }
    return {};
}

HornWebValues HornWebValuesOf(const TY_HornData& horn, Integer k)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn)) {
        // The position decides whether the row exists; a missing thickness reads as 0.
        if (section->WebPos.InBounds(k))
            return {section->WebPos(k), section->WebThick.ValueOr(k, 0)};
    } else if (const TY_HornSectionV* vertical = CurrentHornSectionV(horn)) {
        if (vertical->Webs.InBounds(k))
            return {vertical->Webs(k).u, vertical->Webs(k).v};
    }
    return {};
}

QString HornNodeProblem(const TY_HornData& horn, const HornNodeValues& values, Integer node)
{
    const bool horizontal = IsHorizontalCurrent(horn);
    const ValueField& x = horizontal ? fields::kHornNodeX : fields::kHornExternalY;
    const ValueField& y = horizontal ? fields::kHornNodeY : fields::kHornExternalZ;
    const TY_ShipData& ship = Project.ShipData;
    const Integer number = SectionNumber(horn);
    // Both coordinates share one message naming the node and the section, so it does not tell
    // which of the two is wrong. The thickness is not looked at until both are accepted.
    if (!FieldTakes(x, values.X, ship) || !FieldTakes(y, values.Y, ship))
        return MessageText(Message::kHornNodeMistyped)
            .arg(MessageText(horizontal ? Message::kHornNode : Message::kHornExternalNode))
            .arg(node)
            .arg(MessageText(horizontal ? Message::kHornHorizontal : Message::kHornVertical))
            .arg(number);
    // The first node ends no segment, so whatever thickness its row holds is accepted unchecked.
    if (horizontal && node > 1)
        return FieldProblem(fields::kHornNodeThickness, values.Thick, ship, node, number);
    return QString();
}

// Reports one problem at a time: the second value's problem shows only once the first value is in
// range.
QString HornWebProblem(const TY_HornData& horn, const HornWebValues& values, Integer web)
{
    const bool horizontal = IsHorizontalCurrent(horn);
    const ValueField& x = horizontal ? fields::kHornWebX : fields::kHornInternalY;
    const ValueField& y = horizontal ? fields::kHornWebThickness : fields::kHornInternalZ;
    const TY_ShipData& ship = Project.ShipData;
    const Integer number = SectionNumber(horn);
    const QString problem = FieldProblem(x, values.X, ship, web, number);
    return problem.isEmpty() ? FieldProblem(y, values.Y, ship, web, number) : problem;
}

// Unlike the single-field stores, this does not compare with the held values, so an unchanged row
// is committed too.
bool StoreHornNodeValues(Integer k, const HornNodeValues& values)
{
    const TY_HornData& horn = ProjectHorn();
    if (!NodeAccepted(horn, k, values))
        return false;
    TY_HornData changed = horn;
    WriteHornNode(changed, k, values);
    CommitHorn(changed, kHornNodeLabel);
    return true;
}

// Goes through the same steps as the node store, also without comparing with the held values.
bool StoreHornWebValues(Integer k, const HornWebValues& values)
{
    const TY_HornData& horn = ProjectHorn();
    if (!WebAccepted(horn, k, values))
        return false;
    TY_HornData changed = horn;
    WriteHornWeb(changed, k, values);
    CommitHorn(changed, kHornWebLabel);
    return true;
}

bool AddHornNode(const std::optional<HornNodeValues>& shown)
{
    return ChangeHornRows(shown, AddNodeAfterCurrent, kNodeListLabel);
}

bool DeleteHornNode(const std::optional<HornNodeValues>& shown)
{
    const TY_HornSectionH* section = CurrentHornSectionH(ProjectHorn());
    // Tested before the shown row, so a delete without a current node ends silently instead of
    // reporting problems in that row.
    return section && section->Nodes.InBounds(section->CurNode)
           && ChangeHornRows(shown, DeleteHornSectionNode, kNodeListLabel);
}

bool AddHornWeb(const std::optional<HornWebValues>& shown)
{
    return ChangeHornRows(shown, AddWebAfterCurrent, kHornWebLabel);
}

bool DeleteHornWeb(const std::optional<HornWebValues>& shown)
{
    const TY_HornSectionH* section = CurrentHornSectionH(ProjectHorn());
    // The current web is looked up among the positions, the array that also gives the web count.
    return section && section->WebPos.InBounds(section->CurWeb)
        && ChangeHornRows(shown, DeleteHornSectionWeb, kHornWebLabel);
}

void MakeHornNodeCurrent(Integer k)
{
    // Writes to the live horn rather than a copy, since nothing is committed. 0 is let through to
    // clear the current row; other numbers must lie within the node count.
    TY_HornData& horn = ProjectHorn();
    if (k != 0 && (k < 1 || k > HornNodeCount(horn)))
        return;
    if (TY_HornSectionH* section = CurrentHornSectionH(horn))
        section->CurNode = k;
    else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn))
        vertical->CurNode = k;
}

void MakeHornWebCurrent(Integer k)
{
    // Applies the same rule to the webs, or to the internal curve points of a vertical section;
    // without a current section, 0 passes the test but changes nothing.
    TY_HornData& horn = ProjectHorn();
    if (k != 0 && (k < 1 || k > HornWebCount(horn)))
        return;
    if (TY_HornSectionH* section = CurrentHornSectionH(horn))
        section->CurWeb = k;
    else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn))
        vertical->CurWeb = k;
}
