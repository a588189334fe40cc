/*
 * Runs the poppler command-line tools on a PDF file and turns what they write into strings, word
 * boxes and images that a test can check. Text goes from RunPdfToText through the layout text to
 * pages with single blanks, which HasText and LineOf search; pictures go from pdftoppm through a
 * temporary directory into images that HasInk scans. WritePdfWithoutText needs no tool: it takes
 * the file's bytes apart into objects and joins them again. A tool that cannot be started or exits
 * with an error is recorded as a test failure, and the caller goes on.
 */
#include "PdfText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The output of pdftotext with these arguments before the file and "-" (to
// standard output) after it.
QByteArray RunPdfToText(QStringList arguments, const QString& path)
{
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) cannot be started; tools/install-deps.sh installs it";
        return {};
    }
    // The wait also drains the tool's output into QProcess's buffer, so a long text cannot fill
    // the pipe and stall it.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

QString PdfLayoutText(const QString& path)
{
    return QString::fromUtf8(RunPdfToText({QStringLiteral("-layout")}, path));
}

QString PdfRawText(const QString& path)
{
    return QString::fromUtf8(RunPdfToText({QStringLiteral("-raw")}, path));
}

namespace {

// Page number page rendered by pdftoppm in grey levels, with the options.
QImage RenderedPage(const QString& path, int page, int dpi, const QStringList& options)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    QProcess process;
    // -singlefile makes pdftoppm write stem.pgm without a page number, the name read back below;
    // the same number for -f and -l picks out the one page.
    process.start(QStringLiteral("pdftoppm"), options + QStringList{QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                                                    QStringLiteral("-r"), QString::number(dpi),
                                                                    QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                                    number, path, stem});
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) cannot be started; tools/install-deps.sh installs it";
        return {};
    }
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(stem + QStringLiteral(".pgm"));
}

} // namespace

