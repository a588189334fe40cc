// The settings file: an initialisation file of "[section]" headers and
// "key=value" lines, read and written key by key.
//
// Sections and keys are matched without regard to case; the first match
// counts. A value is read trimmed, without one pair of enclosing quotes.
// Lines starting with ";" are comments. Writing a key changes only that key's
// line (or adds one line, or a section header and one line); every other
// line, comments, other sections and unknown keys included, stays byte for
// byte as it was, with its line ending. Names are written as they are given,
// blanks included ("Print Data", "Left Margin").
//
// A line is read as UTF-8 when it is valid UTF-8 and otherwise in
// Windows-1252, the encoding older set-ups wrote; the lines a write makes are
// UTF-8.
//
// The file lives in the user's configuration folder: $ZODOZE_CONFIG_DIR when
// that is set, else $XDG_CONFIG_HOME/Zodoze (by default ~/.config/Zodoze).
// The file is never created by a read; the first write creates it.
#pragma once

#include "RecordTypes.h"

#include <QString>

// The environment variable that points the settings folder elsewhere.
inline constexpr const char* kConfigDirVariable = "ZODOZE_CONFIG_DIR";

// The settings folder, without a trailing "/".
QString SettingsFolder();
// The path of a settings file given by its bare name ("Zodoze.ini").
QString SettingsFilePath(const QString& fileName);

// The value of the key, or the default when the file, the section or the key
// is missing.
QString ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& fileName);

// The integer at the start of the value (an optional sign and digits); 0 when
// the value does not start with one; the default when the key is missing or
// its value empty.
Long ReadProfileInt(const QString& section, const QString& key, Long defaultValue,
                    const QString& fileName);

// Writes the key's value, creating the folder, the file, the section or the
// key as needed. Refuses (false, file unchanged) names and values that would
// break the file's lines: line breaks anywhere, "]" in a section name, "="
// in a key, an empty section or key. Also false when the file cannot be
// written; the file is replaced only once the new content is complete on
// disk, so a failed write leaves it as it was. When false, the error (if
// given) receives the reason.
bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& fileName, QString* error = nullptr);
