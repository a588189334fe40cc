/*
 * Derives the value of one beam model row from a section or a diameter and stores it with the
 * choice that gave it. The stored choice is read first, LinkedValueOf computes the value for it or
 * for a changed one, and StoreLinkChoice checks the result and commits it through CommitDCData.
 * The kind of the row decides which record is read or written: a stock beam, a horn value or a
 * blade beam. Sections count from 1; in a choice 0 is the heading item and -1 no item.
 */
#include "kernel/DCLinkEdits.h"

#include "core/DisplayNames.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "core/MessageTexts.h"
#include "kernel/DCDataEdits.h"
#include "kernel/DCModelRows.h"

#include <algorithm>
#include <cmath>

namespace {

// "S1 - Sole (z = 0.300 m)": the solepiece sections as the wizard lists
// them, the name as the record holds it.
QStringList SolepieceSectionLabels(const TY_RudderData& rudder)
{
    QStringList labels;
    // Section indices start at 1, and the first index out of bounds ends the loop, so a rudder
    // without solepiece sections gives an empty list.
    for (int i = 1; rudder.SolepieceSections.InBounds(i); ++i) {
        const TY_HornSectionV& section = rudder.SolepieceSections(i);
        labels << QStringLiteral("S%1 - %2 (z = %3 m)").arg(i).arg(RecordText(section.Name), MetresText(section.ZLoc));
    }
    return labels;
}

Long SectionCount(const TY_RudderData& rudder, DCLinkSource source)
{
    switch (source) {
    case DCLinkSource::BladeSections: return rudder.Blade.Sections.UBound();
    case DCLinkSource::HornSections: return rudder.Horn.HornSectH.UBound();
    case DCLinkSource::SolepieceSections: return rudder.SolepieceSections.UBound();
    case DCLinkSource::Diameter: break;
    }
    return 0;
}

QStringList SectionLabels(const TY_RudderData& rudder, DCLinkSource source)
{
    const int count = int(SectionCount(rudder, source));
    switch (source) {
    case DCLinkSource::BladeSections:
        return SectionListLabels(SectionKind::Blade, rudder, count);
    case DCLinkSource::HornSections:
        return SectionListLabels(SectionKind::HornHorizontal, rudder, count);
    case DCLinkSource::SolepieceSections: return SolepieceSectionLabels(rudder);
    case DCLinkSource::Diameter: break;
    }
    return {};
}

// The stored section number as a list item: none beyond the list.
Long SectionItem(const TY_RudderData& rudder, DCLinkKind kind, Long idSec)
{
    // With three sections the numbers 0 to 3 are kept and 4 gives -1. 0 passes because it is the
    // heading item of the list.
    return idSec >= 0 && idSec <= SectionCount(rudder, LinkSourceOf(kind)) ? idSec : -1;
}

// The row with the choice and the value written into it.
TY_DCData WithChoice(TY_DCData dc, DCLinkKind kind, const DCLinkChoice& chosen, Single value)
{
    // The record writes no section as 0, so the -1 of a choice without an item must not reach it.
    const Long section = std::max<Long>(chosen.section, 0);
    const Boolean link = ToBoolean(chosen.link);
    if (IsStockBeamKind(kind)) {
        TY_BeamStock& beam = StockBeamOf(dc, kind);
        beam.Inertia = value;
        beam.Diam = chosen.diameter;
        beam.InertiaFromDiam = kTrue;
        // The solepiece pintle beam offers no link, so its flag stays as held and a link set in
        // the choice cannot make the row look changed.
        if (kind != kLinkSolePintle)
            beam.isLink = link;
    } else if (IsHornValueKind(kind)) {
        TY_BeamLink& target = HornValueOf(dc, kind);
        target.Value = value;
        target.idSec = section;
        target.isLink = link;
    } else {
        TY_BeamBlade& beam = BladeBeamOf(dc, kind);
        beam.Inertia = value;
        beam.idSec = section;
        beam.isLink = link;
    }
    return dc;
}

// The row already holds the choice, and a value that shows as the whole
// number shown.
bool HoldsChoice(const TY_DCData& dc, DCLinkKind kind, const DCLinkChoice& chosen, Single value)
{
    const Single held = DCRowValue(dc, kind);
    // The held value, not the rounded one, goes into the trial row, so a lost fraction does not
    // count as a change: a held 1234.4 matches a shown 1234. Every other difference does count,
    // such as a stock inertia that was typed and not taken from its diameter.
    return std::round(held) == value && WithChoice(dc, kind, chosen, held) == dc;
}

}  // namespace

