/*
 * Measures a text column of a font on the printer and tests whether the page's columns fit the
 * paper. ColumnWidthCm turns font metrics into cm, LargestFittingFontSize tries sizes downwards
 * with it, and PageWidthProblem turns that result into a message for the user.
 */
#include "PageWidth.h"

#include "NumberFormat.h"
#include "PrintTarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

namespace {

constexpr double kCmPerInch = 2.54;

} // namespace

// The widths of the lowercase letters and the blank weighted by how often
// they occur in English, as fonts used to state their average. The average
// a font file states today may count every glyph it holds and would widen
// the grid by a third.
double ColumnWidthCm(const QFont& font, const QPrinter& printer)
{
    // The weights run from a to z with the blank last and add up to 1000, hence the division
    // below.
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                     56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
    // Metrics taken for the printer give advances in its device units, which the last line
    // converts to cm.
    const QFontMetricsF metrics(font, &printer);
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * metrics.horizontalAdvance(QChar(u'a' + i));
    sum += kWeights[26] * metrics.horizontalAdvance(QChar(u' '));
    return sum / 1000.0 / DeviceUnitsPerCm(printer);
}

double DeviceUnitsPerCm(const QPrinter& printer)
{
    return printer.resolution() / kCmPerInch;
}

double PrintableWidthCm(const QPrinter& printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).width() / 10.0;
}

int LargestFittingFontSize(const QPrinter& printer, const QString& face, double leftMargin, int largest)
{
    const double width = PrintableWidthCm(printer) - leftMargin;
    QFont font(face.isEmpty() ? QString::fromLatin1(kDefaultFontName) : face);
    for (int size = largest; size >= kSmallestFontSize; --size) {
        font.setPointSizeF(size);
        // The 110th column starts 109 widths after the first. With 16 cm of room a column may take
        // about 0.147 cm.
        if ((kPageColumns - 1) * ColumnWidthCm(font, printer) <= width)
            return size;
    }
    return 0;
}

QString PageWidthProblem(const QPrinter& printer, const QString& face, int size, double leftMargin)
{
    // The search starts at the size asked for, so getting that size back means it fits; asking for
    // 12 and getting 10 means 12 and 11 were too wide.
    const int largest = LargestFittingFontSize(printer, face, leftMargin, size);
    if (largest == size)
        return {};
    const QString shownFace = face.isEmpty() ? QString::fromLatin1(kDefaultFontName) : face;
    const QString width = FormatNumber(PrintableWidthCm(printer) - leftMargin, QStringLiteral("#0.0"));
    if (largest > 0)
        return QStringLiteral("The pages do not fit the paper at font size %1: in %2, %3 is the largest size that "
                              "fits the printable width right of the left margin (%4 cm).")
            .arg(QString::number(size), shownFace, QString::number(largest), width);
    return QStringLiteral("The pages do not fit the paper at any font size: in %1, even %2 is too wide for the "
                          "printable width right of the left margin (%3 cm). Make the left margin smaller.")
        .arg(shownFace, QString::number(kSmallestFontSize), width);
}
