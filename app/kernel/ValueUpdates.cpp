#include "kernel/ValueUpdates.h"

#include "core/RudderFileFormat.h"
#include "kernel/DCModelRows.h"

namespace {

// Whether a value that a section gives is linked to one.
bool IsLinkedToSection(const TY_DCData& dc, DCLinkKind kind)
{
    return (IsHornValueKind(kind) ? HornValueOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != kFalse;
}

QString YesNo(Boolean flag)
{
    return flag != kFalse ? QStringLiteral("YES") : QStringLiteral("NO");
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
    return QStringLiteral("%1 updated %2 from %3 to %4.").arg(doer, what, before, after);
}

QStringList DCValueUpdates(const TY_DCData& before, const TY_DCData& after, Long rudderType, const QString& doer)
{
    QStringList lines;
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        const QString name = row.valueName.isEmpty() ? row.frame + QStringLiteral(" inertia") : row.valueName;
        const QString unit = row.unit.isEmpty() ? QStringLiteral("cm4") : row.unit;
        const Single was = DCRowValue(before, row.kind);
        const Single is = DCRowValue(after, row.kind);
        if (WrittenDifferently(was, is))
            lines << UpdatedLine(doer, name, WrittenWithUnit(was, unit), WrittenWithUnit(is, unit));
        if (IsStockBeamKind(row.kind)) {
            const Single diameterWas = StockBeamOf(before, row.kind).Diam;
            const Single diameterIs = StockBeamOf(after, row.kind).Diam;
            if (WrittenDifferently(diameterWas, diameterIs))
                lines << UpdatedLine(doer, QStringLiteral("the diameter of ") + name,
                                     WrittenWithUnit(diameterWas, QStringLiteral("m")),
                                     WrittenWithUnit(diameterIs, QStringLiteral("m")));
        } else if (IsLinkedToSection(before, row.kind) && !IsLinkedToSection(after, row.kind)) {
            lines << QStringLiteral("%1 dropped the link of %2, which names no section.").arg(doer, name);
        }
    }
    return lines;
}

QStringList KeptValueUpdates(const TY_RudderData& before, const TY_RudderData& after, const QString& doer)
{
    QStringList lines;
    if (before.NbPintles != after.NbPintles)
        lines << UpdatedLine(doer, QStringLiteral("the number of pintles"), QString::number(before.NbPintles),
                             QString::number(after.NbPintles) + QStringLiteral(", the number of the rudder type"));
    lines << DCValueUpdates(before.DC, after.DC, after.eRudderType, doer);
    const Boolean keyWas = before.Coupling.Cone.WithKey;
    const Boolean keyIs = after.Coupling.Cone.WithKey;
    if (keyWas != keyIs)
        lines << UpdatedLine(doer, QStringLiteral("the key of the cone coupling"), YesNo(keyWas),
                             YesNo(keyIs) + QStringLiteral(", as its lock key gives"));
    return lines;
}
