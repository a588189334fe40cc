/*
 * Writes numbers by working on their decimal digits as text, so the rounding does not meet binary
 * fractions. FormatNumber gets the shortest digits of the value, splits them into a Decimal,
 * rounds that to the pattern's decimals, then fills the integer part from the right and the
 * fraction from the left. Scientific patterns take the same path for the mantissa once the
 * exponent is split off. The other public functions choose a value or a pattern and lead to
 * FormatNumber, except that FormatValue hands back a text that is no number.
 */
#include "NumberFormat.h"

#include "core/GeneralTools.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

const QString kExponentMark = QStringLiteral(" E-");

bool IsDigitChar(QChar c)
{
    return c == u'0' || c == u'#';
}

// A number as decimal digits: the integer digits without leading zeros
// (empty for a number below 1) and the fraction digits.
struct Decimal {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

void DropLeadingZeros(std::string& digits)
{
    // A text of zeros alone becomes empty, which IsZero and WriteIntegerPart rely on.
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// The shortest decimal text that reads back as the value. A value that is
// exactly a Single is written as that Single, so 2.675f rounds as "2.675"
// and not as the double 2.67499995.
std::string ShortestText(double value, std::chars_format format)
{
    // The longest fixed text of a double takes well under 400 characters, so the conversion cannot
    // run out of room and its error code is not read.
    char buffer[1200];
    const float single = float(value);
    const std::to_chars_result written = double(single) == value
                                             ? std::to_chars(buffer, buffer + sizeof buffer, single, format)
                                             : std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, written.ptr);
}

Decimal SplitDecimalText(const std::string& text)
{
    Decimal number;
    std::string digits = text;
    if (!digits.empty() && digits[0] == '-') {
        number.negative = true;
        digits.erase(0, 1);
    }
    const size_t point = digits.find('.');
    number.integer = digits.substr(0, point);
    if (point != std::string::npos)
        number.fraction = digits.substr(point + 1);
    DropLeadingZeros(number.integer);
    return number;
}

// Rounds to the number of decimals, a half away from zero, and pads the
// fraction with zeros to exactly that many digits.
void RoundTo(Decimal& number, size_t decimals)
{
    if (number.fraction.size() <= decimals) {
        number.fraction.append(decimals - number.fraction.size(), '0');
        return;
    }
    // The first digit cut off decides alone: "2.675" to two decimals sees the 5 and goes up to
    // 2.68.
    const bool up = number.fraction[decimals] >= '5';
    number.fraction.resize(decimals);
    if (!up)
        return;
    // The carry runs over both parts as one digit string: 9.996 to two decimals gives "999", which
    // turns to "000", gets a "1" in front and splits into 10 and 00. With no digits left at all,
    // as for 0.5 to no decimals, the inserted "1" is the result.
    std::string digits = number.integer + number.fraction;
    int k = int(digits.size()) - 1;
    while (k >= 0 && digits[size_t(k)] == '9')
        digits[size_t(k--)] = '0';
    if (k >= 0)
        ++digits[size_t(k)];
    else
        digits.insert(0, 1, '1');
    number.fraction = digits.substr(digits.size() - decimals);
    number.integer = digits.substr(0, digits.size() - decimals);
    DropLeadingZeros(number.integer);
}

bool IsZero(const Decimal& number)
{
    return number.integer.empty() && number.fraction.find_first_not_of('0') == std::string::npos;
}

qsizetype CountDigitChars(const QString& pattern)
{
    qsizetype count = 0;
    for (QChar c : pattern)
        count += IsDigitChar(c) ? 1 : 0;
    return count;
}

// The integer part written right to left into the pattern's integer part.
QString WriteIntegerPart(const std::string& digits, const QString& pattern)
{
    qsizetype leftmostDigitChar = -1;
    for (qsizetype i = 0; i < pattern.size() && leftmostDigitChar < 0; ++i)
        if (IsDigitChar(pattern[i]))
            leftmostDigitChar = i;

    QString out;
    int next = int(digits.size()) - 1;  // the next digit to place, from the right
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern[i];
        if (IsDigitChar(c)) {
            // "##0" with 12345 places 5 and 4, then writes "123" at the leftmost digit character,
            // so no digit is lost.
            if (next >= 0 && i == leftmostDigitChar) {
                out.prepend(QString::fromLatin1(digits.data(), next + 1));
                next = -1;
            } else if (next >= 0) {
                out.prepend(QChar::fromLatin1(digits[size_t(next--)]));
            } else if (c == u'0') {
                out.prepend(u'0');
            }
        } else if (next >= 0 || pattern.left(i).contains(u'0')) {
            // With "# ##0", 3512 still has a digit to place here and keeps the blank; 512 has none
            // left and no "0" lies further left, so the blank goes.
            out.prepend(c);
        }
    }
    if (leftmostDigitChar < 0 && next >= 0)
        out.prepend(QString::fromLatin1(digits.data(), next + 1));
    return out;
}

