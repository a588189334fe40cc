/*
 * Turns message ids and templates into finished text and hands it to the user interface. A text is
 * looked up in the string table, expanded with its arguments by ExpandMessage, and then goes to a
 * box, the error list or the status panel through Ui(). The refusal functions take a ready problem
 * text instead, return true when there was one, and add the note from one shared function object,
 * which has an effect only once it is installed.
 */
#include "Messages.h"

#include "Dll_Rudder.h"
#include "GeneralTools.h"
#include "Globals.h"
#include "UiServices.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include "MessageTexts.h"

namespace {

constexpr QChar kLineBreakMark(0x00B2);  // "²"
constexpr QChar kTabMark(0x00A7);        // "§"
constexpr QChar kArgumentMark(0x00A4);   // "¤"
constexpr QChar kTab(9);

template <class T>
QString ShortestText(T value)
{
    // The shortest form of a float or double fits in 64 characters, so the error code is not
    // consulted. to_chars writes no terminating zero, hence the explicit length.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// The string id a message names: a number, or a text that reads as one.
bool MessageStringId(const QVariant& message, Long& id)
{
    bool ok = IsNumberValue(message);
    const double number = ok ? message.toDouble() : message.toString().trimmed().toDouble(&ok);
    // Written as a negated comparison so that NaN, which compares false, is rejected too. The
    // range is checked before the cast, which cuts off a fraction: "12.7" gives id 12.
    if (!ok || !(std::fabs(number) <= double(INT32_MAX)))
        return false;
    id = Long(number);
    return true;
}

QString MissingText(Long id)
{
    return QStringLiteral("Res #") + QString::number(id);
}

} // namespace

QString GeneralFormat(const QVariant& value)
{
    switch (value.typeId()) {
    // Float has its own case because widening it first would show the rounding error: 0.1f would
    // come out as 0.10000000149011612.
    case QMetaType::Float:
        return ShortestText(value.toFloat());
    case QMetaType::Double:
        return ShortestText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QVariant StringId(Integer id)
{
    return QVariant::fromValue<Integer>(id);
}

QString RudderText(Long id)
{
    return QString::fromStdU16String(LoadRudderText(id));
}

QString FormatRudderText(const QVariant& value, const QVariantList& args)
{
    // Only a value held as Short is looked up; an int 100 becomes the text "100".
    const QString text = value.typeId() == QMetaType::Short ? RudderText(value.toInt())
                                                             : GeneralFormat(value);
    return ExpandMessage(text, args);
}

QString ExpandMessage(const QString& templateText, const QVariantList& args)
{
    QString result;
    qsizetype next = 0;
    const qsizetype length = templateText.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = templateText.at(i);
        // After the last character d is a null QChar, which equals no mark, so a mark at the end
        // counts as single.
        const QChar d = i + 1 < length ? templateText.at(i + 1) : QChar();
        if (c == kLineBreakMark) {
            // Pairs are taken from the left: "²²²" gives one "²" and then a carriage return.
            if (d == kLineBreakMark) {
                result += kLineBreakMark;
                ++i;
            } else {
                result += kCarriageReturn;
            }
        } else if (c == kTabMark) {
            if (d == kTabMark) {
                result += kTabMark;
                ++i;
            } else {
                result += kTab;
            }
        } else if (c == kArgumentMark) {
            // The inserted text is not scanned again, so marks inside an argument are not expanded
            // here.
            result += next < args.size() ? GeneralFormat(args.at(next)) : QString(kArgumentMark);
            ++next;
        } else {
            result += c;
        }
    }
    // For example "a ¤" with the arguments 1 and 2 gives "a 1 2".
    for (; next < args.size(); ++next)
        result += QLatin1Char(' ') + GeneralFormat(args.at(next));
    return result;
}

QString ExpandLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(kLineBreakMark, kCarriageReturn);
    return result;
}

void ShowMessage(const QVariant& message, const QVariantList& args)
{
    QString text;
    Long id = 0;
    if (MessageStringId(message, id)) {
        // A failed lookup still leaves something to show, such as "Res #12".
        try {
            text = RudderText(id);
        } catch (...) {
            text = MissingText(id);
        }
    } else {
        text = message.toString();
    }
    try {
        CursorDefault();
    } catch (...) {
    }
    text = ExpandMessage(text, args);
    try {
        CursorDefault();
        Ui().DoEvents();
    } catch (...) {
    }
    // The steps have separate try blocks, so a failing error list does not keep the warning box
    // from appearing.
    try {
        Ui().PostErrorLine(text);
    } catch (...) {
    }
    try {
        WarningBox(text);
    } catch (...) {
    }
}

void WarningBox(const QString& text)
{
    CursorDefault();
    Ui().MessageBox(ExpandLineBreaks(text), ApplicationTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
}

namespace {

std::function<QString()>& TypingNote()
{
    // A function-local static is built on first use, so it exists however early it is called. The
    // reference lets SetTypingNote replace it.
    static std::function<QString()> note;
    return note;
}

// The problem, and what became of the typing refused.
QString WithTypingNote(const QString& problem)
{
    // Calling an empty std::function would throw, hence the test. The note is asked for anew at
    // each refusal.
    const QString note = TypingNote() ? TypingNote()() : QString();
    return note.isEmpty() ? problem : problem + QLatin1Char(' ') + note;
}

}  // namespace

void SetTypingNote(std::function<QString()> note)
{
    TypingNote() = std::move(note);
}

bool RefuseRow(const QString& problem)
{
    if (problem.isEmpty())
        return false;
    Ui().Beep();
    Ui().PostErrorLine(WithTypingNote(problem));
    return true;
}

bool Refused(const QString& problem)
{
    if (problem.isEmpty())
        return false;
    // The problem is not expanded as a template: "¤" stays, though WarningBox still turns "²" into
    // a line break.
    WarningBox(WithTypingNote(problem));
    return true;
}

void ShowStatus(Long id, const QVariantList& args)
{
    // The try block covers the lookup as well, so a text that cannot be loaded leaves the panel as
    // it was.
    try {
        Ui().ShowStatusText(ExpandMessage(RudderText(id), args));
    } catch (...) {
    }
}

void PostError(const QVariant& message, const QVariantList& args)
{
    if (IsNumberValue(message) && message.toDouble() == 0) {
        Ui().ClearErrorList();
        return;
    }
    const QString text = message.typeId() == QMetaType::Short
                             ? ExpandMessage(RudderText(message.toInt()), args)
                             : ExpandMessage(GeneralFormat(message), args);
    Ui().PostErrorLine(text);
}

void ReportError(const QString& place, const RuntimeError& error)
{
    if (!DebugMode)
        return;
    const QString where = error.line > 0 ? MessageText(Message::kErrorPlaceLine).arg(place).arg(error.line)
                                         : MessageText(Message::kErrorPlace).arg(place);
    // One arg call fills the three places together, so a "%1" inside the description is not taken
    // for a place.
    const QString text =
        MessageText(Message::kErrorContinue).arg(QString::number(error.number), error.description, where);
    const QString source = error.source.isEmpty() ? ApplicationTitle() : error.source;
    const MsgAnswer answer =
        Ui().MessageBox(text, MessageText(Message::kErrorSource).arg(source), MsgButtons::YesNo, MsgIcon::Exclamation);
    if (answer == MsgAnswer::No)
        EndProgram();
}

void ReportError(const QString& place, const std::exception& error)
{
    // Number and line stay 0 and the source empty, so the box shows number 0, the place without a
    // line, and the application title.
    RuntimeError info;
    info.description = QString::fromLocal8Bit(error.what());
    ReportError(place, info);
}
