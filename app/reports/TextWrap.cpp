#include "TextWrap.h"

namespace {

// The number of characters from the start of the word that fit the width,
// at least one, and never half of a character outside the basic plane.
qsizetype FittingLength(const PrintTarget& target, const QString& word, double width)
{
    qsizetype length = 1;
    for (qsizetype next = 1; next < word.size(); ++next) {
        if (word.at(next).isLowSurrogate())
            continue;
        if (target.TextWidth(word.left(next)) > width)
            break;
        length = next;
    }
    if (word.at(length - 1).isHighSurrogate() && length < word.size())
        ++length;
    return length;
}

}  // namespace

QStringList WrappedLines(const PrintTarget& target, const QString& text, double width)
{
    if (target.TextWidth(text) <= width)
        return {text};
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (target.TextWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        while (target.TextWidth(line) > width && line.size() > 1) {
            const qsizetype cut = FittingLength(target, line, width);
            if (cut >= line.size())
                break;
            lines << line.left(cut);
            line = line.mid(cut);
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}
