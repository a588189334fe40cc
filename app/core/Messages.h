// Messages and texts: the numbered texts of the rudder library's string
// table, the expansion of message templates, and the ways a text reaches the
// user (warning box, error list, status panel, debug-mode error trap).
//
// A template is a text in which "²" is a line break (carriage return), "§" a
// tab and "¤" the place of the next argument. "²²" stands for "²" and "§§"
// for "§"; "¤" has no doubled form, and a "¤" without an argument left stays
// in the text. Arguments left over are appended, each after one blank.
//
// Arguments are values of any kind: numbers are written in their shortest
// decimal form with "." as the decimal point, texts unchanged.
#pragma once

#include "RecordTypes.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <functional>

// The text of a string id ("Res #" and the id when the table has none) comes
// from LoadRudderText of Dll_Rudder.h; RudderText gives it as a QString.
// A missing rudder library throws LibraryError.
QString RudderText(Long id);

// A message value naming the string-table text of id. A plain number held in
// a QVariant is a number, not a string id ("100" stays "100").
QVariant StringId(Integer id);

// A string id (StringId) is replaced by its text; any other value is written
// in the general format. The result is expanded with the arguments.
QString FormatRudderText(const QVariant& value, const QVariantList& args = {});

QString ExpandMessage(const QString& templateText, const QVariantList& args = {});

// Every "²" replaced by a carriage return (doubled marks are not treated).
QString ExpandLineBreaks(const QString& text);

// The line break of the texts shown to the user.
constexpr QChar kCarriageReturn(13);

// A value as text: numbers in their shortest decimal form with ".", texts
// unchanged.
QString GeneralFormat(const QVariant& value);

// A warning box and a line in the error list. A message that is a number, or
// a text that reads as one, is a string id; otherwise it is the template.
// Never fails: a step that fails is skipped.
void ShowMessage(const QVariant& message, const QVariantList& args = {});

// The warning box alone: exclamation icon, OK, the application title.
void WarningBox(const QString& text);

// The string-table text of the id, expanded, as the status panel's progress
// text. Never fails.
void ShowStatus(Long id, const QVariantList& args = {});

// A line in the error list. The number 0 clears the list instead; a StringId
// names its template; anything else is the template itself.
// Callers pass a short prefix ("Error: ", "Warning: ", "") with the message
// texts as arguments, each appended after one blank.
void PostError(const QVariant& message, const QVariantList& args = {});

// A table row refused for its problem: the desktop's beep and the problem
// as a line in the error list. Nothing, and false, when problem is empty.
bool RefuseRow(const QString& problem);

// A value refused for its problem: the problem in a warning box. Nothing,
// and false, when problem is empty.
bool Refused(const QString& problem);

// What became of the typing being checked before it was checked, told after
// the problem of a refused value or row ("The field keeps 3 decimals: 0.0004
// was rounded to 0.000."); empty when it was taken as typed. The forms
// install it; an empty function, the default, tells nothing.
void SetTypingNote(std::function<QString()> note);

// What an error handler knows of the error it caught.
struct RuntimeError {
    Long number = 0;
    QString description;
    QString source;  // empty: the application title
    int line = 0;    // 0 when not known
};

// The debug-mode error trap: outside debug mode nothing; in debug mode a box
// with the error's number, description and the place, asking "Continue ?".
// No ends the program. The place is a text naming where the error was caught.
void ReportError(const QString& place, const RuntimeError& error);
void ReportError(const QString& place, const std::exception& error);
