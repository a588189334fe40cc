/*
 * Turns report positions in centimetres into painting on a QPrinter and moves the print position
 * along as texts are printed. Text widths, line heights and glyphs come from facts kept for each
 * font, so a text is measured and drawn from the same shaping. The font setters change only font_;
 * the caches notice by comparing their own font with it at the next use. While the painter is
 * inactive, drawing is skipped but the position still advances, so layout code runs the same way.
 */
#include "PrintTarget.h"

#include "PageWidth.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// Lines are drawn 0.1 mm wide: a fine rule on any printer.
constexpr double kLineWidthCm = 0.01;

// The texts kept shaped in one font: some thousand, a few pages' worth of
// different texts.
constexpr qsizetype kShapedTextsKept = 4096;

} // namespace

PrintTarget::PrintTarget(QPrinter& printer)
    : printer_(printer)
{
    // ResetPainter takes its pen width from unitsPerCm_ and its font from font_, so both are set
    // before it. A failed begin shows only through IsActive.
    painter_.begin(&printer_);
    unitsPerCm_ = ::DeviceUnitsPerCm(printer_);
    font_ = QFont(QString::fromLatin1(kDefaultFontName), 10);
    ResetPainter();
}

PrintTarget::~PrintTarget()
{
    if (painter_.isActive())
        painter_.end();
}

bool PrintTarget::IsActive() const
{
    return painter_.isActive();
}

TY_PrintSettings& PrintTarget::Settings()
{
    if (!settings_)
        throw std::logic_error("print target used before InitPrintTarget");
    return *settings_;
}

double PrintTarget::ScaleWidth() const
{
    return PrintableWidthCm(printer_);
}

double PrintTarget::ScaleHeight() const
{
    return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height() / 10.0;
}

double PrintTarget::PaperHeight() const
{
    return printer_.pageLayout().fullRect(QPageLayout::Millimeter).height() / 10.0;
}

double PrintTarget::DeviceUnitsPerCm() const
{
    return unitsPerCm_;
}

QPointF PrintTarget::ToDevice(double x, double y) const
{
    // With scaleLeft_ at -2, x = 0 lands 2 cm inside the printable area and x = -2 on its left
    // edge.
    return QPointF((x - scaleLeft_) * DeviceUnitsPerCm(), y * DeviceUnitsPerCm());
}

void PrintTarget::SetFontName(const QString& name)
{
    font_.setFamily(name);
}

void PrintTarget::SetFontSize(double points)
{
    // A font cannot be smaller than a point, whatever a size step asks.
    font_.setPointSizeF(points < 1.0 ? 1.0 : points);
}

PrintTarget::FontFacts& PrintTarget::Facts() const
{
    for (std::optional<FontFacts>& facts : fonts_)
        if (facts && facts->font == font_)
            return *facts;
    // A font not found takes the next slot of the ring, so a ninth font overwrites the facts of
    // the first, shaped texts included. A reference to that slot must therefore not be held across
    // font changes.
    std::optional<FontFacts>& facts = fonts_[nextFont_];
    nextFont_ = (nextFont_ + 1) % fonts_.size();
    const QFont printerFont(font_, &printer_);
    const QFontMetricsF metrics(printerFont, &printer_);
    facts = FontFacts{font_, printerFont, metrics.ascent(), metrics.height(), {}};
    return *facts;
}

const ShapedText& PrintTarget::Shaped(const QString& text) const
{
    FontFacts& facts = Facts();
    const auto kept = facts.shaped.constFind(text);
    if (kept != facts.shaped.cend())
        return *kept;
    // At the bound the whole table is emptied, not just its oldest text. This clear or the insert
    // below can invalidate references returned earlier, so a caller finishes with one text before
    // shaping another.
    if (facts.shaped.size() >= kShapedTextsKept)
        facts.shaped.clear();
    return *facts.shaped.insert(text, ShapeText(text, facts.printerFont, printer_));
}

double PrintTarget::TextWidth(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    return Shaped(text).width / DeviceUnitsPerCm();
}

QString PrintTarget::ElidedText(const QString& text, double width) const
{
    if (TextWidth(text) <= width)
        return text;
    const QFontMetricsF metrics(Facts().printerFont, &printer_);
    return metrics.elidedText(text, Qt::ElideMiddle, std::max(0.0, width) * DeviceUnitsPerCm());
}

double PrintTarget::TextHeight(const QString& text) const
{
    // Only line breaks count: a text with two of them is three lines high, an empty text one.
    const qsizetype lines = text.count(u'\n') + 1;
    return lines * Facts().height / DeviceUnitsPerCm();
}

double PrintTarget::LineHeight() const
{
    return TextHeight(QStringLiteral("Ég"));
}

double PrintTarget::ColumnWidth() const
{
    if (!columnFont_ || *columnFont_ != font_) {
        columnFont_ = font_;
        columnWidth_ = ColumnWidthCm(font_, printer_);
    }
    return columnWidth_;
}

