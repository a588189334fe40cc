// Marked-up labels: "^" raises the next character (superscript), "_" lowers
// it (subscript), "~" draws it in the symbol font. A marker written twice
// stands for itself; a marker at the very end marks nothing.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

struct TextPiece {
    QString text;   // a run of plain characters, or the one marked character
    QChar marker;   // u'\0' plain, or u'^', u'_', u'~'
    bool operator==(const TextPiece&) const = default;
};

// The pieces of a marked-up text, in order. Consecutive plain characters
// (doubled markers reduced to one) form one piece; each marked character is
// a piece of its own. A text without markers is one plain piece; an empty
// text gives no piece.
QList<TextPiece> SplitMarkedText(const QString& text);

// Whether the marked-up text lowers a character (a subscript).
bool HasLoweredCharacter(const QString& text);
