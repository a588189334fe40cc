// Every drawing of every fixture project of tests/data, rendered as the
// program's drawing windows make it and compared with its reviewed
// reference image in reference/.
//
// A view that differs writes the image drawn and a diff image (differing
// pixels in red) into the build's render-output folder. After a reviewed
// change of a drawing, run the tests with ZODOZE_UPDATE_REFERENCES=1 to
// write the new references, then look at each one before committing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QSet>

#include <iostream>
#include <string>
#include <vector>

#include "FixtureViews.h"
#include "ImageCompare.h"
#include "core/RudderFile.h"
#include "core/tests/FakeUi.h"
#include "kernel/ProjectOpening.h"

namespace {

using fixture_views::RenderedView;

// A pixel differs when one of its channels moves by more than this...
constexpr int kChannelTolerance = 16;
// ...and a view differs when more than this share of its pixels do.
constexpr double kMaxDifferingShare = 0.005;
// Fewer non-white pixels than this is no drawing.
constexpr int kMinInkedPixels = 500;

bool UpdatingReferences()
{
    return qEnvironmentVariableIntValue("ZODOZE_UPDATE_REFERENCES") == 1;
}

QDir ReferenceDir()
{
    return QDir(QStringLiteral(ZODOZE_RENDER_REFERENCE_DIR));
}

QString OutputFile(const QString& name)
{
    QDir dir(QStringLiteral(ZODOZE_RENDER_OUTPUT_DIR));
    dir.mkpath(".");
    return dir.filePath(name);
}

std::vector<std::string> FixtureNames()
{
    std::vector<std::string> names;
    const QDir data(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    for (const QString& file : data.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name))
        names.push_back(QFileInfo(file).completeBaseName().toStdString());
    return names;
}

// Reads tests/data/<name>.rud through the user-interface services installed.
bool LoadFixture(const std::string& name, TY_Rudder& project)
{
    const QString path = QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromStdString(name) + ".rud");
    return OpenRudderFile(path, project) > 0;
}

QString ReferenceName(const std::string& fixture, const RenderedView& view)
{
    return QString::fromStdString(fixture) + "_" + view.name + ".png";
}

int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

void ExpectMatchesReference(const QString& fileName, const QImage& image)
{
    const QString referencePath = ReferenceDir().filePath(fileName);
    if (UpdatingReferences()) {
        ASSERT_TRUE(image.save(referencePath)) << referencePath.toStdString();
        std::cout << "reference written: " << referencePath.toStdString() << "\n";
        return;
    }
    const QString actualPath = OutputFile(QFileInfo(fileName).completeBaseName() + "-actual.png");
    const QImage reference(referencePath);
    if (reference.isNull()) {
        image.save(actualPath);
        ADD_FAILURE() << "no reference image " << referencePath.toStdString() << "; the drawing is in "
                      << actualPath.toStdString()
                      << ": review it and accept it with ZODOZE_UPDATE_REFERENCES=1";
        return;
    }
    const ImageComparison comparison = CompareImages(image, reference, kChannelTolerance);
    if (comparison.sameSize && comparison.DifferingShare() <= kMaxDifferingShare)
        return;
    image.save(actualPath);
    if (!comparison.sameSize) {
        ADD_FAILURE() << fileName.toStdString() << ": drawn " << image.width() << "x" << image.height()
                      << ", reference " << reference.width() << "x" << reference.height() << "; drawing in "
                      << actualPath.toStdString();
        return;
    }
    const QString diffPath = OutputFile(QFileInfo(fileName).completeBaseName() + "-diff.png");
    comparison.diff.save(diffPath);
    ADD_FAILURE() << fileName.toStdString() << ": " << comparison.differing << " of " << comparison.total
                  << " pixels differ from " << referencePath.toStdString() << "; drawing in "
                  << actualPath.toStdString() << ", differences in red in " << diffPath.toStdString();
}

TEST(FixtureRenderFonts, TheDrawingFontsAreTheLiberationFaces)
{
    // Another face would move every text: install fonts-liberation.
    EXPECT_EQ(QFontInfo(QFont("Times New Roman")).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QFont()).family(), "Liberation Sans");
}

class FixtureRender : public testing::TestWithParam<std::string> {};

TEST_P(FixtureRender, EveryViewDrawsAndMatchesItsReviewedImage)
{
    FakeUi ui;
    TY_Rudder project;
    ASSERT_TRUE(LoadFixture(GetParam(), project));
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();
    EXPECT_TRUE(ui.boxes.empty());

    const std::vector<RenderedView> views = fixture_views::RenderProjectViews(project);
    for (const RenderedView& view : views) {
        SCOPED_TRACE(view.name.toStdString());
        EXPECT_EQ(view.result, 1);
        EXPECT_GT(InkedPixels(view.image), kMinInkedPixels);
        ExpectMatchesReference(ReferenceName(GetParam(), view), view.image);
    }
    // No error or message came up while drawing either.
    EXPECT_TRUE(ui.errorList.isEmpty()) << ui.errorList.join(" | ").toStdString();
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(TestData, FixtureRender, testing::ValuesIn(FixtureNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// As a user sees them on the screen: no number or label of any drawing
// touched by a line, a mark or another text, or reaching out of it.
TEST_P(FixtureRender, EveryTextReadsClearOfLinesAndTexts)
{
    FakeUi ui;
    TY_Rudder project;
    ASSERT_TRUE(LoadFixture(GetParam(), project));
    for (const RenderedView& view : fixture_views::RenderProjectViews(project)) {
        SCOPED_TRACE(view.name.toStdString());
        EXPECT_EQ(view.recorded->TextsTouched(), std::vector<std::string>());
    }
}

TEST(FixtureRenderReferences, EveryReferenceImageBelongsToADrawnView)
{
    FakeUi ui;
    QSet<QString> drawn;
    for (const std::string& name : FixtureNames()) {
        TY_Rudder project;
        ASSERT_TRUE(LoadFixture(name, project)) << name;
        for (const RenderedView& view : fixture_views::RenderProjectViews(project))
            drawn.insert(ReferenceName(name, view));
    }
    for (const QString& file : ReferenceDir().entryList({QStringLiteral("*.png")}, QDir::Files))
        EXPECT_TRUE(drawn.contains(file)) << "stale reference image " << file.toStdString();
}

}  // namespace
