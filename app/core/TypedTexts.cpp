#include "TypedTexts.h"

#include "RudderFileFormat.h"
#include "MessageTexts.h"

namespace {

// The characters of the text that the data file cannot hold, each once, in
// the order they first come; a character outside the basic plane is one
// pair of surrogates.
QString CharactersNotHeld(const QString& text)
{
    QString missing;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const bool pair = text.at(k).isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate();
        const QString character = text.mid(k, pair ? 2 : 1);
        if (rudfile::TextFromAnsi(rudfile::AnsiFromText(character).toStdString()) != character
            && !missing.contains(character))
            missing += character;
        if (pair)
            ++k;
    }
    return missing;
}

}  // namespace

QString StoredText(const QString& typed)
{
    // The line the writer makes of the text, read back as the reader does.
    return rudfile::TextOfLine(rudfile::AnsiFromText(rudfile::TextLineOf(typed)).toStdString());
}

QString TypedTextProblem(const QString& field, const QString& typed)
{
    const QString missing = CharactersNotHeld(typed);
    if (missing.isEmpty())
        return QString();
    return MessageText(Message::kTypedTextCharacters).arg(field, missing);
}