void PrintTarget::Print(const QString& text)
{
    if (text.isEmpty())
        return;
    const ShapedText& shaped = Shaped(text);
    if (painter_.isActive())
        DrawWords(shaped, CurrentX);
    CurrentX += shaped.width / DeviceUnitsPerCm();
}

void PrintTarget::DrawWords(const ShapedText& text, double x)
{
    // The glyphs are placed from the baseline, so the ascent is added to CurrentY, which is the
    // top of the text.
    const QPointF start = ToDevice(x, CurrentY) + QPointF(0, Facts().ascent);
    for (const QGlyphRun& word : text.words)
        painter_.drawGlyphRun(start, word);
}

void PrintTarget::PrintLeaders(int count)
{
    const double width = TextWidth(Leader());
    if (painter_.isActive() && count > 0)
        DrawLeaders(count, width);
    // Added one leader at a time, as count Prints add them: count * width
    // can round to another position.
    for (int k = 0; k < count; ++k)
        CurrentX += width;
}

// Draws count leaders from the print position, each dot where DrawWords
// puts the dot of " .": as one run of glyphs, or for a font that gives no
// single dot a leader at a time.
void PrintTarget::DrawLeaders(int count, double width)
{
    const QGlyphRun& dot = LeaderDot();
    double x = CurrentX;
    if (dot.glyphIndexes().isEmpty()) {
        const ShapedText& leader = Shaped(Leader());
        for (int k = 0; k < count; ++k) {
            DrawWords(leader, x);
            x += width;
        }
        return;
    }
    const QFontMetricsF metrics(Facts().printerFont, &printer_);
    // Each dot sits one space to the right of its leader's start. Leaders 0.2 cm wide from X = 1
    // start at 1, 1.2 and 1.4, with the dot a space's advance further on.
    const QPointF dotOffset(metrics.horizontalAdvance(Leader().left(1)), metrics.ascent());
    QList<QPointF> places;
    places.reserve(count);
    for (int k = 0; k < count; ++k) {
        places << ToDevice(x, CurrentY) + dotOffset;
        x += width;
    }
    QGlyphRun dots = dot;
    // One glyph index is repeated, with one position for each. The positions are already device
    // coordinates, so the run is drawn from 0, 0.
    dots.setGlyphIndexes(QList<quint32>(count, dot.glyphIndexes().front()));
    dots.setPositions(places);
    painter_.drawGlyphRun(QPointF(0, 0), dots);
}

const QGlyphRun& PrintTarget::LeaderDot()
{
    if (!leaderFont_ || *leaderFont_ != font_) {
        leaderFont_ = font_;
        QTextLayout layout(Leader().right(1), Facts().printerFont, &printer_);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // Anything but a single run of one glyph is kept as an empty run, which sends DrawLeaders
        // to its loop over whole leaders. That result is cached too, until the font changes.
        leaderDot_ = runs.size() == 1 && runs.front().glyphIndexes().size() == 1 ? runs.front() : QGlyphRun();
    }
    return leaderDot_;
}

void PrintTarget::EndLine()
{
    CurrentX = 0;
    CurrentY += LineHeight();
}

void PrintTarget::Tab(int column)
{
    // With columns 0.2 cm wide, column 6 is at X = 1. From CurrentX = 1.5 it is reached on the
    // next line; from exactly 1 the line stays, since only a smaller X moves down.
    const double x = (column < 1 ? 0 : column - 1) * ColumnWidth();
    if (x < CurrentX)
        CurrentY += LineHeight();
    CurrentX = x;
}

void PrintTarget::Line(double x1, double y1, double x2, double y2)
{
    if (painter_.isActive())
        painter_.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PrintTarget::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (painter_.isActive() && !picture.isNull())
        painter_.drawImage(QRectF(ToDevice(x, y), ToDevice(x + width, y + height)), picture);
}

void PrintTarget::ResetPainter()
{
    if (!painter_.isActive())
        return;
    painter_.resetTransform();
    painter_.setClipping(false);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setBackgroundMode(Qt::TransparentMode);
    // The width is in device units because the transform has just been reset: at 200 units per cm
    // the line is 2 units wide.
    painter_.setPen(QPen(Qt::black, kLineWidthCm * DeviceUnitsPerCm(), Qt::SolidLine, Qt::FlatCap));
    painter_.setBrush(Qt::NoBrush);
    painter_.setFont(font_);
}

void PrintTarget::NewPage()
{
    // Called on the paged device, not on the printer: a sanitized build
    // checks a call on the printer against the printer's type, which would
    // make the program need Qt's print support at start.
    QPagedPaintDevice& pages = printer_;
    if (painter_.isActive())
        pages.newPage();
    CurrentX = 0;
    CurrentY = 0;
}

void PrintTarget::EndDoc()
{
    // Leaves the painter inactive, so the destructor has nothing more to end.
    if (painter_.isActive())
        painter_.end();
}
