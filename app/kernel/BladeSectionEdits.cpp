/*
 * Edits the horizontal sections of the project's blade: adding, copying and deleting them, and
 * changing their name, location, level, nodes and webs. An edit finds the current section, tests
 * the entered values, changes a copy and commits the whole rudder record, so the project is
 * untouched when a value is refused. Moving the selection is the exception: it writes straight
 * into the project without a commit. Adding or deleting a node or web can first store the row
 * shown, and both changes then share one commit.
 */
#include "BladeSectionEdits.h"

#include "SectionLinks.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/TypedTexts.h"
#include "core/ValueBounds.h"
#include "core/MessageTexts.h"
#include "kernel/ListElements.h"
#include "kernel/SectionProperties.h"
#include "kernel/ProjectCommit.h"

#include <cmath>

namespace {

const QString kSectionLabel = QStringLiteral("Section data changes");
const QString kNodeLabel = QStringLiteral("Node section data changes");
const QString kWebLabel = QStringLiteral("Web section data changes");
// Serves as the name of a new section and as the stored name when the user leaves the name blank.
const QString kUnnamed = QStringLiteral("To be entered");

// This is the live record, not a copy: edits read through it, and only the selection functions
// write through it.
TY_Blade& ProjectBlade()
{
    return Project.RudderData.Blade;
}

void SetName(TY_BladeSection& section, const QString& name)
{
    SetText(section.Name, name.toStdU16String());
}

// Stores the rudder data, changed on a copy, as one undo step.
void CommitBladeSectionRudder(const TY_RudderData& changed)
{
    CommitRudderChange(changed, kSectionLabel);
}

// Stores the current section, changed on a copy, as one undo step; its
// shape and the values linked to it follow it in that step.
void CommitSection(TY_BladeSection changed, const QString& label)
{
    // The copied record's own CurSection picks the slot to overwrite. A section must exist, since
    // the pointer is dereferenced unchecked; callers make sure of it by finding the current
    // section first.
    TY_RudderData rudder = Project.RudderData;
    *CurrentBladeSection(rudder.Blade) = std::move(changed);
    CommitRudderChange(std::move(rudder), label);
}



Integer CurrentNumber()
{
    return CurrentBladeSectionNumber(ProjectBlade());
}

// Thickness and symmetry sit one index below their node: node 3 writes Nodes(3), Thick(2) and
// Sym(2). Where k - 1 is outside those arrays, only the coordinates are stored. The node index
// itself is not tested here, so callers check it beforehand.
void WriteSectionNode(TY_BladeSection& section, Integer k, const SectionNodeValues& values)
{
    section.Nodes(k) = {values.X, values.Y};
    if (section.Thick.InBounds(k - 1))
        section.Thick(k - 1) = values.Thick;
    if (section.Sym.InBounds(k - 1))
        section.Sym(k - 1) = ToBoolean(values.Sym != kFalse);
}

// Unlike the node data, the three web arrays share the index k. WebPos(k) is written unchecked, so
// the caller must know that the web exists.
void WriteSectionWeb(TY_BladeSection& section, Integer k, const SectionWebValues& values)
{
    section.WebPos(k) = values.X;
    if (section.WebThick.InBounds(k))
        section.WebThick(k) = values.Thick;
    if (section.WebHole.InBounds(k))
        section.WebHole(k) = values.Hole;
}

// The current node (web) may take the row shown: refused with the beep and
// its error line when it has a problem.
bool RowAccepted(const TY_BladeSection& section, const SectionNodeValues& shown)
{
    // The bounds test comes first, so a section without a current node returns false with no
    // message.
    return section.Nodes.InBounds(section.CurNode)
           && !RefuseRow(SectionNodeProblem(shown, section.CurNode, CurrentNumber()));
}

bool RowAccepted(const TY_BladeSection& section, const SectionWebValues& shown)
{
    return section.WebPos.InBounds(section.CurWeb)
           && !RefuseRow(SectionWebProblem(shown, section.CurWeb, CurrentNumber()));
}

void WriteCurrentRow(TY_BladeSection& section, const SectionNodeValues& shown)
{
    WriteSectionNode(section, section.CurNode, shown);
}

void WriteCurrentRow(TY_BladeSection& section, const SectionWebValues& shown)
{
    WriteSectionWeb(section, section.CurWeb, shown);
}

// One change of the current section's nodes or webs: the row shown stored
// first and the list changed, as one undo step recorded before both; a
// refused row or a list that cannot change records nothing.
template <class Values>
bool ChangeSectionRows(const std::optional<Values>& shown, bool (*change)(TY_BladeSection&), const QString& label)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    // A row can only be passed along when a current node or web exists to receive it; with an
    // empty list, shown has to be empty for the first one to be added.
    if (!section || (shown && !RowAccepted(*section, *shown)))
        return false;
    TY_BladeSection changed = *section;
    // The row goes in before the list changes, because the change may shift the elements or move
    // the current index it is written to.
    if (shown)
        WriteCurrentRow(changed, *shown);
    // A failed change drops the copy, and the row just written into it goes too.
    if (!change(changed))
        return false;
    CommitSection(changed, label);
    return true;
}

}  // namespace

