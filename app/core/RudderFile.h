// Moving a project between the project record and a rudder data file (".rud"):
// open, create and save.
//
// Opening reads the whole file into a scratch record and hands it to the
// project only when every line was read; a damaged file is refused with a
// message naming the file and the line, and the project stays as it was.
// Saving writes the new content completely beside the target before it
// replaces the target, so a failing save leaves the old file intact.
#pragma once

#include "RudderFileFormat.h"
#include "TY_Rudder.h"

#include <QByteArray>
#include <QString>

#include <optional>

// True when the first line of the file that is not a comment is the ZODOZE
// header; false for a missing or empty file.
bool IsRudderFile(const QString& path);

// Opening a file, which rebuilds the derived blade data as well, is the
// kernel's OpenRudderFile (kernel/ProjectOpening.h).

class RudderFileReader;

// The file's records read into the scratch record, from its defaults;
// throws on anything that stops the read. Returns the data version.
Single ReadProjectRecords(RudderFileReader& reader, TY_Rudder& scratch);

// The plates a data file stores, as read (centroids and data, no outlines):
// those the program last read from the file or wrote into it, while the
// file is as it was then (KeptFilePlates.h), else read from it. False,
// quietly, when the file cannot be read as a whole.
bool ReadStoredPlates(const QString& path, ZArray<TY_Plate>& plates);

// The whole content of the file at path; false, with the reason in error,
// when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& content, QString& error);

// Shows the status text id with the path while a file is read or written,
// and clears the status line however the operation ends.
class FileStatusLine {
public:
    FileStatusLine(long id, const QString& path);
    ~FileStatusLine();
    FileStatusLine(const FileStatusLine&) = delete;
    FileStatusLine& operator=(const FileStatusLine&) = delete;
};

// The label of that undo step.
inline constexpr const char* kContourClosedLabel = "Blade contour closed";

// Creates the file, or empties an existing one, with only the header block.
// A read-only file is refused with a message and the save dialog is shown;
// the name chosen replaces the path. Returns true when the file was written.
bool CreateRudderFile(QString& path);
// The same with a given stamp in the file's comment block instead of the
// user of the settings file and the present time.
bool CreateRudderFile(QString& path, const rudfile::FileStamp& stamp);

// Rewrites an existing data file from the project: the lines before its
// VERSION section are kept, everything after is written anew. With the
// backup flag the old file is first copied to the same name with ".bak".
// The caller prepares the blade first (PrepareBladeForUse), as
// the save commands do, so that the plate data are stored with their zones.
// A read-only file is refused with a message and the save dialog is shown,
// and the save goes to the name chosen, keeping the read-only file's header
// block. Returns true when the file holds the project; false, with the
// failure reported, when nothing was saved. A file that is no longer there
// is not recreated.
bool SaveRudderFile(const QString& path, const TY_Rudder& project, Boolean backup);
// The same with a given stamp in the VERSION section's comment block.
bool SaveRudderFile(const QString& path, const TY_Rudder& project, Boolean backup,
                    const rudfile::FileStamp& stamp);

// Save as: writes the project to path, new or not, in one step, keeping the
// lines before the VERSION section of headerFile (the file the project came
// from), or beginning with a new header block when there is no such file.
// With the backup flag the file's old content, if it had one, is kept with
// ".bak". A read-only path is refused like SaveRudderFile does, and the name
// chosen then replaces the path. Returns true when the file holds the
// project; false, with the failure reported, when nothing was saved.
bool SaveRudderFileAs(QString& path, const QString& headerFile, const TY_Rudder& project, Boolean backup);
// The same with a given stamp in the file's comment blocks.
bool SaveRudderFileAs(QString& path, const QString& headerFile, const TY_Rudder& project, Boolean backup,
                      const rudfile::FileStamp& stamp);

// The whole content SaveRudderFile writes: the old file's lines before its
// VERSION header, then the VERSION section and the project's sections.
QByteArray RudderFileContent(const QByteArray& oldContent, const TY_Rudder& project,
                             const rudfile::FileStamp& stamp);

// Copies the file to the same name with the given extension (".bak"), which
// replaces the file name's own extension. Returns true when the copy is
// complete; a failed copy leaves an older backup as it was, and the error
// (if given) receives the reason.
bool BackupRudderFile(const QString& path, const QString& extension, QString* error = nullptr);
