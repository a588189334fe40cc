/*
 * Compares two rudder records and writes one text line for each kept value that differs between
 * them. KeptValueChanges goes through the pintle count, the beam model, the torsion levers, the
 * cone key and the bolts in that order, while DCValueChanges covers the beam model alone. Both
 * receive the wording as a ChangeLine function, so one walk serves the "updated" lines and the
 * "computed with" lines alike. The records are only read, and lines are appended to the list
 * passed along.
 */
#include "kernel/ValueUpdates.h"

#include "HornSectionNumbers.h"

#include "core/CouplingFields.h"
#include "core/RudderFileFormat.h"
#include "core/MessageTexts.h"
#include "kernel/DCModelRows.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// The line that tells one value changed: what, and its two values as a save
// writes them.
using ChangeLine = std::function<QString(const QString& what, const QString& was, const QString& is)>;

// Whether a value that a section gives is linked to one.
bool IsLinkedToSection(const TY_DCData& dc, DCLinkKind kind)
{
    // Horn values and blade beams keep their link flag in different records, so the kind decides
    // where to look. Stock beam kinds do not come here: DCValueChanges handles them in an earlier
    // branch.
    return (IsHornValueKind(kind) ? HornValueOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != kFalse;
}

QString YesNo(Boolean flag)
{
    return MessageText(flag != kFalse ? Message::kYes : Message::kNo);
}

void LeverUpdates(const TY_HornData& before, const TY_HornData& after, const ChangeLine& line, QStringList& lines)
{
    // Only sections present in both records are compared, by index; a section added or removed
    // gives no line. The name in the line takes its position from the later record.
    const int count = std::min(before.HornSectH.UBound(), after.HornSectH.UBound());
    for (int h = 1; h <= count; ++h) {
        const Single was = before.HornSectH(h).HornSecValue3;
        const Single is = after.HornSectH(h).HornSecValue3;
        if (WrittenDifferently(was, is))
            lines << line(MessageText(Message::kTorsionLever).arg(HornListPosition(after, h)),
                          WrittenWithUnit(was, QStringLiteral("m")), WrittenWithUnit(is, QStringLiteral("m")));
    }
}

// The coordinates of a bolt's place in one of its forms, each as its field
// names it ("X of bolt 3").
void BoltFormUpdates(const ZArray<TY_PointUV>& before, const ZArray<TY_PointUV>& after, const ValueField& first,
                     const ValueField& second, const ChangeLine& line, QStringList& lines)
{
    // A bolt that exists in just one of the records has nothing to be compared with and gives no
    // line.
    const int count = std::min(before.UBound(), after.UBound());
    // Each bolt can give two lines, the first coordinate before the second, and each coordinate
    // brings its own field for the name and the unit.
    for (int k = 1; k <= count; ++k)
        for (const auto& [field, was, is] : {std::tuple{&first, before(k).u, after(k).u},
                                             std::tuple{&second, before(k).v, after(k).v}})
            if (WrittenDifferently(was, is))
                lines << line(FieldName(*field, k), WrittenWithUnit(was, QLatin1String(field->range.unit)),
                              WrittenWithUnit(is, QLatin1String(field->range.unit)));
}

// The lines of the model's values (DCValueUpdates); the links dropped only
// where a doer drops them (an edit may, nothing else).
void DCValueChanges(const TY_DCData& before, const TY_DCData& after, Long rudderType, const ChangeLine& line,
                    const QString& dropper, QStringList& lines)
{
    // Both records are read through the rows of one rudder type. KeptValueChanges passes the later
    // record's type, so after a change of type the new type's rows decide what is compared.
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        // A row without a name of its own is called an inertia of its frame, and one without a
        // unit is written in cm4.
        const QString name = row.valueName.isEmpty() ? MessageText(Message::kRowInertia).arg(row.frame) : row.valueName;
        const QString unit = row.unit.isEmpty() ? QStringLiteral("cm4") : row.unit;
        const Single was = DCRowValue(before, row.kind);
        const Single is = DCRowValue(after, row.kind);
        if (WrittenDifferently(was, is))
            lines << line(name, WrittenWithUnit(was, unit), WrittenWithUnit(is, unit));
        // A stock beam has a diameter beside its value, and the two are compared separately, so
        // one row can give two lines.
        if (IsStockBeamKind(row.kind)) {
            const Single diameterWas = StockBeamOf(before, row.kind).Diam;
            const Single diameterIs = StockBeamOf(after, row.kind).Diam;
            if (WrittenDifferently(diameterWas, diameterIs))
                lines << line(MessageText(Message::kDiameterOf).arg(name),
                              WrittenWithUnit(diameterWas, QStringLiteral("m")),
                              WrittenWithUnit(diameterIs, QStringLiteral("m")));
        } else if (!dropper.isEmpty() && IsLinkedToSection(before, row.kind) && !IsLinkedToSection(after, row.kind)) {
            // This does not depend on the value line above: a link dropped while the value stayed
            // the same is still told. An empty dropper turns these lines off.
            lines << MessageText(Message::kLinkDropped).arg(dropper, name);
        }
    }
}

