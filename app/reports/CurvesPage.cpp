#include "CurvesPage.h"

#include "PageFlow.h"
#include "TextWrap.h"

#include "core/Messages.h"
#include "core/TitleBlockFill.h"
#include "graphics/DrawingTools.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr double kHeaderFontSize = 12;  // points

// The window's pictures: the sketch 1785 wide, each curve 3000, the gaps
// 120 between them, all 4600 high (twips).
constexpr double kSketchWidth = 1785;
constexpr double kCurveWidth = 3000;
constexpr double kPictureGap = 120;
constexpr double kPictureHeight = 4600;

// Saves the print position and font of the target and puts them back.
class KeepPrintPosition {
public:
    explicit KeepPrintPosition(PrintTarget& target)
        : target_(target), x_(target.CurrentX), y_(target.CurrentY), size_(target.FontSize())
    {
    }
    ~KeepPrintPosition()
    {
        target_.CurrentX = x_;
        target_.CurrentY = y_;
        target_.SetFontSize(size_);
    }
    KeepPrintPosition(const KeepPrintPosition&) = delete;
    KeepPrintPosition& operator=(const KeepPrintPosition&) = delete;

private:
    PrintTarget& target_;
    double x_;
    double y_;
    double size_;
};

void PrintAt(PrintTarget& target, double x, double y, const QString& text)
{
    target.CurrentX = x;
    target.CurrentY = y;
    target.Print(text);
}

}  // namespace

CurvesHeaderRules PrintCurvesHeader(PrintTarget& target, double x, double y, double w, double H,
                                    const TY_PrintSettings& settings, const CurveState& state)
{
    KeepPrintPosition keep(target);
    target.SetFontSize(kHeaderFontSize);
    CurvesHeaderRules rules;
    // Texts keep a quarter of a line clear of the frame around them.
    const double gap = target.LineHeight() / 4;

    // The title at the left, the date flush with the right end. The title
    // holds the ship's name: it takes as many lines as keep it clear of the
    // date.
    const QString title = QStringLiteral(" DC CURVES - ") + settings.HeaderTexts(2) + QStringLiteral(" - ")
                          + settings.HeaderTexts(5);
    const QString date = settings.HeaderTexts(6);
    const double dateX = x + w - gap - target.TextWidth(date);
    const QStringList titleLines = WrappedLines(target, title, dateX - gap - (x + gap));
    for (qsizetype k = 0; k < titleLines.size(); ++k)
        PrintAt(target, x + gap, y + gap + double(k) * target.LineHeight(), titleLines[k]);
    PrintAt(target, dateX, y + gap, date);
    rules.upper = y + 2 * gap + double(titleLines.size()) * target.LineHeight();
    target.Line(x, rules.upper, x + w, rules.upper);

    // The maxima below the lower rule, each centred in its third of the width.
    rules.lower = H - y - 2 * gap - target.TextHeight(QStringLiteral("T"));
    target.Line(x, rules.lower, x + w, rules.lower);
    const QString maxima[] = {
        QStringLiteral("Prmax = ") + GeneralFormat(state.MaxLoad) + QStringLiteral(" (N/m)"),
        QStringLiteral("Mbmax = ") + GeneralFormat(state.MaxMoment) + QStringLiteral(" (N.m)"),
        QStringLiteral("Qrmax = ") + GeneralFormat(state.MaxShear) + QStringLiteral(" (N)"),
    };
    for (int k = 0; k < 3; ++k)
        PrintAt(target, x + w * (2 * k + 1) / 6 - target.TextWidth(maxima[k]) / 2, rules.lower + gap, maxima[k]);
    return rules;
}

std::array<QRectF, 4> CurvePicturePlaces(const QRectF& space)
{
    const double totalWidth = kSketchWidth + 3 * kCurveWidth + 3 * kPictureGap;
    // A tenth of a picture's height stays free above and below.
    const double scale = std::min(space.width() / totalWidth, space.height() / (1.2 * kPictureHeight));
    const double height = kPictureHeight * scale;
    double x = space.center().x() - totalWidth * scale / 2;
    const double top = space.center().y() - height / 2;
    std::array<QRectF, 4> places;
    for (int k = 0; k < 4; ++k) {
        const double width = (k == 0 ? kSketchWidth : kCurveWidth) * scale;
        places[size_t(k)] = QRectF(x, top, width, height);
        x += width + kPictureGap * scale;
    }
    return places;
}

void PrintCurvePages(PrintTarget& target, TY_PrintSettings& settings, const TY_Rudder& project,
                     const CurveSource& source)
{
    InitPrintTarget(target, settings);
    SetPageHeaderTexts(project);

    // The frame keeps a twentieth of the printable area free on each side.
    const double W = target.ScaleWidth();
    const double H = target.ScaleHeight();
    const double mx = 0.05 * W;
    const double my = 0.05 * H;
    const double left = target.ScaleLeft() + mx;
    const double right = target.RightEdge() - mx;
    QPainter& painter = target.Painter();
    const QPointF frameTopLeft = target.ToDevice(left, my);
    const QPointF frameBottomRight = target.ToDevice(right, H - my);
    DrawRectangle(painter, frameTopLeft.x(), frameTopLeft.y(), frameBottomRight.x(), frameBottomRight.y());

    const CurvesHeaderRules rules = PrintCurvesHeader(target, left, my, right - left, H, settings, source.state);
    const QRectF space(target.ToDevice(left, rules.upper), target.ToDevice(right, rules.lower));
    const std::array<QRectF, 4> places = CurvePicturePlaces(space);
    for (int k = 0; k < 4; ++k)
        DrawCurvePicture(painter, places[size_t(k)], CurveKind(k), source);
    RestorePrinterState(target);
    target.EndDoc();
}
