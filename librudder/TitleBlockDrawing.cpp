// The title block of a printed drawing: a frame around the page with a band
// of three cells at its foot and two texts in its top right corner.
#include <QPaintDevice>

#include "DeviceContext.h"
#include "PrintLayout.h"
#include "ViewFrame.h"

namespace rudder {

namespace {

// The page frame in logical units with y upward, its padding and margin.
struct PageFrame {
    int W = 0;
    int H = 0;
    int pad = 0;
    int m = 0;
    int fh = 0;  // font height
};

// Logical units with y upward, keeping the window and viewport origins:
// one unit a device unit on the given area, else a tenth of a millimetre on
// the page.
PageFrame MapPage(QPainter& painter, const TitleBlock& block, Long width, Long height)
{
    const QPoint windowOrigin = painter.window().topLeft();
    const QPoint viewportOrigin = painter.viewport().topLeft();
    const QPaintDevice& device = *painter.device();
    PageFrame page;
    if (width != 0 && height != 0) {
        painter.setWindow(QRect(windowOrigin, QSize(width, -height)));
        painter.setViewport(QRect(viewportOrigin, QSize(width, height)));
        page = PageFrame{width, height, 5, 2 * block.Margin - 5, block.FontHeight / 3};
    } else {
        const int pageWidth = 10 * device.widthMM();
        const int pageHeight = 10 * device.heightMM();
        if (pageWidth > 0 && pageHeight > 0) {
            painter.setWindow(QRect(windowOrigin, QSize(pageWidth, -pageHeight)));
            painter.setViewport(QRect(viewportOrigin, QSize(device.width(), device.height())));
        }
        page = PageFrame{pageWidth, pageHeight, 25, 10 * block.Margin - 25, block.FontHeight};
    }
    return page;
}

void WriteText(DeviceContext& dc, const ZText& text, int align, int x, int y)
{
    if (!text.IsDim())
        return;
    dc.SetTextAlign(align);
    dc.TextOut(x, y, RecordText(text));
}

}  // namespace

void DrawTitleBlock(QPainter& painter, const TitleBlock& block, Long offsetX, Long offsetY, Long width,
                    Long height)
{
    DeviceContext dc(painter);
    KeepTools keep(dc);
    const bool mapped = painter.viewTransformEnabled();
    dc.SetPen(Qt::black, 0);
    dc.SetBrush(painter.background().color());
    painter.setBackgroundMode(Qt::TransparentMode);

    PageFrame page = MapPage(painter, block, width, height);
    page.W += offsetX;
    page.H -= offsetY;
    page.m += offsetX;
    const QString face = RecordText(block.FontFace);
    dc.SetFont(face, kWeightBold, page.fh);

    const ZText& text3 = block.Texts(3);
    if (text3.IsDim() && RecordText(text3) != "NO") {
        const int W = page.W;
        const int H = page.H;
        const int m = page.m;
        const int pad = page.pad;
        int lh = dc.TextExtent(RecordText(text3)).height() / 2;
        if (lh == 0)
            lh = height / 45;
        dc.Rectangle(m, -m, W - m, m - H);
        const int y2 = m + 5 * lh - H;
        const int x3 = W / 3;
        dc.Line(m, y2, W - m, y2);
        dc.Line(x3, y2, x3, m - H);

        dc.SetTextColour(Qt::black);
        const int r1 = y2 - 2 * lh;
        const int r2 = y2 - 4 * lh;
        const int centre = m + (x3 - m) / 2;
        const int right = W - m - pad;
        WriteText(dc, block.Texts(3), kAlignCenter | kAlignBaseline, centre, r1);
        WriteText(dc, block.Texts(4), kAlignCenter | kAlignBaseline, centre, r2);
        WriteText(dc, block.Texts(5), kAlignLeft | kAlignBaseline, x3 + pad, r1);
        WriteText(dc, block.Texts(6), kAlignLeft | kAlignBaseline, x3 + pad, r2);
        WriteText(dc, block.Texts(7), kAlignRight | kAlignBaseline, right, r1);
        WriteText(dc, block.Texts(8), kAlignRight | kAlignBaseline, right, r2);
        WriteText(dc, block.Texts(1), kAlignRight | kAlignTop, right, -m);
        dc.SetFont(face, kWeightDontCare, page.fh * 7 / 10);
        WriteText(dc, block.Texts(2), kAlignRight | kAlignTop, right, -m - 2 * lh);
    }
    // The mapping mode goes back, not the extents.
    painter.setViewTransformEnabled(mapped);
}

}  // namespace rudder
