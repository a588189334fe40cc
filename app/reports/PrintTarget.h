// The drawing surface of every report: a QPainter on a QPrinter (a CUPS
// printer, a PDF file, or the pages of the print preview), measured in
// centimetres, X to the right and Y downwards.
//
// The target keeps a print position (CurrentX, CurrentY: the top-left corner
// of the next text) and a current font. Printing a text draws it at the
// print position and moves CurrentX to its end; ending the line puts CurrentX
// back to 0 and moves CurrentY down one line of the current font. X = 0 is
// ScaleLeft() to the right of the printable area's left edge (InitPrintTarget
// sets ScaleLeft to minus the left margin); Y = 0 is the printable area's top.
//
// All vertical spacing of the reports is counted in text lines: LineHeight()
// is the height of "Ég" in the current font. Text columns are the horizontal
// grid: column n lies at X = (n - 1) x the font's average character width.
#pragma once

#include "ShapedText.h"

#include "core/PrintSettings.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

class QImage;
class QPrinter;

// A block of lines as printed (ReportBlock.h): the lines it counted for the
// page-break check before it, and the text lines it moved the print
// position down.
struct PrintedBlock {
    int counted = 0;
    double printed = 0;
};

// The face of the reports when the settings name none.
inline constexpr const char* kDefaultFontName = "Arial";

class PrintTarget {
public:
    // Begins painting on the printer. IsActive() is false when the printer
    // cannot be started (a PDF file that cannot be written).
    explicit PrintTarget(QPrinter& printer);
    ~PrintTarget();
    PrintTarget(const PrintTarget&) = delete;
    PrintTarget& operator=(const PrintTarget&) = delete;

    bool IsActive() const;
    QPrinter& Printer() { return printer_; }
    // For drawings made straight on the page (the rudder library's views):
    // map centimetres with ToDevice, and call RestorePrinterState afterwards.
    QPainter& Painter() { return painter_; }

    // The print settings of the document, bound by InitPrintTarget.
    TY_PrintSettings& Settings();
    void BindSettings(TY_PrintSettings& settings) { settings_ = &settings; }

    // ---- Coordinate system, in cm
    double ScaleLeft() const { return scaleLeft_; }
    void SetScaleLeft(double x) { scaleLeft_ = x; }
    // The size of the printable area.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The right edge of the printable area: ScaleLeft() + ScaleWidth().
    double RightEdge() const { return ScaleLeft() + ScaleWidth(); }
    double PaperHeight() const;
    // A point of the page in the painter's device coordinates.
    QPointF ToDevice(double x, double y) const;
    double DeviceUnitsPerCm() const;

    double CurrentX = 0;
    double CurrentY = 0;

    // ---- Font
    QString FontName() const { return font_.family(); }
    void SetFontName(const QString& name);
    double FontSize() const { return font_.pointSizeF(); }
    void SetFontSize(double points);
    bool Bold() const { return font_.bold(); }
    void SetBold(bool bold) { font_.setBold(bold); }
    bool Italic() const { return font_.italic(); }
    void SetItalic(bool italic) { font_.setItalic(italic); }
    // The face for "~"-marked characters.
    QString SymbolFontName;
    // The user's login name, which the page footers print: read from the
    // system once for a document (InitPrintTarget).
    QString LoginName;

    // ---- Text
    // Each text is shaped once in a font (ShapedText.h), for its width and
    // its print.
    double TextWidth(const QString& text) const;
    // The text as it stands when it is at most width cm wide in the current
    // font, else shortened in its middle ("…" in place of what is left out)
    // to that width.
    QString ElidedText(const QString& text, double width) const;
    double TextHeight(const QString& text) const;
    // One text line: TextHeight("Ég").
    double LineHeight() const;
    // The width of one text column: the font's average character width.
    double ColumnWidth() const;
    // Draws the text as it stands at the print position; the line goes on.
    void Print(const QString& text);
    // The dot leader, and Print of it count times in a row: every dot lands
    // where those Prints put it, but all are drawn as one run of glyphs,
    // shaped once (drawn a dot at a time, each shaped and measured again,
    // they took two fifths of the work of a data report).
    static QString Leader() { return QStringLiteral(" ."); }
    void PrintLeaders(int count);
    void EndLine();
    // Moves CurrentX to text column n (n < 1 counts as 1); a column left of
    // the print position is reached on the next line.
    void Tab(int column);

    // ---- Drawing
    void Line(double x1, double y1, double x2, double y2);
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    // Puts the painter back into the report set-up: no transformation, a
    // thin black pen, no brush, the target's font.
    void ResetPainter();

    // ---- Blocks
    // Where the blocks printed are kept, when someone keeps count of them
    // (a test that checks each block counts the lines it prints); none by
    // default.
    QList<PrintedBlock>* PrintedBlocks = nullptr;

    // ---- Pages
    // Ends the page; the print position goes back to 0, 0.
    void NewPage();
    // Ends the document and sends it.
    void EndDoc();

private:
    // What the target reads of a font, once for each font: the font made
    // for the printer, its measures in device units, and the texts shaped
    // in it (a report prints a few hundred texts again and again: units,
    // heads, numbers; past a bound they are shaped afresh).
    struct FontFacts {
        QFont font;
        QFont printerFont;
        double ascent = 0;
        double height = 0;
        QHash<QString, ShapedText> shaped;
    };
    FontFacts& Facts() const;
    const ShapedText& Shaped(const QString& text) const;
    // Draws the text's words, the text starting at x on the line.
    void DrawWords(const ShapedText& text, double x);
    void DrawLeaders(int count, double width);
    // The leader's dot in the current font, shaped as Print shapes it; a
    // glyph run without glyphs when the font has no dot.
    const QGlyphRun& LeaderDot();

    QPrinter& printer_;
    QPainter painter_;
    TY_PrintSettings* settings_ = nullptr;
    QFont font_;
    double scaleLeft_ = 0;
    // The printer's resolution, which stays while it prints.
    double unitsPerCm_ = 0;
    // The column width of the font last asked for.
    mutable std::optional<QFont> columnFont_;
    mutable double columnWidth_ = 0;
    // The leader's dot of the font last asked for.
    std::optional<QFont> leaderFont_;
    QGlyphRun leaderDot_;
    // The facts of the fonts used, kept in a ring: a report uses a few.
    mutable std::array<std::optional<FontFacts>, 8> fonts_;
    mutable size_t nextFont_ = 0;
};
