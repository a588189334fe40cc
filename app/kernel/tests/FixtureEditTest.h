// An edit test on a fixture project of tests/data: the file is opened as the
// program's project, which then has nothing recorded and nothing shown.
#pragma once

#include "DriverTestSupport.h"
#include "EditTest.h"

class FixtureEditTest : public EditTest {
protected:
    void Open(const QString& fixture)
    {
        ASSERT_TRUE(LoadFixture(fixture, Project)) << qPrintable(fixture);
        IsModified = kFalse;
        UndoLabel.clear();
        ui.errorList.clear();
        ui.calls.clear();
    }
};