// The fraction written left to right; a "#" drops a zero when only zeros
// under "#" characters follow it.
QString WriteFractionPart(const std::string& digits, const QString& pattern)
{
    // dropped[k]: the k-th digit character and all after it write nothing.
    const qsizetype count = CountDigitChars(pattern);
    // The extra last entry counts as dropped and starts the scan from the right: digits "500"
    // under "0##" leave "5". The digits must be as many as the pattern's digit characters, which
    // RoundTo sees to beforehand.
    std::vector<bool> dropped(size_t(count) + 1, false);
    dropped[size_t(count)] = true;
    {
        qsizetype k = count;
        for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
            if (!IsDigitChar(pattern[i]))
                continue;
            --k;
            dropped[size_t(k)] = dropped[size_t(k) + 1] && pattern[i] == u'#' && digits[size_t(k)] == '0';
        }
    }
    QString out;
    qsizetype k = 0;
    for (QChar c : pattern) {
        if (IsDigitChar(c)) {
            if (!dropped[size_t(k)])
                out += QChar::fromLatin1(digits[size_t(k)]);
            ++k;
        } else if (k == count || !dropped[size_t(k)]) {
            out += c;
        }
    }
    return out;
}

QString WriteDecimal(Decimal number, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QString integerPattern = point < 0 ? pattern : pattern.left(point);
    const QString fractionPattern = point < 0 ? QString() : pattern.mid(point + 1);
    RoundTo(number, size_t(CountDigitChars(fractionPattern)));

    QString text = WriteIntegerPart(number.integer, integerPattern);
    // The point stays even when the whole fraction is dropped: "0.##" writes 2 as "2.".
    if (point >= 0)
        text += u'.' + WriteFractionPart(number.fraction, fractionPattern);
    // Tested after rounding, so -0.001 under "0.00" prints "0.00" without a minus sign.
    if (number.negative && !IsZero(number)) {
        qsizetype first = 0;
        while (first < text.size() && !text[first].isDigit() && text[first] != u'.')
            ++first;
        text.insert(first, u'-');
    }
    return text;
}

QString WriteScientific(double value, const QString& mantissaPattern)
{
    Decimal mantissa;
    int exponent = 0;
    if (value != 0.0) {
        const std::string text = ShortestText(value, std::chars_format::scientific);
        const size_t e = text.find('e');
        mantissa = SplitDecimalText(text.substr(0, e));
        exponent = std::stoi(text.substr(e + 1));
        // Rounding may carry the mantissa to 10: it becomes 1 and the
        // exponent grows by one.
        const qsizetype point = mantissaPattern.indexOf(u'.');
        RoundTo(mantissa, size_t(point < 0 ? 0 : CountDigitChars(mantissaPattern.mid(point + 1))));
        // 9996 under "0.00" comes as 9.996 with exponent 3, rounds to 10 and 00, and leaves as
        // "1.00 E04". WriteDecimal rounds once more, but finds only a zero to cut off.
        if (mantissa.integer.size() > 1) {
            mantissa.fraction.insert(0, mantissa.integer.substr(1));
            mantissa.integer.resize(1);
            ++exponent;
        }
    } else {
        // Zero has no digits and keeps exponent 0, so "0.00" writes "0.00 E00".
        mantissa.negative = std::signbit(value);
    }
    QString exponentText = QString::number(std::abs(exponent)).rightJustified(2, u'0');
    if (exponent < 0)
        exponentText.prepend(u'-');
    return WriteDecimal(mantissa, mantissaPattern) + QStringLiteral(" E") + exponentText;
}

} // namespace

QString FormatNumber(double value, const QString& pattern)
{
    // Infinity and NaN have no digits to split, so they must leave here.
    if (!std::isfinite(value))
        return QString::fromLatin1(kNotANumberText);
    if (pattern.endsWith(kExponentMark))
        return WriteScientific(value, pattern.left(pattern.size() - kExponentMark.size()));
    return WriteDecimal(SplitDecimalText(ShortestText(value, std::chars_format::fixed)), pattern);
}

QString FormatValue(const QVariant& value, const QString& pattern)
{
    if (IsNumberValue(value))
        return FormatNumber(value.toDouble(), pattern);
    const QString text = value.toString();
    bool isNumber = false;
    // Blanks around the text are ignored for the test only; a text that is no number keeps them. A
    // decimal comma makes it such a text.
    const double number = text.trimmed().toDouble(&isNumber);
    return isNumber ? FormatNumber(number, pattern) : text;
}

QString FormatDefault(const QVariant& value)
{
    return FormatValue(value, QString::fromLatin1(kDefaultPattern));
}

QString FormatExponent(double value, Single threshold, const QString& pattern)
{
    return FormatNumber(value, std::abs(value) >= double(threshold) ? pattern + kExponentMark : pattern);
}
