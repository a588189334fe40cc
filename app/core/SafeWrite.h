// Writing a file whole or not at all.
//
// The new content goes to a temporary file beside the target; every write
// and the sync to disk are checked, and only a complete file replaces the
// target, by renaming it over the target. On any failure the target keeps
// its old content, the temporary file is removed and the error receives the
// system's reason ("No space left on device").
#pragma once

#include <QByteArray>
#include <QString>

// Writes the content as the whole file at path. Returns false, with the
// reason in error, when the file could not be written completely.
bool WriteWholeFile(const QString& path, const QByteArray& content, QString& error);

// Copies the whole source file onto the target the same way. Returns false,
// with the reason in error, when the source cannot be read or the target
// not written completely.
bool CopyWholeFile(const QString& source, const QString& target, QString& error);