QImage PdfPageImage(const QString& path, int page, int dpi, bool smooth)
{
    if (smooth)
        return RenderedPage(path, page, dpi, {});
    return RenderedPage(path, page, dpi,
                        {QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no")});
}

QImage Monochrome(const QImage& page)
{
    QImage image = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the image from data it shares, so the caller's page keeps its grey
        // levels. One byte a pixel lets x index the row: 127 becomes 0, 128 becomes 255.
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            row[x] = row[x] < 128 ? 0 : 255;
    }
    return image;
}

void EnsureGuiApplication()
{
    if (QApplication::instance())
        return;
    // QApplication keeps references to argc and argv for as long as it lives, so they must outlast
    // this call.
    static int argc = 1;
    static char name[] = "zodoze_report_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path)
{
    EnsureGuiApplication();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

namespace {

QString WithSingleBlanks(QString text)
{
    // Line ends are left alone, since LineOf splits the page at them.
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

} // namespace

QStringList PdfPages(const QString& path)
{
    // pdftotext ends each page with a form feed, so two pages split into "A", "B" and an empty
    // rest, which is dropped. Only that last piece goes: a blank page in between keeps its place,
    // and index i stays page i + 1.
    QStringList pages = PdfLayoutText(path).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = WithSingleBlanks(page);
    return pages;
}

bool HasText(const QString& page, const QString& text)
{
    // Only the wanted text is reduced here, so the page must already have single blanks, as
    // PdfPages returns it.
    return page.contains(WithSingleBlanks(text));
}

QString LineOf(const QString& page, const QString& start)
{
    // Trimming also takes a blank at the end: "Area A1 " looks for "Area A1", which a line
    // starting "Area A1F" fits too. The first fitting line down the page is returned, so the order
    // of the rows decides.
    const QString wanted = WithSingleBlanks(start).trimmed();
    for (const QString& line : page.split(u'\n'))
        if (line.trimmed().startsWith(wanted))
            return line.trimmed();
    return QString();
}

QString WithoutLeaders(const QString& page)
{
    // Two dots or more, with or without blanks between them, before a blank.
    static const QRegularExpression leaders(QStringLiteral("( ?\\.){2,}(?= )"));
    // The blank after the dots stays and keeps label and value apart: "dA . . . 300.00" becomes
    // "dA 300.00". The point in 300.00 stays, being a single dot.
    return WithSingleBlanks(QString(page).remove(leaders));
}

QList<PdfWord> PdfWords(const QString& path)
{
    QList<PdfWord> words;
    QXmlStreamReader xml(RunPdfToText({QStringLiteral("-bbox")}, path));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            // The page number is counted from the page elements as they open. Words of one page
            // therefore stand together in the list, which OverlappingWords relies on to stop at
            // the next page.
            ++page;
        } else if (xml.name() == u"word") {
            // The attributes are read first, as readElementText moves the reader on to the word's
            // end tag.
            const QXmlStreamAttributes a = xml.attributes();
            PdfWord word;
            word.page = page;
            word.xMin = a.value(QLatin1String("xMin")).toDouble();
            word.yMin = a.value(QLatin1String("yMin")).toDouble();
            word.xMax = a.value(QLatin1String("xMax")).toDouble();
            word.yMax = a.value(QLatin1String("yMax")).toDouble();
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}

QList<PdfWord> FindWords(const QList<PdfWord>& words, const QString& text)
{
    QList<PdfWord> found;
    for (const PdfWord& word : words)
        if (word.text == text)
            found.append(word);
    return found;
}

QStringList OverlappingWords(const QList<PdfWord>& words)
{
    constexpr double kTrace = 0.3;  // points
    // A word's box holds its font's ascent and descent: the letters' bodies
    // lie between the top of the capitals and the baseline.
    const auto top = [](const PdfWord& w) { return w.yMin + 0.1 * (w.yMax - w.yMin); };
    // With a box from 100 to 110 the letters count from 101 to 108.1. A box of that height
    // starting at 108 has its top at 109 and is clear; one starting at 106 has it at 107 and
    // overlaps where the two also meet sideways.
    const auto baseline = [](const PdfWord& w) { return w.yMax - 0.19 * (w.yMax - w.yMin); };
    // A raised or lowered piece of a label (a smaller font) reaches into
    // the line above or below by design.
    const auto sameSize = [](const PdfWord& a, const PdfWord& b) {
        return std::abs((a.yMax - a.yMin) - (b.yMax - b.yMin)) <= 0.1 * (a.yMax - a.yMin);
    };
    QStringList overlapping;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        for (qsizetype j = i + 1; j < words.size() && words[j].page == a.page; ++j) {
            const PdfWord& b = words[j];
            if (sameSize(a, b) && a.xMin + kTrace < b.xMax && b.xMin + kTrace < a.xMax && top(a) + kTrace < baseline(b)
                && top(b) + kTrace < baseline(a))
                overlapping << QStringLiteral("page %1: %2 over %3").arg(a.page).arg(b.text, a.text);
        }
    }
    return overlapping;
}

QStringList PdfFontNames(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {path});
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "pdffonts (poppler-utils) cannot be started; tools/install-deps.sh installs it";
        return {};
    }
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // A head line and a line of dashes, then one font a line, its name first.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    static const QRegularExpression kSubsetTag(QStringLiteral("^[A-Z]{6}\\+"));
    QStringList names;
    for (const QString& line : lines.mid(2))
        names << line.section(' ', 0, 0).remove(kSubsetTag);
    return names;
}

QList<QImage> PdfPageImages(const QString& path, int dpi)
{
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), path,
                                               dir.filePath(QStringLiteral("page"))});
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) cannot be started; tools/install-deps.sh installs it";
        return {};
    }
    process.waitForFinished(120000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // pdftoppm numbers the pages with digits of one width, so names sort in page order.
    QList<QImage> pages;
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages.append(QImage(dir.filePath(name)));
    return pages;
}