// ---- The section list

Integer CurrentBladeSectionNumber(const TY_Blade& blade)
{
    const Integer count = Integer(blade.Sections.UBound());
    if (count == 0)
        return 0;
    // A CurSection out of range falls back to the first section: with 3 sections, a value of 0 or
    // 5 gives 1. The stored field is left as it is.
    return blade.CurSection >= 1 && blade.CurSection <= count ? blade.CurSection : Integer(1);
}

// Points into the blade's own array, so it must not be kept across a resize or replacement of the
// sections; null when there are none.
TY_BladeSection* CurrentBladeSection(TY_Blade& blade)
{
    const Integer i = CurrentBladeSectionNumber(blade);
    return i > 0 ? &blade.Sections(i) : nullptr;
}

const TY_BladeSection* CurrentBladeSection(const TY_Blade& blade)
{
    const Integer i = CurrentBladeSectionNumber(blade);
    return i > 0 ? &blade.Sections(i) : nullptr;
}

// Changes the project directly, with no commit; a number outside the list leaves the selection
// alone.
void MakeBladeSectionCurrent(Integer i)
{
    TY_Blade& blade = ProjectBlade();
    if (blade.Sections.InBounds(i))
        blade.CurSection = i;
}

void AddBladeSection()
{
    TY_RudderData rudder = Project.RudderData;
    TY_Blade& blade = rudder.Blade;
    const Integer added = Integer(blade.Sections.UBound() + 1);
    blade.Sections.ReDimPreserve(added);
    TY_BladeSection& section = blade.Sections(added);
    SetName(section, kUnnamed);
    section.Loc = kOtherSection;
    // The selection is set in the same copy as the new section, so one commit carries both.
    blade.CurSection = added;
    CommitBladeSectionRudder(rudder);
}

bool CopyBladeSection()
{
    TY_RudderData rudder = Project.RudderData;
    TY_Blade& blade = rudder.Blade;
    const Integer source = CurrentBladeSectionNumber(blade);
    if (source == 0)
        return false;
    // Taken by value before the list grows, so resizing the array cannot affect what is copied.
    const TY_BladeSection original = blade.Sections(source);
    TY_BladeSection copy;
    SetName(copy, QStringLiteral("Copy of '") + RecordText(original.Name) + QStringLiteral("'"));
    // Just the entered data are taken over. The remaining fields, such as CurNode and CurWeb, keep
    // the values of a new record.
    copy.Loc = original.Loc;
    copy.z = original.z;
    copy.Nodes = original.Nodes;
    copy.Thick = original.Thick;
    copy.Sym = original.Sym;
    copy.WebPos = original.WebPos;
    copy.WebThick = original.WebThick;
    copy.WebHole = original.WebHole;
    const Integer added = Integer(blade.Sections.UBound() + 1);
    blade.Sections.ReDimPreserve(added);
    blade.Sections(added) = std::move(copy);
    blade.CurSection = added;
    CommitBladeSectionRudder(rudder);
    return true;
}

