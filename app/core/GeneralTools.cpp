#include "GeneralTools.h"

#include "Dll_Tamsil.h"
#include "Globals.h"
#include "Messages.h"
#include "SafeWrite.h"
#include "UiServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>
#include "MessageTexts.h"

namespace {

constexpr QChar kSeparator('/');
constexpr int kMoveAttempts = 10;
constexpr int32_t kMaxParsedValues = 400;

// The position of the file name's last dot, or -1 when the file name has none.
qsizetype ExtensionDot(const QString& trimmedPath)
{
    const qsizetype dot = trimmedPath.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = trimmedPath.lastIndexOf(kSeparator);
    return dot > slash ? dot : -1;
}

// The folder's path for the name, or, when a file of that name exists,
// for the name with " (2)", " (3)" ... before its extension.
QString FreeFileName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString path = dir.filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension));
    return path;
}

// -1, 0 or 1 as a compares to b; no value when they cannot be compared. Two
// texts compare as texts; a number and a text compare as numbers when the
// text reads as one.
std::optional<int> CompareValues(const QVariant& a, const QVariant& b)
{
    const bool aNumber = IsNumberValue(a);
    const bool bNumber = IsNumberValue(b);
    if (!aNumber && !bNumber) {
        if (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString)
            return std::nullopt;
        const int order = QString::compare(a.toString(), b.toString());
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    bool okA = true;
    bool okB = true;
    const double x = aNumber ? a.toDouble() : a.toString().trimmed().toDouble(&okA);
    const double y = bNumber ? b.toDouble() : b.toString().trimmed().toDouble(&okB);
    if (!okA || !okB || std::isnan(x) || std::isnan(y))
        return std::nullopt;
    return x < y ? -1 : (x > y ? 1 : 0);
}

QVariant Extreme(const QVariant& value, const QVariantList& further, int wanted)
{
    QVariant result = value;
    for (const QVariant& w : further) {
        const std::optional<int> order = CompareValues(w, result);
        if (!order)
            return QVariant();
        if (*order == wanted)
            result = w;
    }
    return result;
}

// The decimal text of |x| with exactly n decimals, halves rounded away from
// zero, and a leading "-" for a negative x that does not round to zero. The
// double's exact expansion is taken first so that the rounding digit is the
// true one.
QString FixedAwayFromZero(double x, int n)
{
    n = qBound(0, n, 20);
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed, n + 60);
    const QByteArray digits(buffer, int(result.ptr - buffer));
    const qsizetype point = digits.indexOf('.');
    QByteArray kept = digits.left(point + (n > 0 ? n + 1 : 0));
    if (digits.at(point + n + 1) >= '5') {
        // Add one unit in the last kept place, carrying leftwards.
        qsizetype i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '.')
                continue;
            if (kept[i] != '9') {
                kept[i] = char(kept[i] + 1);
                break;
            }
            kept[i] = '0';
        }
        if (i < 0)
            kept.prepend('1');
    }
    const bool isZero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0' || c == '.'; });
    if (x < 0 && !isZero)
        kept.prepend('-');
    return QString::fromLatin1(kept);
}

QString VersionNumberText(Single version)
{
    if (version == 0)
        return QStringLiteral("Unknown ver.");
    QString text = FixedAwayFromZero(double(version), 4);
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 2)
        text.chop(1);
    return text;
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Zodoze");
}

QString ProgramFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

// ---- Files and paths

bool FileExist(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ReportError(QStringLiteral("FileExist(") + path + QStringLiteral(")"),
                    RuntimeError{53, QStringLiteral("File not found"), {}, 0});
        return false;
    }
    file.close();
    return true;
}

