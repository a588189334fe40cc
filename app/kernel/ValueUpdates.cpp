#include "kernel/ValueUpdates.h"

#include "HornSectionNumbers.h"

#include "core/CouplingFields.h"
#include "core/RudderFileFormat.h"
#include "core/MessageTexts.h"
#include "kernel/DCModelRows.h"

#include <algorithm>
#include <tuple>

namespace {

// Whether a value that a section gives is linked to one.
bool IsLinkedToSection(const TY_DCData& dc, DCLinkKind kind)
{
    return (IsHornValueKind(kind) ? HornValueOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != kFalse;
}

QString YesNo(Boolean flag)
{
    return MessageText(flag != kFalse ? Message::kYes : Message::kNo);
}

void LeverUpdates(const TY_HornData& before, const TY_HornData& after, const QString& doer, QStringList& lines)
{
    const int count = std::min(before.HornSectH.UBound(), after.HornSectH.UBound());
    for (int h = 1; h <= count; ++h) {
        const Single was = before.HornSectH(h).HornSecValue3;
        const Single is = after.HornSectH(h).HornSecValue3;
        if (WrittenDifferently(was, is))
            lines << UpdatedLine(
                doer, MessageText(Message::kTorsionLever).arg(HornListPosition(after, h)),
                WrittenWithUnit(was, QStringLiteral("m")), WrittenWithUnit(is, QStringLiteral("m")));
    }
}

// The coordinates of a bolt's place in one of its forms, each as its field
// names it ("X of bolt 3").
void BoltFormUpdates(const ZArray<TY_PointUV>& before, const ZArray<TY_PointUV>& after, const ValueField& first,
                     const ValueField& second, const QString& doer, QStringList& lines)
{
    const int count = std::min(before.UBound(), after.UBound());
    for (int k = 1; k <= count; ++k)
        for (const auto& [field, was, is] : {std::tuple{&first, before(k).u, after(k).u},
                                             std::tuple{&second, before(k).v, after(k).v}})
            if (WrittenDifferently(was, is))
                lines << UpdatedLine(doer, FieldName(*field, k), WrittenWithUnit(was, QLatin1String(field->range.unit)),
                                     WrittenWithUnit(is, QLatin1String(field->range.unit)));
}

}  // namespace

bool WrittenDifferently(Single before, Single after)
{
    return rudfile::ValueForm(before) != rudfile::ValueForm(after);
}

QString WrittenWithUnit(Single value, const QString& unit)
{
    QString text = QString::fromStdString(rudfile::PointForm(value)).trimmed();
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QStringLiteral("-.")))
        text.insert(text.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    return text + QLatin1Char(' ') + unit;
}

QString UpdatedLine(const QString& doer, const QString& what, const QString& before, const QString& after)
{
    return MessageText(Message::kValueUpdated).arg(doer, what, before, after);
}

QStringList DCValueUpdates(const TY_DCData& before, const TY_DCData& after, Long rudderType, const QString& doer)
{
    QStringList lines;
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        const QString name = row.valueName.isEmpty() ? MessageText(Message::kRowInertia).arg(row.frame) : row.valueName;
        const QString unit = row.unit.isEmpty() ? QStringLiteral("cm4") : row.unit;
        const Single was = DCRowValue(before, row.kind);
        const Single is = DCRowValue(after, row.kind);
        if (WrittenDifferently(was, is))
            lines << UpdatedLine(doer, name, WrittenWithUnit(was, unit), WrittenWithUnit(is, unit));
        if (IsStockBeamKind(row.kind)) {
            const Single diameterWas = StockBeamOf(before, row.kind).Diam;
            const Single diameterIs = StockBeamOf(after, row.kind).Diam;
            if (WrittenDifferently(diameterWas, diameterIs))
                lines << UpdatedLine(doer, MessageText(Message::kDiameterOf).arg(name),
                                     WrittenWithUnit(diameterWas, QStringLiteral("m")),
                                     WrittenWithUnit(diameterIs, QStringLiteral("m")));
        } else if (IsLinkedToSection(before, row.kind) && !IsLinkedToSection(after, row.kind)) {
            lines << MessageText(Message::kLinkDropped).arg(doer, name);
        }
    }
    return lines;
}

QStringList KeptValueUpdates(const TY_RudderData& before, const TY_RudderData& after, const QString& doer)
{
    QStringList lines;
    if (before.NbPintles != after.NbPintles)
        lines << UpdatedLine(doer, MessageText(Message::kPintleCount), QString::number(before.NbPintles),
                             MessageText(Message::kPintleCountOfType).arg(after.NbPintles));
    lines << DCValueUpdates(before.DC, after.DC, after.eRudderType, doer);
    LeverUpdates(before.Horn, after.Horn, doer, lines);
    const Boolean keyWas = before.Coupling.Cone.WithKey;
    const Boolean keyIs = after.Coupling.Cone.WithKey;
    if (keyWas != keyIs)
        lines << UpdatedLine(doer, MessageText(Message::kConeKey), YesNo(keyWas),
                             MessageText(Message::kConeKeyByLock).arg(YesNo(keyIs)));
    const TY_Bolts& boltsWere = before.Coupling.Flange.Bolts;
    const TY_Bolts& boltsAre = after.Coupling.Flange.Bolts;
    BoltFormUpdates(boltsWere.Nodexy, boltsAre.Nodexy, fields::kBoltX, fields::kBoltY, doer, lines);
    BoltFormUpdates(boltsWere.NodeRT, boltsAre.NodeRT, fields::kBoltRadius, fields::kBoltAngle, doer, lines);
    return lines;
}
