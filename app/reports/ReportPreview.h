// The print preview of a report (FM_PrintScreen). Its page setup, its
// orientation buttons and the print dialog behind its print button may set
// any paper, orientation and margins; the report is drawn again on them each
// time. Before each drawing, the pages' columns must fit the printable width
// at the report's font, as the print dialog checks them: a paper on which
// they do not is refused with the print dialog's message. The preview then
// goes back to the last paper that fitted; a print asked on such a paper
// prints nothing and leaves the preview open.
#pragma once

#include "core/PrintSettings.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>

#include <functional>

class QPrinter;

class ReportPreview : public QPrintPreviewDialog {
public:
    // The printer's paper must fit the pages at the settings' font; draw
    // prints the whole report on the pages it is given.
    ReportPreview(QPrinter& printer, const TY_PrintSettings& settings, std::function<void(QPrinter&)> draw,
                  QWidget* parent = nullptr);

    // A print from the preview refused closes nothing.
    void done(int result) override;

private:
    void DrawReport(QPrinter& pages);

    const TY_PrintSettings& settings_;
    std::function<void(QPrinter&)> draw_;
    QPageLayout fitting_;
    bool printRefused_ = false;
};
