// What the tests of the data pages with drawings share: the screen's
// drawing options as the program starts with them (restored afterwards), a
// fake user interface, and the page that holds a text.
#pragma once

#include "PdfText.h"

#include "graphics/tests/ScreenOptions.h"

#include "core/Globals.h"
#include "core/tests/FakeUi.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class DataPagesFixture : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = TraceInfo;
        TraceInfo = ScreenTraceInfo();
    }
    void TearDown() override { TraceInfo = saved_; }

    // The first page holding the text; -1 when none does.
    static int PageOf(const QStringList& pages, const QString& text)
    {
        for (int i = 0; i < pages.size(); ++i)
            if (HasText(pages[i], text))
                return i;
        return -1;
    }

    FakeUi ui;

private:
    TY_TraceInfo saved_;
};
