#include "TypedTexts.h"

#include "RudderFileFormat.h"

namespace {

// The text as it comes back from its line of the data file.
QString ReadBack(const QString& text)
{
    return rudfile::TextOfLine(rudfile::AnsiFromText(rudfile::TextLineOf(text)).toStdString());
}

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
    return ReadBack(typed);
}

QString TypedTextProblem(const QString& field, const QString& typed)
{
    const QString missing = CharactersNotHeld(typed);
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("The %1 holds characters that the project file cannot store: %2. "
                          "Please write them otherwise.")
        .arg(field, missing);
}
