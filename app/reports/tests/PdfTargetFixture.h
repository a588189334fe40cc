// A print target on a fresh PDF file, set up with plain print settings; the
// file is finished and read back on demand.
#pragma once

#include "ReportPdf.h"

#include "reports/PageFlow.h"
#include "reports/PrintTarget.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class PdfTargetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        printer_ = PdfPrinter(PdfPath());
        settings = ReportTestSettings();
        target = std::make_unique<PrintTarget>(*printer_);
        ASSERT_TRUE(target->IsActive());
        InitPrintTarget(*target, settings);
    }

    void TearDown() override { target.reset(); }

    QString PdfPath() const { return dir_.filePath(QStringLiteral("page.pdf")); }

    // Ends the document and reads its pages back.
    QStringList Pages()
    {
        target->EndDoc();
        return PdfPages(PdfPath());
    }
    QList<PdfWord> Words()
    {
        target->EndDoc();
        return PdfWords(PdfPath());
    }

    // Where a point of the target lies on the PDF page, in points.
    double PageX(double x) const
    {
        return printer_->pageLayout().paintRect(QPageLayout::Point).left() + (x - target->ScaleLeft()) * kPointsPerCm;
    }
    double PageY(double y) const
    {
        return printer_->pageLayout().paintRect(QPageLayout::Point).top() + y * kPointsPerCm;
    }

    TY_PrintSettings settings;
    std::unique_ptr<PrintTarget> target;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QPrinter> printer_;
};
