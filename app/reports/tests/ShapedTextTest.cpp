#include "PdfText.h"

#include "reports/ShapedText.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <memory>

namespace {

struct Glyph {
    quint32 index = 0;
    QPointF place;
};

QList<Glyph> GlyphsOf(const QList<QGlyphRun>& runs)
{
    QList<Glyph> glyphs;
    for (const QGlyphRun& run : runs)
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            glyphs << Glyph{run.glyphIndexes()[i], run.positions()[i]};
    return glyphs;
}

// The glyphs of each word as the text was drawn before it was shaped once:
// each word a text of its own, shaped alone, where the text up to it,
// measured alone, ends.
QList<Glyph> WordByWord(const QString& text, const QFont& font, const QPaintDevice& device)
{
    const QFontMetricsF metrics(font, &device);
    QList<Glyph> glyphs;
    qsizetype first = 0;
    while (first < text.size()) {
        if (text[first] == u' ') {
            ++first;
            continue;
        }
        qsizetype end = text.indexOf(u' ', first);
        if (end < 0)
            end = text.size();
        QTextLayout word(text.mid(first, end - first), font, &device);
        word.beginLayout();
        const QTextLine line = word.createLine();
        word.endLayout();
        const QPointF start(metrics.horizontalAdvance(text.left(first)), -line.ascent());
        QList<QGlyphRun> runs = word.glyphRuns();
        for (QGlyphRun& run : runs) {
            QList<QPointF> places = run.positions();
            for (QPointF& place : places)
                place += start;
            run.setPositions(places);
        }
        glyphs << GlyphsOf(runs);
        first = end;
    }
    return glyphs;
}

class ShapedTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        ASSERT_TRUE(dir_.isValid());
        printer = PdfPrinter(dir_.filePath(QStringLiteral("shaped.pdf")));
        font = QFont(QFont(QStringLiteral("Arial"), 10), printer.get());
    }

    std::unique_ptr<QPrinter> printer;
    QFont font;

private:
    QTemporaryDir dir_;
};

}  // namespace

// Shaped once, a text is as wide as measured, and each of its words stands
// glyph for glyph where it stood drawn as a text of its own: the kerning of
// a blank with the next letter ("T", "Y", "A" in Arial) and of "1" with "1"
// move no word, whether the text is of one font, of two (a "⌀" the face
// lacks), or holds a no-break space drawn as a blank.
TEST_F(ShapedTextTest, EachWordStandsWhereItStoodDrawnAlone)
{
    const QString texts[] = {
        QStringLiteral("Ship Name: Arctic Meridian"),
        QStringLiteral("To Ty Yo AV"),
        QStringLiteral("  A T  Y V W "),
        QStringLiteral("1 111 11 A"),
        QString::fromUtf8("Diameter \u2300 Y 0.450 (m)"),
        QString::fromUtf8("12\u00a0345 Tonnes Y"),
        QStringLiteral("Word"),
    };
    for (const QString& text : texts) {
        const ShapedText shaped = ShapeText(text, font, *printer);
        EXPECT_EQ(shaped.width, QFontMetricsF(font, printer.get()).horizontalAdvance(text)) << text;
        const QList<Glyph> drawn = GlyphsOf(shaped.words);
        const QList<Glyph> alone = WordByWord(text, font, *printer);
        ASSERT_EQ(drawn.size(), alone.size()) << text;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].index, alone[i].index) << text << ", glyph " << i;
            EXPECT_DOUBLE_EQ(drawn[i].place.x(), alone[i].place.x()) << text << ", glyph " << i;
            EXPECT_DOUBLE_EQ(drawn[i].place.y(), alone[i].place.y()) << text << ", glyph " << i;
        }
    }
}

TEST_F(ShapedTextTest, BlanksAloneDrawNothing)
{
    EXPECT_TRUE(GlyphsOf(ShapeText(QStringLiteral("   "), font, *printer).words).isEmpty());
    EXPECT_EQ(ShapeText(QString(), font, *printer).width, 0);
    EXPECT_GT(ShapeText(QStringLiteral("   "), font, *printer).width, 0);
}