bool HasInk(const QImage& page, int dpi, double left, double top, double right, double bottom)
{
    constexpr int kWhiteEnough = 235;
    const double scale = dpi / 72.0;
    // Points become pixels by dpi / 72: at 36 dpi, 100 points are pixel 50. The rectangle holds
    // both corner pixels, so even a band of no height tests a row. Clipping lets callers pass an
    // edge beyond the paper, and leaves nothing to scan in a null image.
    const QRect area = QRect(QPoint(int(left * scale), int(top * scale)), QPoint(int(right * scale), int(bottom * scale)))
                           .intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < kWhiteEnough)
                return true;
    return false;
}

namespace {

// One object of a PDF file: its number and its text, from "n 0 obj" to the
// line end after "endobj".
struct PdfObject {
    int number = 0;
    QByteArray text;
};

// The objects of the file in their order, and where the last one ends. A
// stream's data may hold any byte: the object ends after its "endstream".
QList<PdfObject> PdfObjects(const QByteArray& file, qsizetype& end)
{
    static const QRegularExpression kStart(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\n"));
    // Latin-1 maps each byte to one character, so match positions are byte positions in the file.
    const QString latin = QString::fromLatin1(file);
    QList<PdfObject> objects;
    end = 0;
    // An object starts a line: the line end before it is matched too.
    for (QRegularExpressionMatch start = kStart.match(latin); start.hasMatch();
         start = kStart.match(latin, end - 1)) {
        const qsizetype at = start.capturedStart(1);
        const qsizetype body = start.capturedEnd();
        const qsizetype stream = file.indexOf("stream\n", body);
        qsizetype last = file.indexOf("endobj\n", body);
        // A stream found beyond the endobj belongs to a later object. When this object's endstream
        // is missing, the search finds nothing and reading stops with the objects so far.
        if (stream >= 0 && stream < last)
            last = file.indexOf("endobj\n", file.indexOf("\nendstream\n", stream));
        if (last < 0)
            break;
        // sizeof counts the closing zero, hence the - 1. The next search starts one byte back, on
        // this object's own line end, or an object following directly would be missed.
        end = last + qsizetype(sizeof("endobj\n")) - 1;
        objects.append({start.captured(1).toInt(), file.mid(at, end - at)});
    }
    return objects;
}

// A page's contents as Qt writes them, compressed, written again
// uncompressed without their text objects (BT ... ET), dashed lines solid
// where asked ("[a b ...]0 d" set to "[]0 d"); any other object as it is.
QByteArray WithoutTextObjects(const PdfObject& object, PdfLines lines)
{
    // The lazy match ends at the first ET on a line of its own. The line end after it is only
    // looked at, so that a text object following directly can still match it.
    static const QRegularExpression kText(QStringLiteral("(?:^|\\n)BT\\n.*?\\nET(?=\\n)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kDash(QStringLiteral("\\[[^\\]]*\\](\\S+\\s+d\\b)"));
    const QByteArray head = QByteArray::number(object.number) + " 0 obj\n";
    const qsizetype dataStart = object.text.indexOf("stream\n") + qsizetype(sizeof("stream\n")) - 1;
    const qsizetype dataEnd = object.text.indexOf("\nendstream\n");
    const QByteArray dictionary = object.text.mid(head.size(), dataStart - head.size());
    // Only a stream whose dictionary is exactly a length reference and the Flate filter is taken
    // for page contents; one with further entries is copied untouched.
    static const QRegularExpression kContentsDictionary(
        QStringLiteral("^<<\\n/Length \\d+ 0 R\\n/Filter /FlateDecode\\n>>\\nstream\\n$"));
    if (dataEnd < 0 || !kContentsDictionary.match(QString::fromLatin1(dictionary)).hasMatch())
        return object.text;
    const QByteArray data = object.text.mid(dataStart, dataEnd - dataStart);
    // qUncompress reads the size expected before the data; it grows its
    // buffer when the data holds more.
    const quint32 expected = quint32(data.size()) * 4;
    // Four bytes, highest first, as qUncompress wants them: 1000 bytes of data expect 4000,
    // written 00 00 0F A0.
    QByteArray sized;
    for (int shift = 24; shift >= 0; shift -= 8)
        sized.append(char((expected >> shift) & 0xFF));
    QString contents = QString::fromLatin1(qUncompress(sized + data)).remove(kText);
    // The text objects are gone by now, so brackets inside them cannot be taken for a dash
    // pattern. "[3 2]0 d" becomes "[]0 d", the phase kept.
    if (lines == PdfLines::DashesSolid)
        contents.replace(kDash, QStringLiteral("[]\\1"));
    const QByteArray bytes = contents.toLatin1();
    // The data is now plain, so the filter is dropped, and the length is written as a number
    // instead of a reference to the old length object.
    return head + "<<\n/Length " + QByteArray::number(bytes.size()) + "\n>>\nstream\n" + bytes
           + "\nendstream\nendobj\n";
}

} // namespace

bool WritePdfWithoutText(const QString& path, const QString& copy, PdfLines lines)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray file = source.readAll();
    qsizetype end = 0;
    const QList<PdfObject> objects = PdfObjects(file, end);
    // Searching from the end of the last object keeps the same word inside stream data from being
    // found.
    const qsizetype trailer = file.indexOf("trailer\n", end);
    const qsizetype startXref = file.indexOf("startxref\n", trailer);
    if (objects.isEmpty() || trailer < 0 || startXref < 0)
        return false;
    QByteArray written = file.left(file.indexOf(objects.first().text));
    QMap<int, qsizetype> offsets;
    for (const PdfObject& object : objects) {
        // Rewritten contents change in length and shift the objects after them, so each offset is
        // taken anew from the bytes written so far.
        offsets[object.number] = written.size();
        written += WithoutTextObjects(object, lines);
    }
    const qsizetype xref = written.size();
    // Entry 0 counts too: with objects 1, 2 and 4 the count is 5, and number 3 is written as free.
    const int count = offsets.lastKey() + 1;
    written += "xref\n0 " + QByteArray::number(count) + "\n0000000000 65535 f \n";
    // The format wants entries of exactly 20 bytes, so the offset is padded to ten digits and a
    // blank stands before the line end: 1234 becomes "0000001234 00000 n ".
    for (int number = 1; number < count; ++number)
        written += offsets.contains(number)
                       ? QByteArray::number(offsets[number]).rightJustified(10, '0') + " 00000 n \n"
                       : QByteArray("0000000000 65535 f \n");
    // Object numbers do not change, so the old trailer entries are kept; only the table's position
    // is new.
    written += file.mid(trailer, startXref - trailer) + "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile target(copy);
    return target.open(QIODevice::WriteOnly | QIODevice::Truncate) && target.write(written) == written.size();
}

QStringList OutsideThePrintableArea(const QString& path, const QPageLayout& paper)
{
    constexpr int kDpi = 36;
    constexpr double kTolerance = 2;  // points: a text or rule ending on the edge
    const QRectF full = paper.fullRect(QPageLayout::Point);
    // At 36 dpi a pixel covers 2 points, so the tolerance is one pixel on each side.
    const QRectF inside =
        paper.paintRect(QPageLayout::Point).adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
    QStringList outside;
    const QList<QImage> images = PdfPageImages(path, kDpi);
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& page = images[i];
        // The strips above, below, left and right of the area share the corners, but the page is
        // listed once for its ink.
        if (HasInk(page, kDpi, 0, 0, full.width(), inside.top())
            || HasInk(page, kDpi, 0, inside.bottom(), full.width(), full.height())
            || HasInk(page, kDpi, 0, 0, inside.left(), full.height())
            || HasInk(page, kDpi, inside.right(), 0, full.width(), full.height()))
            outside << QStringLiteral("page %1: ink").arg(i + 1);
    }
    for (const PdfWord& word : PdfWords(path))
        if (!inside.contains(QRectF(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax))))
            outside << QStringLiteral("page %1: %2").arg(word.page).arg(word.text);
    return outside;
}
