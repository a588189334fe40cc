// The generated projects (GeneratedProjects.h) are what the tests that start
// from them take them for: the same file each time, one the program opens
// as a project it need not repair and names no value of out of range, and
// one whose every assessment computes, the beam model's included.
#include "DriverTestSupport.h"
#include "GeneratedProjects.h"
#include "core/tests/FakeUi.h"

#include "core/Globals.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

class GeneratedProjectsTest : public ::testing::TestWithParam<GeneratedProject> {};

TEST_P(GeneratedProjectsTest, OpensWithoutAValueNamedAndComputes)
{
    const QByteArray bytes = GeneratedFile(GetParam());
    ASSERT_FALSE(bytes.isEmpty()) << "a variation that does not apply to " << GetParam().fixture;
    EXPECT_EQ(bytes, GeneratedFile(GetParam())) << "the same file each time";
    QFile fixture(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + QString::fromLatin1(GetParam().fixture));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    EXPECT_NE(bytes, fixture.readAll()) << "a project the fixture does not hold";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("generated.rud"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    FakeUi ui;
    TY_Rudder project;
    std::optional<OpeningRepair> repair;
    ASSERT_GT(OpenRudderFile(path, project, &repair), 0.0f);
    EXPECT_FALSE(repair.has_value()) << "the file holds its derived data as the recompute gives them";
    EXPECT_TRUE(ui.boxes.empty()) << qPrintable(ui.boxes.empty() ? QString() : ui.boxes.front().text);
    EXPECT_TRUE(ui.errorList.isEmpty()) << qPrintable(ui.errorList.join('\n'));

    TY_ResRudder results;
    ChooseAllAssessments(results);
    SetRuleFlags(project.ShipData.RuleSet);
    RunComputation(project, results);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_TRUE(ui.boxes.back().text.startsWith(QStringLiteral("Computation SUCCESSFULLY completed!")))
        << qPrintable(ui.boxes.back().text) << "\n"
        << qPrintable(ui.errorList.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Each, GeneratedProjectsTest, ::testing::ValuesIn(GeneratedProjects()),
                         [](const ::testing::TestParamInfo<GeneratedProject>& info) { return info.param.name; });

}  // namespace
