/*
 * Writes a solved beam as a text table of level, moment, shear and load. CreateDCResultsFile takes
 * the global GoverningBeamModel, finds its start level and file path, and reports the outcome in a
 * message box. WriteDCResultsFile builds the whole content in memory, header first and then span
 * by span from the bottom up, and hands it over in a single write. The number formatting is shared
 * by all data lines.
 */
#include "kernel/DCResultsFile.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/SafeWrite.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCResults.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>

namespace {

const QString kColumnTab = QStringLiteral("\t");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QString kRule = QString(36, QLatin1Char('-'));
constexpr int kStepsPerSpan = 10;

// The number with three decimals; a value that rounds to zero has no sign.
QString ThreeDecimals(Single value)
{
    // QString::number ignores the system locale, so the point is always ".". "-0.000" has six
    // characters and four zeros, which is size - 2, and loses its sign; "-0.001" has three zeros
    // and keeps it.
    QString text = QString::number(double(value), 'f', 3);
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1);
    return text;
}

// The system's time format without the time zone.
QString TimeText(const QTime& time)
{
    // The letter t stands for the time zone in Qt's format; trimming removes the blank it leaves
    // behind.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(time, format.trimmed());
}

void AddLine(QByteArray& content, const QString& line)
{
    content += line.toLocal8Bit();
    content += kLineEnd;
}

void AddDataLine(QByteArray& content, Single z, Single M, Single V, Single load)
{
    AddLine(content, FormatDCLevel(z) + kColumnTab + FormatDCValue(M) + kColumnTab + FormatDCValue(V) + kColumnTab
                         + FormatDCValue(load) + kColumnTab);
}

void AddHeader(QByteArray& content, const TY_ShipData& ship, const QDateTime& stamp)
{
    // An empty ship name or job description still takes its line, so the data start at a fixed
    // place.
    AddLine(content, QStringLiteral("Date :") + QLocale::system().toString(stamp.date(), QLocale::ShortFormat) + kColumnTab
                         + QStringLiteral("Time :") + TimeText(stamp.time()));
    AddLine(content, QString());
    AddLine(content, QStringLiteral("ZODOZE"));
    AddLine(content, QString::fromStdU16String(TextOf(ship.ShipName)).trimmed());
    AddLine(content, QString::fromStdU16String(TextOf(ship.JobDescription)).trimmed());
    AddLine(content, QString());
    AddLine(content, kRule);
    AddLine(content, QStringLiteral(" DirectCalculation Results "));
    AddLine(content, kRule);
    AddLine(content, QStringLiteral("z(m)") + kColumnTab + QStringLiteral("Mb(N.m)") + kColumnTab + QStringLiteral("Shear(N)")
                         + kColumnTab + QStringLiteral("pLoad(N/m)"));
    AddLine(content, QString());
}

// The start of the span and ten equal steps along it; the last step takes
// the solver's end values.
void AddSpan(QByteArray& content, const BeamSpan& span, Single zs)
{
    const Single L = span.Length;
    const Single qS = span.Load1Start;
    const Single qE = span.Load1End;
    AddDataLine(content, zs, span.MStart, span.VStart, qS);
    // Writes the nine inner points with the same polynomials as BeamResultsAtZ. For L = 3 they lie
    // 0.3 apart, from zs + 0.3 to zs + 2.7.
    for (int n = 1; n < kStepsPerSpan; ++n) {
        const Single h = Single(n) * (L / kStepsPerSpan);
        const Single V = span.VStart - qS * h + (qS - qE) * h * h / (2 * L);
        const Single M = span.MStart + span.VStart * h - qS * h * h / 2 + (qS - qE) * h * h * h / (6 * L);
        AddDataLine(content, zs + h, M, V, qS);
    }
    // Uses L itself rather than ten summed steps, so this level agrees with the start that the
    // caller computes for the next span.
    AddDataLine(content, zs + L, span.MEnd, span.VEnd, qE);
}

} // namespace

QString FormatDCLevel(Single value)
{
    return ThreeDecimals(value);
}

QString FormatDCValue(Single value)
{
    QString text = ThreeDecimals(value);
    // "12345.678" has its point at 5, so the blank goes in at 2: "12 345.678". In "-123.400" the
    // sign is discounted, leaving three digits and no blank. Text without a point, such as "nan",
    // passes unchanged.
    const int point = text.indexOf(QLatin1Char('.'));
    const int firstDigit = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (point - firstDigit > 3)
        text.insert(point - 3, QLatin1Char(' '));
    return text;
}

void WriteDCResultsFile(const QString& path, const TY_ShipData& ship, const BeamInput& beam, Single z0,
                        Integer& status, QString& error)
{
    // One reading of the clock supplies both date and time, so the two belong to the same moment.
    WriteDCResultsFile(path, ship, beam, z0, status, error, QDateTime::currentDateTime());
}

void WriteDCResultsFile(const QString& path, const TY_ShipData& ship, const BeamInput& beam, Single z0,
                        Integer& status, QString& error, const QDateTime& stamp)
{
    QByteArray content;
    AddHeader(content, ship, stamp);
    Single zs = z0;
    // The smaller of the two counts, so a SpanCount larger than the array cannot lead to reading
    // past its end.
    const int spans = std::min<int>(beam.SpanCount, beam.Spans.UBound());
    for (int k = 1; k <= spans; ++k) {
        AddSpan(content, beam.Spans(k), zs);
        zs += beam.Spans(k).Length;
    }

    status = WriteWholeFile(path, content, error) ? 0 : 1;
}

QString DCResultsFilePath(const QString& workFolder, const QString& projectFile)
{
    // The extension is stripped before the suffix is added: a project "A1.x" gives
    // "A1_FileDCRes.txt".
    return DirWithSlash(workFolder) + FileNameOfPath(StripExtension(projectFile)) + QStringLiteral("_FileDCRes.txt");
}

void CreateDCResultsFile(const TY_ShipData& ship, const TY_RudderData& rudder, const TY_ResRudder& results)
{
    const QString path = DCResultsFilePath(PathSettings.WorkPath, PathSettings.CurrentDB);
    // The rudder and results passed in must belong to the run that left GoverningBeamModel,
    // otherwise the levels in the file are shifted against its moments.
    const Single z0 = BeamStartZ(rudder, GoverningBeamModel, results.AxisZLow);
    Integer status = 0;
    QString error;
    WriteDCResultsFile(path, ship, GoverningBeamModel, z0, status, error);
    if (status == 0)
        Ui().MessageBox(MessageText(Message::kDCFileCreated).arg(path), ApplicationTitle(), MsgButtons::Ok,
                        MsgIcon::Information);
    else
        Ui().MessageBox(MessageText(Message::kDCFileNotCreated).arg(path, error), ApplicationTitle(), MsgButtons::Ok,
                        MsgIcon::Critical);
}
