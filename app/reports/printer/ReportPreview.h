// The print preview of a report (FM_PrintScreen). Its page setup, its
// orientation buttons and the print dialog behind its print button may set
// any paper, orientation and margins; the report is drawn again on them each
// time. Before each drawing, the pages must fit the paper as the caller's
// check says, which tells the user when they do not. The preview then goes
// back to the last paper that fitted, its orientation buttons too; a print asked on such a paper prints
// nothing and leaves the preview open.
#pragma once

#include <QPageLayout>
#include <QPrintPreviewDialog>

#include <functional>

class QPrinter;

class ReportPreview : public QPrintPreviewDialog {
public:
    // fits says whether the report fits the pages it is given; draw prints
    // the whole report on them.
    ReportPreview(QPrinter& printer, std::function<bool(QPrinter&)> fits, std::function<void(QPrinter&)> draw,
                  QWidget* parent = nullptr);

    // A print from the preview refused closes nothing.
    void done(int result) override;

private:
    void DrawReport(QPrinter& pages);
    // Checks the orientation button of the orientation.
    void ShowOrientation(QPageLayout::Orientation orientation);

    std::function<bool(QPrinter&)> fits_;
    std::function<void(QPrinter&)> draw_;
    QPageLayout fitting_;
    bool printRefused_ = false;
};
