/*
 * Splits a label in one pass, collecting plain characters until a marker closes the run; the
 * subscript test reuses that split, so both read doubled markers alike.
 */
#include "MarkedText.h"

#include <algorithm>

namespace {

bool IsMarker(QChar c)
{
    return c == u'^' || c == u'_' || c == u'~';
}

} // namespace

QList<TextPiece> SplitMarkedText(const QString& text)
{
    QList<TextPiece> pieces;
    if (text.isEmpty())
        return pieces;
    TextPiece plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsMarker(c)) {
            plain.text += c;
            continue;
        }
        const bool last = i + 1 == text.size();
        // Tested before marking, so pairs are taken from the left: "a^^^2" gives "a^" and then a
        // raised "2".
        if (!last && text[i + 1] == c) {
            plain.text += c;
            ++i;
            continue;
        }
        if (!plain.text.isEmpty())
            pieces.append(plain);
        plain = TextPiece();
        // A marker at the end gives a piece with empty text, which HasLoweredCharacter has to
        // skip.
        pieces.append({last ? QString() : QString(text[i + 1]), c});
        ++i;
    }
    if (!plain.text.isEmpty() || pieces.isEmpty())
        pieces.append(plain);
    return pieces;
}

bool HasLoweredCharacter(const QString& text)
{
    const QList<TextPiece> pieces = SplitMarkedText(text);
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const TextPiece& piece) { return piece.marker == u'_' && !piece.text.isEmpty(); });
}
