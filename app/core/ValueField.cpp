/*
 * Judges whether a value suits a described field and words the answer for messages. FieldTakes is
 * the strict test; FieldHolds also lets 0 through where the field allows it, and the two Problem
 * routines turn the outcome into a sentence, empty when nothing is wrong. Names are put together
 * from caption, place and frame, ranges from the field's own range or its codes. No state is kept:
 * a field's code function is asked again with the ship passed in, so an answer holds only for that
 * ship as it stands.
 */
#include "core/ValueField.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

bool InList(const std::vector<Long>& codes, double value)
{
    // The codes are widened to double instead of the value being cut to a whole number, so 2.5
    // does not pass as code 2.
    return std::any_of(codes.begin(), codes.end(), [value](Long code) { return double(code) == value; });
}

// The codes of a list of every whole number of the range.
std::vector<Long> CodesOfRange(const ValueRange& range)
{
    std::vector<Long> codes;
    for (Long code = Long(range.low); code <= Long(range.high); ++code)
        codes.push_back(code);
    return codes;
}

// The name with the field's frame, where it has one.
QString WithFrame(const QString& name, const ValueField& field)
{
    if (*field.frame == '\0')
        return name;
    return name + QStringLiteral(" (") + QString::fromUtf8(field.frame) + QLatin1Char(')');
}

}  // namespace

std::vector<Long> MaterialNumbers(const TY_ShipData& ship)
{
    std::vector<Long> numbers;
    for (Long k = 1; k <= ship.Materials.Count(); ++k)
        numbers.push_back(k);
    return numbers;
}

QString FieldCaptionText(const ValueField& field)
{
    QString caption = QString::fromUtf8(field.caption).trimmed();
    // "&&" reads "&"; a single "&" marks the access key.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Each "&&" is parked as \x01 beforehand, so only the single marks go here: "&Bow && stern"
    // ends as "Bow & stern".
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

QString FieldName(const ValueField& field, int first, int second)
{
    const QString name = FieldCaptionText(field);
    QString place = QString::fromUtf8(field.place);
    const bool numbered = place.contains(QStringLiteral("%1"));
    if (place.isEmpty() || (numbered && first == 0))
        return WithFrame(name, field);
    // A place without "%1" skips both branches and is used as written, even when first is 0.
    if (place.contains(QStringLiteral("%2")))
        place = place.arg(first).arg(second);
    else if (numbered)
        place = place.arg(first);
    return WithFrame(name + QLatin1Char(' ') + place, field);
}

QString FieldName(const ValueField& field, const QString& of)
{
    return WithFrame(FieldCaptionText(field) + QLatin1Char(' ') + QString::fromUtf8(field.place).arg(of), field);
}

bool FieldTakes(const ValueField& field, double value, const TY_ShipData& ship)
{
    // A code function settles the matter alone, and the range is not consulted. Without one, a
    // code is tested like a count: in 1 to 4, 2 passes and 2.5 fails for its fraction.
    if (field.codes)
        return InList(field.codes(ship), value);
    return field.range.Contains(value) && (field.kind == FieldKind::Number || value == std::trunc(value));
}

bool FieldHolds(const ValueField& field, double value, const TY_ShipData& ship)
{
    return (field.zeroNotGiven && value == 0) || FieldTakes(field, value, ship);
}

std::vector<Long> FieldCodes(const ValueField& field, const TY_ShipData& ship)
{
    return field.codes ? field.codes(ship) : CodesOfRange(field.range);
}

QString FieldRangeText(const ValueField& field, const TY_ShipData& ship)
{
    return field.kind == FieldKind::Code ? CodesText(FieldCodes(field, ship)) : field.range.Wording();
}

QString FieldProblem(const ValueField& field, double value, const TY_ShipData& ship, int first, int second)
{
    if (FieldTakes(field, value, ship))
        return QString();
    const QString name = FieldName(field, first, second);
    switch (field.kind) {
    case FieldKind::Number: break;
    case FieldKind::WholeNumber: return OutOfRangeMessage(name, field.range, "a whole number");
    case FieldKind::Code: return QStringLiteral("%1 must be one of its list: %2.").arg(name, FieldRangeText(field, ship));
    }
    return OutOfRangeMessage(name, field.range);
}

QString ChoiceProblem(const ValueField& field, Long code, const TY_ShipData& ship, int first, int second)
{
    // When FieldHolds refuses, FieldTakes refuses too, so FieldProblem is sure to return a text
    // here.
    return FieldHolds(field, double(code), ship) ? QString() : FieldProblem(field, double(code), ship, first, second);
}

QString FieldValueText(const QString& name, double value, const QString& rangeText, bool code)
{
    return QStringLiteral("%1 = %2, %3: %4")
        .arg(name, MessageNumber(value), code ? QStringLiteral("not in its list") : QStringLiteral("outside its range"),
             rangeText);
}

QString CodesText(std::vector<Long> codes)
{
    // The list came by value, so the caller's order survives. Sorting must come first, as unique
    // drops only neighbouring repeats.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    if (codes.empty())
        return QStringLiteral("none");
    // Sorted and without repeats, the codes have no gap exactly when last minus first is the count
    // less one: 1, 2, 3 gives 2 and reads "1 to 3", while 1, 2, 5 gives 4. Two codes read "1 or
    // 2".
    if (codes.size() > 2 && codes.back() - codes.front() == Long(codes.size()) - 1)
        return QStringLiteral("%1 to %2").arg(codes.front()).arg(codes.back());
    QStringList texts;
    for (const Long code : codes)
        texts << QString::number(code);
    if (texts.size() == 1)
        return texts.front();
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}
