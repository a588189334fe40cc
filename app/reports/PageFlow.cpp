#include "PageFlow.h"

#include "PageWidth.h"
#include "TextWrap.h"

#include "core/GeneralTools.h"
#include "core/UtilityWrappers.h"

#include <algorithm>
#include <limits>

namespace {

// The face of "~"-marked characters outlives one document: a document whose
// settings name none keeps the previous one.
QString& SymbolFontOfLastDocument()
{
    static QString name = QStringLiteral("Symbol");
    return name;
}

// Saves the target's font face and size and puts them back on leaving.
class FontKeeper {
public:
    explicit FontKeeper(PrintTarget& target)
        : target_(target), name_(target.FontName()), size_(target.FontSize()), bold_(target.Bold())
    {
    }
    ~FontKeeper()
    {
        target_.SetFontName(name_);
        target_.SetFontSize(size_);
        target_.SetBold(bold_);
    }
    FontKeeper(const FontKeeper&) = delete;
    FontKeeper& operator=(const FontKeeper&) = delete;

private:
    PrintTarget& target_;
    QString name_;
    double size_;
    bool bold_;
};

// The settings' font face (an empty one keeps the current face) at a size.
void UseSettingsFont(PrintTarget& target, double size)
{
    if (!target.Settings().FontName.isEmpty())
        target.SetFontName(target.Settings().FontName);
    target.SetFontSize(size);
}

// The width a text of the header's left block may take in the current
// font: up to a blank before the text the right block prints on the same
// line (in the same font), so that a long project file is shortened rather
// than running over the date.
double LeftTextRoom(const PrintTarget& target, const QString& right)
{
    return target.RightEdge() - target.TextWidth(right) - target.TextWidth(QStringLiteral(" "));
}

void PrintPlainFlushRight(PrintTarget& target, const QString& text)
{
    target.CurrentX = target.RightEdge() - target.TextWidth(text);
    target.Print(text);
    target.EndLine();
}

// A line of the page header: the left text at X = 0, the right one flush
// with the right edge. The texts hold the file's path and the ship's name.
// When the two do not fit side by side, a column apart, a left text beside
// a short right one (the date) is shortened in its middle to end before it;
// otherwise the left text's lines come first and the right text's below
// them, each broken to the printable width.
void PrintHeaderLine(PrintTarget& target, const QString& left, const QString& right)
{
    const double width = target.RightEdge();
    const double rightWidth = target.TextWidth(right);
    const bool fits = target.TextWidth(left) + target.ColumnWidth() + rightWidth <= width;
    if (fits || (!right.isEmpty() && rightWidth <= width / 2)) {
        target.CurrentX = 0;
        target.Print(fits ? left : target.ElidedText(left, LeftTextRoom(target, right)));
        PrintPlainFlushRight(target, right);
        return;
    }
    for (const QString& line : WrappedLines(target, left, width)) {
        target.CurrentX = 0;
        target.Print(line);
        target.EndLine();
    }
    for (const QString& line : WrappedLines(target, right, width))
        PrintPlainFlushRight(target, line);
}

} // namespace

void InitPrintTarget(PrintTarget& target, TY_PrintSettings& settings)
{
    if (settings.FontSize == 0)
        settings.FontSize = kDefaultReportFontSize;
    target.BindSettings(settings);
    target.SetScaleLeft(-settings.LeftMargin);
    target.SetFontSize(settings.FontSize);
    if (!settings.FontName.isEmpty())
        target.SetFontName(settings.FontName);
    if (!settings.SymbolFont.isEmpty())
        SymbolFontOfLastDocument() = settings.SymbolFont;
    target.SymbolFontName = SymbolFontOfLastDocument();
    target.LoginName = GetLoginName();
    target.CurrentX = 0;
    target.CurrentY = 0;
    target.ResetPainter();
}

void RestorePrinterState(PrintTarget& target)
{
    target.ResetPainter();
}

bool FitsOnPage(PrintTarget& target, double bottom, double lines)
{
    return target.CurrentY + lines * target.LineHeight() < target.ScaleHeight() - bottom;
}

bool NewPageIfNeeded(PrintTarget& target, int lines, bool noFooter)
{
    if (!noFooter)
        ++lines;
    if (FitsOnPage(target, target.Settings().BottomMargin, lines))
        return false;
    if (!noFooter)
        PrintPageFooter(target);
    target.NewPage();
    PrintPageHeader(target);
    return true;
}

void PrintPageHeader(PrintTarget& target)
{
    const TY_PrintSettings& settings = target.Settings();
    const FontKeeper keeper(target);
    UseSettingsFont(target, settings.FontSize + 2);
    auto text = [&settings](int i) { return CutAtNul(settings.HeaderTexts(i)); };

    target.CurrentX = 0;
    target.CurrentY = 0;
    for (int i = 1; i <= 3; ++i) {
        target.SetBold(i < 3);
        PrintHeaderLine(target, text(i), text(i + 3));
    }
    target.SetBold(false);

    PrintRuleLine(target);
    target.EndLine();
}

void PrintPageFooter(PrintTarget& target)
{
    TY_PrintSettings& settings = target.Settings();
    const FontKeeper keeper(target);
    if (settings.PageNumber < std::numeric_limits<Integer>::max())
        ++settings.PageNumber;
    target.SetBold(false);
    const double footerLine = target.ScaleHeight() - settings.FootMargin;

    UseSettingsFont(target, settings.FontSize - 4);
    const QString& login = target.LoginName;
    target.CurrentX = target.ScaleLeft();
    target.CurrentY = footerLine - target.TextHeight(login);
    target.Print(login);
    target.EndLine();

    target.SetFontSize(settings.FontSize - 1);
    const QString page = QStringLiteral("Page ") + QString::number(settings.PageNumber);
    target.CurrentX = (target.ScaleLeft() + target.ScaleWidth() - target.TextWidth(page)) / 2;
    target.CurrentY = footerLine - target.TextHeight(page);
    target.Print(page);
    target.EndLine();
    target.CurrentY = footerLine + target.TextHeight(page);
}

void AdvanceLine(PrintTarget& target, double divisor)
{
    target.CurrentY += target.LineHeight() / divisor;
}

void NewLines(PrintTarget& target, int count)
{
    for (int i = 0; i < count; ++i)
        target.EndLine();
}

void PrintRuleLine(PrintTarget& target, std::optional<double> right, double left)
{
    // A rule never runs past the printable area.
    const double end = std::min(right.value_or(target.RightEdge()), target.RightEdge());
    AdvanceLine(target, 3);
    target.Line(left, target.CurrentY, end, target.CurrentY);
    AdvanceLine(target, 3);
    target.CurrentX = 0;
}

bool NewPageWithSpace(PrintTarget& target, int lines)
{
    if (!NewPageIfNeeded(target, lines))
        return false;
    target.EndLine();
    return true;
}