bool DeleteBladeSection()
{
    TY_RudderData rudder = Project.RudderData;
    TY_Blade& blade = rudder.Blade;
    const Integer deleted = CurrentBladeSectionNumber(blade);
    if (deleted == 0)
        return false;
    const Integer count = Integer(blade.Sections.UBound());
    // Closes the gap by moving later sections down one place: deleting 2 of 4 moves 3 to 2 and 4
    // to 3, and the resize then drops the emptied fourth slot.
    for (Integer i = deleted; i < count; ++i)
        blade.Sections(i) = std::move(blade.Sections(i + 1));
    // The last remaining section is removed with Erase, which leaves the empty list that
    // CurrentBladeSectionNumber reports as 0.
    if (count == 1)
        blade.Sections.Erase();
    else
        blade.Sections.ReDimPreserve(count - 1);
    // The section before the deleted one becomes current: deleting 3 selects 2, deleting 1 selects
    // the new first section, and an emptied list gets 0.
    blade.CurSection = count == 1 ? Integer(0) : deleted > 1 ? Integer(deleted - 1) : Integer(1);
    // The DC model refers to sections by number, so it is renumbered in the same copy, before the
    // commit; otherwise the numbers after the deleted one would point to the wrong sections.
    if (rudder.HasDCModel)
        RenumberDCBladeSections(deleted, rudder.DC);
    CommitBladeSectionRudder(rudder);
    return true;
}

// ---- The section's name, location and level

bool OffersRecessLocation(const TY_Rudder& project)
{
    // Both conditions are needed: a rule set that checks recesses, and a rudder that is of type 2
    // or has a horn.
    const Long ruleSet = project.ShipData.RuleSet;
    const Long type = project.RudderData.eRudderType;
    return codes::RuleSetChecksRecess(ruleSet) && (type == codes::kRudderType2 || codes::RudderTypeHasHorn(type));
}

QString BladeSectionLevelProblem(Single z)
{
    return FieldProblem(fields::kBladeSectionLevel, z, Project.ShipData, CurrentNumber());
}

QString BladeSectionLocationProblem(Long location)
{
    return ChoiceProblem(fields::kBladeSectionLocation, location, Project.ShipData, CurrentNumber());
}

QString BladeSectionNameProblem(const QString& name)
{
    return TypedTextProblem(MessageText(Message::kBladeSectionNameWords), name);
}

bool StoreBladeSectionName(const QString& name)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    const QString trimmed = StoredText(name);
    const QString stored = trimmed.isEmpty() ? kUnnamed : trimmed;
    // The comparison uses the text as it would be stored, so retyping the same name returns before
    // the check and commits nothing. The check itself sees the name as typed, before StoredText
    // and the substitute for a blank one.
    if (!section || RecordText(section->Name) == stored || Refused(BladeSectionNameProblem(name)))
        return false;
    TY_BladeSection changed = *section;
    SetName(changed, stored);
    CommitSection(changed, kSectionLabel);
    return true;
}

bool StoreBladeSectionLocation(Long location)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    // A location of 0 is stored as kOtherSection, the same value a new section gets, while the
    // check below still receives the 0.
    const Long stored = location == 0 ? Long(kOtherSection) : location;
    if (!section || section->Loc == stored || Refused(BladeSectionLocationProblem(location)))
        return false;
    TY_BladeSection changed = *section;
    changed.Loc = stored;
    CommitSection(changed, kSectionLabel);
    return true;
}

bool StoreBladeSectionLevel(Single z)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    // Levels are compared exactly: an equal one ends here without a check or commit, and the
    // slightest difference counts as a change.
    if (!section || section->z == z || Refused(BladeSectionLevelProblem(z)))
        return false;
    TY_BladeSection changed = *section;
    changed.z = z;
    CommitSection(changed, kSectionLabel);
    return true;
}

// ---- The node and web tables

SectionNodeValues SectionNodeValuesOf(const TY_BladeSection& section, Integer k)
{
    SectionNodeValues values;
    if (!section.Nodes.InBounds(k))
        return values;
    values.X = section.Nodes(k).u;
    values.Y = section.Nodes(k).v;
    // Reads with the same offset WriteSectionNode uses: node 3 shows Thick(2) and Sym(2). An index
    // outside the arrays, as for the first node, gives 0 and kFalse.
    values.Thick = section.Thick.ValueOr(k - 1, 0);
    values.Sym = section.Sym.ValueOr(k - 1, kFalse);
    return values;
}

