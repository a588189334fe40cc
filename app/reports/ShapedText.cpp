#include "ShapedText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <optional>

namespace {

// The one line of the text, laid out without a break.
QTextLine LaidOutLine(QTextLayout& layout)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

// The glyphs of the word from first to end, moved by shift along the line
// and lifted onto the baseline at 0.
QList<QGlyphRun> WordGlyphs(const QTextLayout& layout, qsizetype first, qsizetype end, double shift,
                            double baseline)
{
    QList<QGlyphRun> runs = layout.glyphRuns(int(first), int(end - first));
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position += QPointF(shift, -baseline);
        run.setPositions(positions);
    }
    return runs;
}

// The words of a text of several fonts, each placed by its characters.
QList<QGlyphRun> WordsByCharacters(const QString& text, const QTextLayout& layout, const QTextLine& line,
                                   double blank, double baseline)
{
    QList<QGlyphRun> words;
    qsizetype first = 0;
    while (first < text.size()) {
        if (text[first] == u' ') {
            ++first;
            continue;
        }
        qsizetype end = text.indexOf(u' ', first);
        if (end < 0)
            end = text.size();
        const double start = first == 0 ? 0 : line.cursorToX(int(first - 1)) + blank;
        words << WordGlyphs(layout, first, end, start - line.cursorToX(int(first)), baseline);
        first = end;
    }
    return words;
}

// The words of a text of one font as one run without its blanks, when
// each blank glyph stands for a blank of the text; none otherwise (a
// no-break space may share the blank's glyph).
std::optional<QGlyphRun> WordsOfOneRun(const QString& text, const QGlyphRun& run, double blank, double baseline)
{
    const QList<quint32> blanks = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
    if (blanks.size() != 1)
        return std::nullopt;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (std::count(glyphs.begin(), glyphs.end(), blanks.front()) != text.count(u' '))
        return std::nullopt;
    QList<quint32> kept;
    QList<QPointF> placed;
    double shift = 0;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        if (glyphs[g] == blanks.front())
            continue;
        if (g > 0 && glyphs[g - 1] == blanks.front())
            shift = positions[g - 1].x() + blank - positions[g].x();
        kept << glyphs[g];
        placed << positions[g] + QPointF(shift, -baseline);
    }
    QGlyphRun words = run;
    words.setGlyphIndexes(kept);
    words.setPositions(placed);
    return words;
}

}  // namespace

ShapedText ShapeText(const QString& text, const QFont& font, const QPaintDevice& device)
{
    ShapedText shaped;
    if (text.isEmpty())
        return shaped;
    QTextLayout layout(text, font, &device);
    const QTextLine line = LaidOutLine(layout);
    if (!line.isValid())
        return shaped;
    shaped.width = line.horizontalAdvance();
    const double baseline = line.y() + line.ascent();
    // The text up to a word, measured alone, ends with the blank's own
    // advance: the kerning of the blank with the word's first letter, which
    // the line applies to the blank, is not in it.
    const double blank = QFontMetricsF(font, &device).horizontalAdvance(QChar(u' '));
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() == 1) {
        if (const std::optional<QGlyphRun> words = WordsOfOneRun(text, runs.front(), blank, baseline)) {
            if (!words->glyphIndexes().isEmpty())
                shaped.words << *words;
            return shaped;
        }
    }
    shaped.words = WordsByCharacters(text, layout, line, blank, baseline);
    return shaped;
}
