/*
 * Turns the numbers and texts of a rudder data file into characters and back. On the way out a
 * number passes through SignedDigits and DigitsOf, and ValueForm adds the blank behind it; on the
 * way in SplitValues cuts a line into fields and ParseToken tries each of them as a number. Text
 * passes through AnsiFromText and TextFromAnsi, which share the table of high characters. No state
 * is kept between calls, so the functions need no order.
 */
#include "RudderFileFormat.h"

#include "Messages.h"
#include "RudderIni.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rudfile {

namespace {

// Characters of Windows-1252 at 0x80 to 0x9F; 0 where the code page has none.
constexpr char16_t kAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char AnsiByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    if (c >= 0x80 && c <= 0x9F)  // a byte without a character stands for itself
        return kAnsiHigh[c - 0x80] == 0 ? char(c) : '?';
    // The index in the table gives the byte: U+20AC stands at index 0 and becomes 0x80.
    for (int k = 0; k < 32; ++k)
        if (kAnsiHigh[k] == c)
            return char(0x80 + k);
    return '?';
}

bool IsSeparator(char c)
{
    return c == '\t' || c == ',' || c == ' ' || c == ';' || c == '=';
}

Token ParseToken(std::string_view text)
{
    Token token{text};
    // std::from_chars takes no leading "+", so it is cut from this copy; token.text keeps the
    // field as it stood, for messages.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+')
        return token;
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::general);
    // The whole field must be used up: "12abc" stops after two characters and stays text.
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (result.ec == std::errc() && result.ptr == digits.data() + digits.size()
        && std::isfinite(value)) {
        token.value = value;
        token.isNumber = true;
    }
    return token;
}

// The digits of a magnitude: 7 significant digits at most, trailing zeros
// dropped, no zero before the decimal point, "E" before an exponent. The
// conversion ignores the locale, which the program's framework sets from
// the user's settings.
std::string DigitsOf(double magnitude)
{
    char buffer[32];
    // Seven digits hide the noise of a Single widened to double: 0.2f is about 0.200000003 and
    // comes out as "0.2", then ".2".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::general, 7);
    std::string digits(buffer, result.ptr);
    for (char& c : digits)
        if (c == 'e')
            c = 'E';
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return digits;
}

std::string SignedDigits(Single value)
{
    // The test for 0 catches negative zero too, so "-0" is not written.
    if (!std::isfinite(value) || value == 0)
        return " 0";
    return (value < 0 ? "-" : " ") + DigitsOf(std::fabs(double(value)));
}

}  // namespace

QString FileText(long id)
{
    return ExpandMessage(RudderText(Long(id)));
}

std::string ValueForm(Single value)
{
    return SignedDigits(value) + ' ';
}

std::string ValueForm(long long value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : " ") + digits + ' ';
}

std::string PointForm(Single value)
{
    return SignedDigits(value);
}

std::string PointToText(const TY_PointUV& point)
{
    return PointForm(point.u) + '\t' + PointForm(point.v) + '\t';
}

Single ValueAsRead(Single value)
{
    // Writes the value and parses it again: 1234.5679 comes back as 1234.568.
    const std::vector<Token> tokens = SplitValues(PointForm(value));
    return tokens.size() == 1 && tokens[0].isNumber ? Single(tokens[0].value) : 0;
}

QString TextFromAnsi(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Byte 0x80 becomes U+20AC. Byte 0x81 has no entry and becomes code point 0x81, which
        // AnsiByteOf turns back into the same byte.
        const char16_t high = (b >= 0x80 && b <= 0x9F) ? kAnsiHigh[b - 0x80] : 0;
        text.append(QChar(high != 0 ? high : char16_t(b)));
    }
    return text;
}

QByteArray AnsiFromText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        // A surrogate pair is one character, so it gives one "?" and not two.
        if (c.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate()) {
            bytes.append('?');
            ++k;
            continue;
        }
        bytes.append(AnsiByteOf(c.unicode()));
    }
    return bytes;
}

bool IsCommentLine(std::string_view line)
{
    return !line.empty() && line.front() == '*';
}

bool IsSectionHeader(std::string_view line)
{
    // Only six characters count, so a name may follow the dashes. Two blanks before them leave
    // "----", which is no header.
    std::string_view first = line.substr(0, 6);
    while (!first.empty() && first.front() == ' ')
        first.remove_prefix(1);
    while (!first.empty() && first.back() == ' ')
        first.remove_suffix(1);
    return first == "------";
}

QString TextLineOf(const QString& text)
{
    QString line = text;
    line.replace(kCarriageReturn, QChar(' '));
    line.replace(QChar(10), QChar(' '));
    line.replace(QChar(9), QChar(' '));
    if (line.startsWith(QChar('*')) || line.startsWith(QStringLiteral("------")))
        line.prepend(QChar(' '));
    return line;
}

QString TextOfLine(std::string_view line)
{
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return TextFromAnsi(line);
}

FileStamp CurrentFileStamp()
{
    FileStamp stamp;
    ReadUserInfo(QString::fromLatin1(kSettingsFileName), stamp.user, stamp.organisation, stamp.login);
    stamp.when = QDateTime::currentDateTime();
    return stamp;
}

std::vector<Token> SplitValues(std::string_view line)
{
    std::vector<Token> tokens;
    size_t k = 0;
    while (k < line.size()) {
        // Two commas cannot mark an omitted field: "1,,3" gives two fields, and 3 is the second.
        while (k < line.size() && IsSeparator(line[k]))
            ++k;
        const size_t start = k;
        while (k < line.size() && !IsSeparator(line[k]))
            ++k;
        if (k > start)
            tokens.push_back(ParseToken(line.substr(start, k - start)));
    }
    return tokens;
}

}  // namespace rudfile