bool IsDirectory(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void ExKill(const QString& path)
{
    if (!FileExist(path))
        return;
    QFile file(path);
    if (!file.remove())
        ReportError(QStringLiteral("ExKill ") + path, RuntimeError{75, file.errorString(), {}, 0});
}

bool SafeFileMove(const QString& source, const QString& target, Integer* attempts)
{
    // Moving a file onto itself: nothing to copy, and deleting the source
    // afterwards would delete the file.
    if (QFileInfo(source) == QFileInfo(target) && QFileInfo::exists(source))
        return true;
    Integer localCount = 0;
    Integer& count = attempts ? *attempts : localCount;
    QString error;
    while (true) {
        if (CopyWholeFile(source, target, error)) {
            ExKill(source);
            return true;
        }
        ++count;
        if (count >= kMoveAttempts)
            break;
    }

    // The target keeps its old content; save what we have where the user can
    // find it, beside (never over) a file of that name already there.
    const QString recovery = FreeFileName(DesktopFolder(), FileNameOfPath(target));
    QString recoveryError;
    if (!CopyWholeFile(source, recovery, recoveryError))
        throw std::runtime_error(QStringLiteral("Saving %1 failed (%2), and so did its recovery copy %3 (%4)")
                                     .arg(target, error, recovery, recoveryError)
                                     .toStdString());
    Ui().MessageBox(MessageText(Message::kSaveRecovery).arg(target, error, recovery),
                    MessageText(Message::kSaveRecoveryTitle).arg(ApplicationTitle()), MsgButtons::Ok,
                    MsgIcon::Critical);
    return false;
}

QString TempFileName()
{
    QTemporaryFile file(QDir::tempPath() + kSeparator + ApplicationTitle().left(3)
                        + QStringLiteral("XXXXXX.tmp"));
    if (!file.open())
        throw std::runtime_error(("Cannot create a temporary file: " + file.errorString()).toStdString());
    const QString name = file.fileName();
    file.close();
    file.remove();
    return name;
}

void ChangeDirectory(const QString& path)
{
    QString p = TrimTrailingSlash(path);
    if (p.isEmpty())
        p = kSeparator;
    QDir::setCurrent(p);
}

QString DirWithSlash(const QString& path)
{
    if (path.isEmpty())
        return path;
    return TrimTrailingSlash(path) + kSeparator;
}

QString TrimTrailingSlash(const QString& path)
{
    QString p = path.trimmed();
    if (p.endsWith(kSeparator))
        p.chop(1);
    return p;
}

QString PathOfFile(const QString& path)
{
    const QString p = path.trimmed();
    const qsizetype slash = p.lastIndexOf(kSeparator);
    if (slash < 0)
        return QDir::currentPath();
    return p.left(slash + 1);
}

QString FileNameOfPath(const QString& path)
{
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

QString FileExtension(const QString& path)
{
    const QString p = path.trimmed();
    const qsizetype dot = ExtensionDot(p);
    return dot < 0 ? QString() : p.mid(dot + 1).toLower();
}

QString StripExtension(const QString& path)
{
    const QString p = path.trimmed();
    const qsizetype dot = ExtensionDot(p);
    return dot < 0 ? p : p.left(dot);
}

QString CutAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString DesktopFolder()
{
    return TrimTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return TrimTrailingSlash(IsDirectory(documents) ? documents : QDir::homePath());
}

// ---- Numbers, texts and lists of values

double MaxOf(double value, std::initializer_list<double> further)
{
    for (double w : further)
        if (w > value)
            value = w;
    return value;
}

double MinOf(double value, std::initializer_list<double> further)
{
    for (double w : further)
        if (w < value)
            value = w;
    return value;
}

QVariant MaxOf(const QVariant& value, const QVariantList& further)
{
    return Extreme(value, further, 1);
}

QVariant MinOf(const QVariant& value, const QVariantList& further)
{
    return Extreme(value, further, -1);
}

bool IsNearZero(Single x, Single tolerance)
{
    return std::fabs(x) < tolerance;
}

Single RoundToDigits(Single x, Integer n)
{
    if (!std::isfinite(x))
        return x;
    return FixedAwayFromZero(double(x), qMax<int>(n, 0)).toFloat();
}

void SortSingles(ZArray<Single>& values)
{
    if (values.IsDim())
        QuickSortSingles(values, values.LBound(), values.UBound());
}

void QuickSortSingles(ZArray<Single>& a, int32_t l, int32_t r)
{
    if (!a.IsDim() || a.UBound() == a.LBound())
        return;
    const Single x = a(r);
    int32_t i = l - 1;
    int32_t j = r;
    Single kept = 0;
    do {
        do
            ++i;
        while (a(i) < x && i != r);
        do
            --j;
        while (j > l && a(j) > x);
        kept = a(i);
        std::swap(a(i), a(j));
    } while (i < j);
    a(j) = a(i);
    a(i) = x;
    a(r) = kept;
    if (l < i - 1)
        QuickSortSingles(a, l, i - 1);
    if (i + 1 < r)
        QuickSortSingles(a, i + 1, r);
}

int32_t ParseValues(const QString& text, ZArray<double>& values)
{
    values.ReDim(1, kMaxParsedValues);
    QByteArray bytes = text.toUtf8();
    return dll::GetValsC(bytes.data(), values.begin(), kMaxParsedValues);
}

void ToIntegerArray(ZArray<Integer>& destination, const QVariantList& list)
{
    destination.Erase();
    destination.ReDim(1, int32_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        destination(int32_t(i) + 1) = Integer(list.at(i).toInt());
}

bool IsNumberValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

double LeadingNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).trimmed().toDouble();
    return std::isfinite(value) ? value : 0;
}

QString VarToText(const QVariant& value)
{
    return GeneralFormat(value);
}

void ReplaceChars(QString& text, const QString& searched, const QString& replacement)
{
    if (searched.isEmpty() || replacement.size() != searched.size())
        return;
    for (qsizetype i = 0; i + searched.size() <= text.size(); ++i)
        if (QStringView(text).mid(i, searched.size()) == searched)
            text.replace(i, searched.size(), replacement);
}

QString MenuCaptionText(const QString& caption)
{
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                result += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        result += caption.at(i);
    }
    const qsizetype dots = result.indexOf(QStringLiteral("..."));
    return dots < 0 ? result : result.left(dots);
}

