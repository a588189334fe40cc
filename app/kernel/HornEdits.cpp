#include "HornEdits.h"

#include "HornSectionList.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/TypedTexts.h"
#include "core/ValueBounds.h"
#include "kernel/HornSections.h"
#include "kernel/ListElements.h"
#include "kernel/SectionLinks.h"
#include "kernel/ProjectCommit.h"

#include <cmath>

namespace {

const QString kHornDataLabel = QStringLiteral("Horn data changes");
const QString kHornNodeLabel = QStringLiteral("Node section data changes");
const QString kNodeListLabel = QStringLiteral("Node section data changed");
const QString kHornWebLabel = QStringLiteral("Web section data changed");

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

bool HasCurrentSection(const TY_HornData& horn)
{
    return CurrentHornSectionH(horn) || CurrentHornSectionV(horn);
}

// Stores the horn, changed on a copy, as one undo step; the shapes of its
// sections and the horn values linked to them follow it in that step.
void CommitHorn(TY_HornData changed, const QString& label)
{
    TY_RudderData rudder = Project.RudderData;
    rudder.Horn = std::move(changed);
    CommitRudderChange(std::move(rudder), label);
}

bool IsHorizontalCurrent(const TY_HornData& horn)
{
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(horn);
    return entry && entry->IsHorizontal != kFalse;
}

// "Horn Horizontal Section n° 2": the section by its number among those of
// its kind.
QString SectionPlace(const TY_HornData& horn)
{
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(horn);
    const Integer number = entry ? entry->Section : Integer(0);
    return (IsHorizontalCurrent(horn) ? QStringLiteral("Horn Horizontal Section n° %1")
                                      : QStringLiteral("Horn Vertical Section n° %1"))
        .arg(number);
}

QString RowPlace(const TY_HornData& horn, const QString& row, Integer k)
{
    return QStringLiteral("%1 n° %2 of %3").arg(row).arg(k).arg(SectionPlace(horn));
}

QString HornNodePlace(const TY_HornData& horn, Integer k)
{
    return RowPlace(horn, IsHorizontalCurrent(horn) ? QStringLiteral("Node") : QStringLiteral("External Node"), k);
}

void WriteHornNode(TY_HornData& horn, Integer k, const HornNodeValues& values)
{
    if (TY_HornSectionH* section = CurrentHornSectionH(horn)) {
        section->Nodes(k) = {values.X, values.Y};
        if (section->Thick.InBounds(k - 1))
            section->Thick(k - 1) = values.Thick;
    } else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn)) {
        vertical->Nodes(k) = {values.X, values.Y};
    }
}

void WriteHornWeb(TY_HornData& horn, Integer k, const HornWebValues& values)
{
    if (TY_HornSectionH* section = CurrentHornSectionH(horn)) {
        section->WebPos(k) = values.X;
        if (section->WebThick.InBounds(k))
            section->WebThick(k) = values.Y;
    } else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn)) {
        vertical->Webs(k) = {values.X, values.Y};
    }
}

bool NodeAccepted(const TY_HornData& horn, Integer k, const HornNodeValues& values)
{
    return k >= 1 && k <= HornNodeCount(horn) && !RefuseRow(HornNodeProblem(horn, values, k));
}

bool WebAccepted(const TY_HornData& horn, Integer k, const HornWebValues& values)
{
    return k >= 1 && k <= HornWebCount(horn) && !RefuseRow(HornWebProblem(horn, values, k));
}

// The current row of the table may take the values shown: refused with the
// beep and its error line when they have a problem.
bool ShownAccepted(const TY_HornData& horn, const HornNodeValues& shown)
{
    return NodeAccepted(horn, HornNodeCurrent(horn), shown);
}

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
    const TY_HornData& horn = ProjectHorn();
    if (!CurrentHornSectionH(horn) || (shown && !ShownAccepted(horn, *shown)))
        return false;
    TY_HornData changed = horn;
    if (shown)
        WriteShown(changed, *shown);
    if (!change(*CurrentHornSectionH(changed)))
        return false;
    CommitHorn(changed, label);
    return true;
}

