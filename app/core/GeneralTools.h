// General tools of the program: files and paths, numbers and lists of values,
// the version text, the mail link, cursors and ending the program. They keep
// no state of their own.
//
// Folder paths end with one "/" when they come from DirWithSlash. Flags are
// Booleans (-1 true, 0 false) where the records hold them; plain bool here.
#pragma once

#include "RecordTypes.h"
#include "ZArray.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <optional>

// The program's title and version.
QString ApplicationTitle();
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The folder the program runs from, without a trailing "/".
QString ProgramFolder();

// ---- Files and paths

// True when the file can be opened for reading.
bool FileExist(const QString& path);
// True when the path names an existing folder.
bool IsDirectory(const QString& path);
// Deletes the file when it exists; a failure goes to the debug-mode trap.
void ExKill(const QString& path);

// Moves the content of source onto target. The target is replaced only once
// the new content is complete beside it (written to a temporary file in the
// target's folder, then renamed over the target), so a failure never loses
// the old target. Ten attempts in all (the counter, when given, is shared
// with the caller); after the tenth failure the source is copied to the
// desktop as a recovery copy and the user is told. Returns true when the
// target holds the new content. Throws std::runtime_error when even the
// recovery copy cannot be made. The source is left in place on failure.
bool SafeFileMove(const QString& source, const QString& target, Integer* attempts = nullptr);

// A new unique file name in the temporary folder (the file itself does not
// exist). Throws std::runtime_error when the folder cannot be written.
QString TempFileName();

// Makes the path the current directory; failures are ignored.
void ChangeDirectory(const QString& path);

// Empty stays empty; otherwise trimmed, one trailing "/" removed, one added.
QString DirWithSlash(const QString& path);
// Trimmed, with one trailing "/" removed.
QString TrimTrailingSlash(const QString& path);
// The trimmed path up to and including its last "/"; the current directory
// (without a trailing "/") for a bare file name.
QString PathOfFile(const QString& path);
// The text after the last "/".
QString FileNameOfPath(const QString& path);
// The file name's text after its last dot, in lower case; empty when the file
// name has no dot. A dot in a folder name never counts.
QString FileExtension(const QString& path);
// The trimmed path without the file name's last dot and what follows.
QString StripExtension(const QString& path);
// The text before the first NUL character.
QString CutAtNul(const QString& text);
// The user's desktop folder, without a trailing "/".
QString DesktopFolder();
// The user's documents folder when it exists, else the home folder; without
// a trailing "/".
QString DocumentsFolder();

// ---- Numbers, texts and lists of values

// The largest (smallest) of all values.
double MaxOf(double value, std::initializer_list<double> further);
double MinOf(double value, std::initializer_list<double> further);
// Values of mixed kind: numbers compare as numbers, texts as texts; an empty
// QVariant when two values cannot be compared (a number and a text that is
// not a number).
QVariant MaxOf(const QVariant& value, const QVariantList& further);
QVariant MinOf(const QVariant& value, const QVariantList& further);

// |x| < tolerance.
bool IsNearZero(Single x, Single tolerance = 0.001f);
// x rounded to n decimals, halves away from zero.
Single RoundToDigits(Single x, Integer n);
// Sorts the whole array ascending.
void SortSingles(ZArray<Single>& values);
// Quicksort of the range low to high.
void QuickSortSingles(ZArray<Single>& values, int32_t low, int32_t high);
// Reads the numbers of a text (separated by tab, comma, blank, semicolon or
// "=", "." as the decimal point, at most 400) into values(1 to 400); returns
// how many were read.
int32_t ParseValues(const QString& text, ZArray<double>& values);
// The destination becomes values(1 to n) of the list's n numbers.
void ToIntegerArray(ZArray<Integer>& destination, const QVariantList& list);
// True for a value that holds a number (an integer or a real of any width).
bool IsNumberValue(const QVariant& value);
// The number at the start of a text, "." as the decimal point, blanks before
// it skipped ("3.5cm" gives 3.5); 0 when the text does not start with one.
double LeadingNumber(const QString& text);
// A value as text, numbers in their shortest form with ".".
QString VarToText(const QVariant& value);
// Overwrites every occurrence of searched, left to right, by the replacement
// of the same length.
void ReplaceChars(QString& text, const QString& searched, const QString& replacement);
// A menu caption without access-key marks, cut before the first "...".
QString MenuCaptionText(const QString& caption);

// Without a value, the program's version text ("1.0", "1.5i"; the revision
// is added in debug mode). With a value, that version number as text:
// "Unknown ver." for 0, else with one to four decimals ("0.2", "2.0").
QString VersionText(std::optional<Single> value = std::nullopt, bool dotBeforeLetter = false);

// ---- The user and the program

// Returns the flag's value and sets it true (around code that fills controls).
Boolean BeginUpdating(Boolean& flag);
void CursorDefault();
void CursorHourglass();
// Waits, letting pending events through all the while.
void WaitSeconds(double seconds);
// The "mailto:" link with the subject and body encoded for a link.
QString MailLink(const QString& subject, const QString& address, const QString& body);
// Opens the user's mail program on that link; true when the desktop took it.
bool SendMail(const QString& subject, const QString& address, const QString& body);
// Ends the program at once.
void EndProgram();