void KeptValueChanges(const TY_RudderData& before, const TY_RudderData& after, const ChangeLine& line,
                      const QString& dropper, QStringList& lines)
{
    if (before.NbPintles != after.NbPintles)
        lines << line(MessageText(Message::kPintleCount), QString::number(before.NbPintles),
                      MessageText(Message::kPintleCountOfType).arg(after.NbPintles));
    DCValueChanges(before.DC, after.DC, after.eRudderType, line, dropper, lines);
    LeverUpdates(before.Horn, after.Horn, line, lines);
    const Boolean keyWas = before.Coupling.Cone.WithKey;
    const Boolean keyIs = after.Coupling.Cone.WithKey;
    if (keyWas != keyIs)
        lines << line(MessageText(Message::kConeKey), YesNo(keyWas), MessageText(Message::kConeKeyByLock).arg(YesNo(keyIs)));
    const TY_Bolts& boltsWere = before.Coupling.Flange.Bolts;
    const TY_Bolts& boltsAre = after.Coupling.Flange.Bolts;
    // Both forms are compared whichever is in use, so one moved bolt can appear with its x and y
    // and again with its radius and angle.
    BoltFormUpdates(boltsWere.Nodexy, boltsAre.Nodexy, fields::kBoltX, fields::kBoltY, line, lines);
    BoltFormUpdates(boltsWere.NodeRT, boltsAre.NodeRT, fields::kBoltRadius, fields::kBoltAngle, line, lines);
}

ChangeLine UpdatedBy(const QString& doer)
{
    // The name is captured by copy because the function returned outlives this call, and a
    // captured reference could outlive the string.
    return [doer](const QString& what, const QString& was, const QString& is) {
        return UpdatedLine(doer, what, was, is);
    };
}

}  // namespace

bool WrittenDifferently(Single before, Single after)
{
    // Both tests must hold. Numbers that differ only beyond the digits written count as unchanged,
    // and equal numbers skip the formatting.
    return before != after && rudfile::ValueForm(before) != rudfile::ValueForm(after);
}

QString WrittenWithUnit(Single value, const QString& unit)
{
    QString text = QString::fromStdString(rudfile::PointForm(value)).trimmed();
    // The zero goes in at the point's own index, behind a minus sign: ".5276935" becomes
    // "0.5276935" and "-.25" becomes "-0.25".
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QStringLiteral("-.")))
        text.insert(text.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    return text + QLatin1Char(' ') + unit;
}

QString UpdatedLine(const QString& doer, const QString& what, const QString& before, const QString& after)
{
    // One call with all four texts fills the places in a single pass, so a percent sign inside a
    // name or value is not taken for another place.
    return MessageText(Message::kValueUpdated).arg(doer, what, before, after);
}

QStringList DCValueUpdates(const TY_DCData& before, const TY_DCData& after, Long rudderType, const QString& doer)
{
    QStringList lines;
    // The doer goes in twice: within the wording of the value lines, and as the dropper named in
    // the lines about links.
    DCValueChanges(before, after, rudderType, UpdatedBy(doer), doer, lines);
    return lines;
}

QStringList KeptValueUpdates(const TY_RudderData& before, const TY_RudderData& after, const QString& doer)
{
    QStringList lines;
    KeptValueChanges(before, after, UpdatedBy(doer), doer, lines);
    return lines;
}

QStringList KeptValuesComputedOtherwise(const TY_RudderData& kept, const TY_RudderData& derived)
{
    QStringList lines;
    KeptValueChanges(kept, derived,
                     [](const QString& what, const QString& was, const QString& is) {
                         // The kept record is the "was" side and the derived one the "is" side.
                         // The sentence names the derived value first, so the two are swapped
                         // here.
                         return MessageText(Message::kComputedWithDerived).arg(what, is, was);
                     },
                     QString(), lines);
    return lines;
}