QString VersionText(std::optional<Single> value, bool dotBeforeLetter)
{
    if (value)
        return VersionNumberText(*value);
    QString t = QString::number(kVersionMajor) + QLatin1Char('.') + QString::number(kVersionMinor);
    const int revision = kVersionRevision;
    if (revision >= 100) {
        if (dotBeforeLetter)
            t += QLatin1Char('.');
        t += QChar(revision / 100 + 96);
        const int remainder = revision - 100 * (revision / 100);
        if (remainder > 0)
            return t + QStringLiteral(" (r") + QString::number(remainder) + QLatin1Char(')');
    }
    if (!DebugMode && kVersionMajor > 0)
        return t;
    return t + QStringLiteral(" (r") + QString::number(revision) + QLatin1Char(')');
}

// ---- The user and the program

Boolean BeginUpdating(Boolean& flag)
{
    const Boolean old = flag;
    flag = kTrue;
    return old;
}

void CursorDefault()
{
    Ui().SetCursorShape(CursorShape::Default);
}

void CursorHourglass()
{
    Ui().SetCursorShape(CursorShape::Hourglass);
}

void WaitSeconds(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < qint64(seconds * 1000)) {
        Ui().DoEvents();
        QThread::msleep(10);
    }
}

QString MailLink(const QString& subject, const QString& address, const QString& body)
{
    QString link = QStringLiteral("mailto:") + address + QStringLiteral("?subject=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty())
        link += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    return link;
}

bool SendMail(const QString& subject, const QString& address, const QString& body)
{
    return Ui().OpenUrl(MailLink(subject, address, body));
}

void EndProgram()
{
    Ui().EndProgram();
}
