// The texts a user types into the project: the ship's name, builder and job,
// and the names of the sections. The data file holds each on a line of its
// own in Windows-1252 and reads it back without the blanks around it, so a
// text is stored as the file will give it back, and one with a character
// the file cannot hold is refused rather than saved changed.
#pragma once

#include <QString>

// The text as the data file reads it back: line breaks and TABs as blanks,
// and no blanks at either end.
QString StoredText(const QString& typed);

// Why the text cannot be stored as the field (its name in a message: "ship
// name"), empty when it can: the characters the data file cannot hold, each
// named once.
QString TypedTextProblem(const QString& field, const QString& typed);
