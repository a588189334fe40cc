// Helpers of the drawing tests: the application that fonts need, lists
// built from values, the ink of a drawn image (ImageInk.h), where the
// pointer reads a point of a drawing, and a form that records the picks
// handed to it.
#pragma once

#include "ImageInk.h"
#include "ScreenOptions.h"

#include "graphics/BladeView.h"
#include "graphics/ViewPicture.h"

#include "ZArray.h"
#include "core/Globals.h"
#include "core/RudderFile.h"
#include "core/tests/FakeUi.h"
#include "kernel/ProjectOpening.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <vector>

// Drawing text needs an application for its fonts.
inline void EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "graphics_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// A list numbered from 1 holding the values.
template <class T>
ZArray<T> ArrayOf(const std::vector<T>& values)
{
    ZArray<T> array;
    array.ReDim(1, int32_t(values.size()));
    for (int i = 1; i <= array.UBound(); ++i)
        array(i) = values[size_t(i - 1)];
    return array;
}

// The centre of the pixel where a point of the drawing lies, read back as
// the pointer would read it.
inline QPointF PointerAt(const ViewPicture& picture, Single x, Single y)
{
    const UserScale s = picture.Scale();
    const double px = std::floor((x - s.ScaleLeft) / s.ScaleWidth * picture.Size().width()) + 0.5;
    const double py = std::floor((y - s.ScaleTop) / s.ScaleHeight * picture.Size().height()) + 0.5;
    return picture.ToUser({px, py});
}

// A form that records what the drawing asks of it.
class RecordingForm : public PickingForm {
public:
    Integer PickPage() const override { return page; }
    void ShowPickedItem(ObjectKind kind, Integer index) override
    {
        shown.push_back({kind, index});
        fillingWhileShown = IsFillingControls;
    }

    Integer page = 0;
    std::vector<PickedItem> shown;
    Boolean fillingWhileShown = kFalse;
};

// A test of the rudder views: the screen's drawing options as the program
// starts with them, a project read from a fixture file, the user-interface
// services faked; the program's state is put back afterwards.
class ViewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    void SetUp() override
    {
        saved_ = TraceInfo;
        TraceInfo = ScreenTraceInfo();
    }

    void TearDown() override
    {
        TraceInfo = saved_;
        IsFillingControls = kFalse;
        DebugMode = kFalse;
    }

    void Open(const char* fixture)
    {
        ASSERT_GT(OpenRudderFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + fixture, project), 0);
    }

    FakeUi ui;
    TY_Rudder project;

private:
    TY_TraceInfo saved_;
};