QString SectionNodeProblem(const SectionNodeValues& values, Integer node, Integer section)
{
    const TY_ShipData& ship = Project.ShipData;
    // Either coordinate being refused gives one shared message, naming the node and the section.
    if (!FieldTakes(fields::kBladeSectionNodeX, values.X, ship) || !FieldTakes(fields::kBladeSectionNodeY, values.Y, ship))
        return MessageText(Message::kBladeNodeMistyped).arg(node).arg(section);
    // Thickness is stored from the second node on, so the first node's value is not checked.
    if (node > 1)
        return FieldProblem(fields::kBladeSectionThickness, values.Thick, ship, node, section);
    return QString();
}

bool StoreSectionNodeValues(Integer k, const SectionNodeValues& values)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    // The index is tested before the values, so a node that does not exist is turned down without
    // a message.
    if (!section || !section->Nodes.InBounds(k) || RefuseRow(SectionNodeProblem(values, k, CurrentNumber())))
        return false;
    TY_BladeSection changed = *section;
    WriteSectionNode(changed, k, values);
    CommitSection(changed, kNodeLabel);
    return true;
}

SectionWebValues SectionWebValuesOf(const TY_BladeSection& section, Integer k)
{
    return {section.WebPos.ValueOr(k, 0), section.WebThick.ValueOr(k, 0), section.WebHole.ValueOr(k, 0)};
}

QString SectionWebProblem(const SectionWebValues& values, Integer web, Integer section)
{
    const TY_ShipData& ship = Project.ShipData;
    // All three fields are checked up front, and the first problem in the order position,
    // thickness, hole is the one returned.
    for (const QString& problem : {FieldProblem(fields::kBladeSectionWebX, values.X, ship, web, section),
                                   FieldProblem(fields::kBladeSectionWebThickness, values.Thick, ship, web, section),
                                   FieldProblem(fields::kBladeSectionWebHole, values.Hole, ship, web, section)})
        if (!problem.isEmpty())
            return problem;
    return QString();
}

bool StoreSectionWebValues(Integer k, const SectionWebValues& values)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    if (!section || !section->WebPos.InBounds(k) || RefuseRow(SectionWebProblem(values, k, CurrentNumber())))
        return false;
    TY_BladeSection changed = *section;
    WriteSectionWeb(changed, k, values);
    CommitSection(changed, kWebLabel);
    return true;
}

bool AddBladeSectionNode(const std::optional<SectionNodeValues>& shown)
{
    return ChangeSectionRows(shown, AddSectionNode, kNodeLabel);
}

bool DeleteBladeSectionNode(const std::optional<SectionNodeValues>& shown)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    // Tested here as well because ChangeSectionRows looks at the current node only when a row is
    // shown.
    return section && section->Nodes.InBounds(section->CurNode)
        && ChangeSectionRows(shown, DeleteSectionNode, kNodeLabel);
}

bool AddBladeSectionWeb(const std::optional<SectionWebValues>& shown)
{
    return ChangeSectionRows(shown, AddSectionWeb, kWebLabel);
}

bool DeleteBladeSectionWeb(const std::optional<SectionWebValues>& shown)
{
    const TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    return section && section->WebPos.InBounds(section->CurWeb)
        && ChangeSectionRows(shown, DeleteSectionWeb, kWebLabel);
}

// Zero is accepted and leaves no node current; another value must be an existing node. The
// selection is written directly, with no commit.
void MakeSectionNodeCurrent(Integer k)
{
    TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    if (section && (k == 0 || section->Nodes.InBounds(k)))
        section->CurNode = k;
}

// Follows the same rule as the node selection: 0 clears it, and an unknown web number changes
// nothing.
void MakeSectionWebCurrent(Integer k)
{
    TY_BladeSection* section = CurrentBladeSection(ProjectBlade());
    if (section && (k == 0 || section->WebPos.InBounds(k)))
        section->CurWeb = k;
}
