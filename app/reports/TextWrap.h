// Texts the user typed (names, the file's path, the organisation) are as
// long as the user made them: a page breaks such a text into lines that
// keep inside the width it has, at any font size and on any paper.
#pragma once

#include "PrintTarget.h"

#include <QString>
#include <QStringList>

// The lines the text takes in the target's current font when no line may be
// wider than `width` (cm): broken at blanks, and inside a word only where
// the word alone is wider. A text that fits is one line, as it stands; each
// line holds at least one character, however narrow the width.
QStringList WrappedLines(const PrintTarget& target, const QString& text, double width);
