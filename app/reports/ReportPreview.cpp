/*
 * Checks each requested drawing against the printable width before the report is drawn, and keeps
 * a refused print from closing the dialog.
 */
#include "ReportPreview.h"

#include "PageWidth.h"

#include "core/Messages.h"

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

// The settings are held by reference, so they must outlive the dialog.
ReportPreview::ReportPreview(QPrinter& printer, const TY_PrintSettings& settings,
                             std::function<void(QPrinter&)> draw, QWidget* parent)
    : QPrintPreviewDialog(&printer, parent), settings_(settings), draw_(std::move(draw)),
      fitting_(printer.pageLayout())
{
    setObjectName(QStringLiteral("FM_PrintScreen"));
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pages) { DrawReport(*pages); });
}

void ReportPreview::DrawReport(QPrinter& pages)
{
    const QString problem = PageWidthProblem(pages, settings_.FontName, settings_.FontSize, settings_.LeftMargin);
    if (!problem.isEmpty()) {
        WarningBox(problem);
        pages.setPageLayout(fitting_);
        // A preview carries on with the restored layout, which is then drawn and stored again; a
        // print stops here, before a page is drawn.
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
    // The exchange clears the flag on every close, so one refusal holds back one accepted close at
    // most; a cancel still goes through.
    if (std::exchange(printRefused_, false) && result == QDialog::Accepted)
        return;
    QPrintPreviewDialog::done(result);
}
