#include "ReportPreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPrinter>

#include <utility>

namespace {

// The preview draws its pages on a recording engine of the picture type in
// place of the printer's own; printing draws on the printer's engine.
bool DrawsPreviewPages(const QPrinter& pages)
{
    const QPaintEngine* engine = pages.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

} // namespace

void ReportPreview::ShowOrientation(QPageLayout::Orientation orientation)
{
    // The dialog's orientation buttons are known by their texts only.
    const QString shown = orientation == QPageLayout::Landscape
                              ? QCoreApplication::translate("QPrintPreviewDialog", "Landscape")
                              : QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
    for (QAction* action : findChildren<QAction*>())
        if (action->isCheckable() && action->text() == shown)
            action->setChecked(true);
}

ReportPreview::ReportPreview(QPrinter& printer, std::function<bool(QPrinter&)> fits,
                             std::function<void(QPrinter&)> draw, QWidget* parent)
    : QPrintPreviewDialog(&printer, parent), fits_(std::move(fits)), draw_(std::move(draw)),
      fitting_(printer.pageLayout())
{
    setObjectName(QStringLiteral("FM_PrintScreen"));
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pages) { DrawReport(*pages); });
}

void ReportPreview::DrawReport(QPrinter& pages)
{
    if (!fits_(pages)) {
        pages.setPageLayout(fitting_);
        // The button pressed for the refused paper no longer tells the
        // truth.
        ShowOrientation(fitting_.orientation());
        if (!DrawsPreviewPages(pages)) {
            printRefused_ = true;
            return;
        }
    }
    fitting_ = pages.pageLayout();
    draw_(pages);
}

void ReportPreview::done(int result)
{
    if (std::exchange(printRefused_, false) && result == QDialog::Accepted)
        return;
    QPrintPreviewDialog::done(result);
}