bool OffersKeepLink(DCLinkKind kind)
{
    return kind != kLinkSolePintle && kind != kLinkSoleBeam;
}

QString LinkedValueUnit(DCLinkKind kind)
{
    // Only the unit is read here, and it follows from the kind, so the rudder type is passed as 0.
    return QLatin1String(DCValueField(0, kind).range.unit);
}

QStringList LinkSectionItems(const TY_RudderData& rudder, DCLinkKind kind)
{
    const DCLinkSource source = LinkSourceOf(kind);
    if (source == DCLinkSource::Diameter)
        return {};
    const QStringList sections = SectionLabels(rudder, source);
    // The heading takes item 0, which makes the item number equal to the section number.
    return QStringList{sections.isEmpty() ? QStringLiteral("No section available") : QStringLiteral("Select a section")}
           + sections;
}

DCLinkChoice StoredLinkChoice(const TY_RudderData& rudder, DCLinkKind kind)
{
    const TY_DCData& dc = rudder.DC;
    DCLinkChoice choice;
    if (IsStockBeamKind(kind)) {
        const TY_BeamStock& beam = StockBeamOf(dc, kind);
        choice.link = kind != kLinkSolePintle && beam.isLink != 0;
        // A linked beam shows the rudder's current stock diameter, number 1 for kLinkStock1 and
        // number 2 for the other kinds, even when its own Diam differs.
        choice.diameter = choice.link ? rudder.DSto(kind == kLinkStock1 ? 1 : 2) : beam.Diam;
    } else if (IsHornValueKind(kind)) {
        const TY_BeamLink& link = HornValueOf(dc, kind);
        choice.section = SectionItem(rudder, kind, link.idSec);
        choice.link = link.isLink != 0;
    } else {
        const TY_BeamBlade& beam = BladeBeamOf(dc, kind);
        choice.section = SectionItem(rudder, kind, beam.idSec);
        choice.link = beam.isLink != 0;
    }
    return choice;
}

Long HeldLinkSection(const TY_RudderData& rudder, DCLinkKind kind)
{
    if (IsStockBeamKind(kind))
        return 0;
    return IsHornValueKind(kind) ? HornValueOf(rudder.DC, kind).idSec : BladeBeamOf(rudder.DC, kind).idSec;
}

DCLinkedValue LinkedValueOf(TY_RudderData& rudder, DCLinkKind kind, const DCLinkChoice& choice)
{
    // A kind that derives nothing returns the chosen diameter with a value of 0.
    DCLinkedValue linked{choice.diameter, 0};
    if (!DerivesLinkedValue(kind))
        return linked;
    LinkedInertia(rudder, kind, ToBoolean(choice.link), choice.diameter, std::max<Long>(choice.section, 0),
                  linked.diameter, linked.value);
    // StoreLinkChoice compares this value with the rounded held one, so a fraction left here would
    // never match and would store an unchanged row again.
    linked.value = std::round(linked.value);
    return linked;
}

QString LinkedValueProblem(DCLinkKind kind, const DCLinkedValue& linked)
{
    const ValueField value = DCValueField(Project.RudderData.eRudderType, kind);
    // The diameter is tested before the value, so the message names the diameter entered and not
    // the inertia that results from it.
    if (LinkSourceOf(kind) == DCLinkSource::Diameter && !fields::kDCDiameter.range.Contains(linked.diameter))
        return OutOfRangeMessage(FieldName(fields::kDCDiameter, FieldName(value)), fields::kDCDiameter.range);
    if (!DerivesLinkedValue(kind) || value.range.Contains(linked.value))
        return QString();
    return OutOfRangeMessage(FieldName(value), value.range)
           + MessageText(Message::kLinkedValueSource).arg(MessageNumber(double(linked.value)));
}

LinkStore StoreLinkChoice(DCLinkKind kind, const DCLinkChoice& chosen, Single value)
{
    const TY_DCData& dc = Project.RudderData.DC;
    // This test comes before the range check, so confirming a row that already holds the choice is
    // not refused even when its value is out of range.
    if (!DerivesLinkedValue(kind) || HoldsChoice(dc, kind, chosen, value))
        return LinkStore::Unchanged;
    if (Refused(LinkedValueProblem(kind, {chosen.diameter, value})))
        return LinkStore::Refused;
    // WithChoice works on its own copy, so the project is untouched until the commit.
    CommitDCData(WithChoice(dc, kind, chosen, value));
    return LinkStore::Stored;
}