// An insertion with no current row copies the last one, so that a list
// with rows never starts again from one.
bool AddNodeAfterCurrent(TY_HornSectionH& section)
{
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

bool EditsUpperHornBearing(Long rudderType)
{
    return rudderType == codes::kRudderType4;
}

const ValueRange& HornNumberRange(HornNumber number)
{
    const bool level = number == HornNumber::LowerBearing || number == HornNumber::UpperBearing;
    return level ? bounds::kLevel : bounds::kMetres;
}

QString HornNumberProblem(HornNumber number, Single value)
{
    const ValueRange& range = HornNumberRange(number);
    if (range.Contains(value))
        return QString();
    if (number == HornNumber::LowerBearing || number == HornNumber::UpperBearing)
        return OutOfRangeMessage(QStringLiteral("The level of a horn bearing"), range);
    return OutOfRangeMessage(number == HornNumber::d ? QStringLiteral("The horn dimension d")
                                                     : QStringLiteral("The horn dimension e"),
                             range);
}

bool StoreHornNumber(HornNumber number, Single value)
{
    if (number == HornNumber::UpperBearing && !EditsUpperHornBearing(Project.RudderData.eRudderType))
        return false;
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

Single HornSectionNumberOf(const TY_HornData& horn, HornSectionNumber number)
{
    if (const TY_HornSectionH* section = CurrentHornSectionH(horn))
        return number == HornSectionNumber::Location ? section->ZLoc : section->XOrigin;
    if (const TY_HornSectionV* section = CurrentHornSectionV(horn))
        return number == HornSectionNumber::Location ? section->ZLoc : 0;
    return 0;
}

QString HornSectionNumberProblem(Single value)
{
    if (!bounds::kLevel.Contains(value))
        return OutOfRangeMessage(QStringLiteral("The location of a horn section"), bounds::kLevel);
    return QString();
}

QString HornSectionMaterialProblem(Long material, Long materialCount)
{
    if (material < 0 || material > materialCount)
        return QStringLiteral("The material %1 does not exist.").arg(material);
    return QString();
}

QString HornSectionNameProblem(const QString& name)
{
    return TypedTextProblem(QStringLiteral("horn section name"), name);
}

bool StoreHornSectionName(const QString& name)
{
    const TY_HornData& horn = ProjectHorn();
    const QString trimmed = StoredText(name);
    const QString stored =
        trimmed.isEmpty() ? QStringLiteral("Section nb. %1").arg(CurrentHornSectionPosition(horn)) : trimmed;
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
    if (!HasCurrentSection(horn) || material == HornSectionMaterialOf(horn) ||
        Refused(HornSectionMaterialProblem(material, Project.ShipData.Materials.Count())))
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
    if (!HasCurrentSection(horn) || (number == HornSectionNumber::XOrigin && !horizontal) ||
        value == HornSectionNumberOf(horn, number) || Refused(HornSectionNumberProblem(value)))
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
    if (!bounds::kSectionNodeX.Contains(values.X) || !bounds::kSectionNodeY.Contains(values.Y))
        return QStringLiteral("Some mistyping has been made for ") + HornNodePlace(horn, node);
    if (IsHorizontalCurrent(horn) && node > 1 && !bounds::kMillimetres.Contains(values.Thick))
        return OutOfRangeMessage(QStringLiteral("The thickness of the segment ending at ") + HornNodePlace(horn, node),
                                 bounds::kMillimetres);
    return QString();
}

QString HornWebProblem(const TY_HornData& horn, const HornWebValues& values, Integer web)
{
    if (!IsHorizontalCurrent(horn)) {
        if (!bounds::kLevel.Contains(values.X) || !bounds::kLevel.Contains(values.Y))
            return OutOfRangeMessage(QStringLiteral("The point ")
                                     + RowPlace(horn, QStringLiteral("Internal Node"), web),
                                     bounds::kLevel);
        return QString();
    }
    const QString place = RowPlace(horn, QStringLiteral("Web"), web);
    if (!bounds::kLevel.Contains(values.X))
        return OutOfRangeMessage(QStringLiteral("The position X of ") + place, bounds::kLevel);
    if (!bounds::kMillimetres.Contains(values.Y))
        return OutOfRangeMessage(QStringLiteral("The thickness of ") + place, bounds::kMillimetres);
    return QString();
}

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
    return section && section->WebPos.InBounds(section->CurWeb)
        && ChangeHornRows(shown, DeleteHornSectionWeb, kHornWebLabel);
}

void MakeHornNodeCurrent(Integer k)
{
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
    TY_HornData& horn = ProjectHorn();
    if (k != 0 && (k < 1 || k > HornWebCount(horn)))
        return;
    if (TY_HornSectionH* section = CurrentHornSectionH(horn))
        section->CurWeb = k;
    else if (TY_HornSectionV* vertical = CurrentHornSectionV(horn))
        vertical->CurWeb = k;
}
