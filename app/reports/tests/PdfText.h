// Printing to a PDF file in a test and reading its text back with
// pdftotext (poppler-utils), so that a report page is checked as it prints.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

class QPageLayout;
class QPrinter;

// Failure messages show texts as text.
inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
}

// A QApplication for the printer's fonts and for dialogs.
void EnsureGuiApplication();

// A printer writing an A4 PDF file at high resolution.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path);

// The text of each page, in page order, as pdftotext lays it out, every run
// of blanks reduced to one (a PDF holds no blanks: their number can only be
// guessed from the gaps).
QStringList PdfPages(const QString& path);
// The whole text as pdftotext lays it out (-layout), blanks as it guesses
// them, pages separated by form feeds.
QString PdfLayoutText(const QString& path);
// The whole text as pdftotext reads it in the order the PDF draws it (-raw).
QString PdfRawText(const QString& path);
// True when the page text holds the text, its runs of blanks reduced to one.
bool HasText(const QString& page, const QString& text);
// The first line of the page that starts with the text (leading blanks
// aside), trimmed; empty when there is none. A table row is checked by its
// label and its values: LineOf(page, "Lever r (m)").endsWith("0.48 1.66").
QString LineOf(const QString& page, const QString& start);
// The page text without its dot leaders, so that a labelled row of a report
// reads "Pintle diameter dA 300.00 250.00 310.00*".
QString WithoutLeaders(const QString& page);

// Page number page (from 1) rendered by pdftoppm at the resolution, in
// grey levels; a null image when it could not be rendered. Smoothed as on a
// screen, or not, as a printer lays its dots.
QImage PdfPageImage(const QString& path, int page, int dpi, bool smooth = true);
// What a monochrome printer prints of a page rendered in grey levels: each
// pixel black where it is darker than half grey, else white.
QImage Monochrome(const QImage& page);

// One word as pdftotext places it: page from 1, box in points from the
// page's top-left corner.
struct PdfWord {
    QString text;
    int page = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
QList<PdfWord> PdfWords(const QString& path);
// The fonts the PDF file prints in, as pdffonts lists them, without the tag
// of an embedded subset: "URWBookman-Light" for "KQXHVA+URWBookman-Light".
QStringList PdfFontNames(const QString& path);
// The words of one text, in order; none when the PDF has no such word.
QList<PdfWord> FindWords(const QList<PdfWord>& words, const QString& text);
// Each pair of words of a page whose letters overlap, by more than a trace
// that two neighbouring glyphs may share ("page 3: DUpper over DLower"):
// their boxes from the top of the capitals to the baseline, words of one
// size against each other.
QStringList OverlappingWords(const QList<PdfWord>& words);

inline constexpr double kPointsPerCm = 72.0 / 2.54;

// Every page of the PDF file as an image at the resolution (dots per inch),
// as pdftoppm renders it, so that a test can see where the pictures lie.
QList<QImage> PdfPageImages(const QString& path, int dpi);
// How the lines of a PDF file written again are drawn: as printed, or
// dashed lines solid, so that a text in a dash's gap is still seen
// crossed.
enum class PdfLines { AsPrinted, DashesSolid };

// The PDF file written again without its text: each page's contents
// without their text objects, so that a page rendered from it shows what
// is drawn alone. Only files as Qt writes them (one cross-reference table,
// contents compressed on their own) are read. False when the file cannot be
// read or the copy written.
bool WritePdfWithoutText(const QString& path, const QString& copy, PdfLines lines = PdfLines::AsPrinted);
// Whether anything is drawn inside the rectangle of the page image (points
// from the page's top-left corner): a pixel clearly darker than white.
bool HasInk(const QImage& page, int dpi, double left, double top, double right, double bottom);

// What of the printed file lies outside the paper's printable area: the
// pages with ink in a band along an edge, and the words that reach into
// one ("page 2: 180.000").
QStringList OutsideThePrintableArea(const QString& path, const QPageLayout& paper);
