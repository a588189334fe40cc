// Showing a form is no edit: every input form, shown in turn with each of
// its tabs and its drawing, at two window sizes, on every fixture project,
// leaves the project byte for byte as a save would have written it before,
// and neither marks it modified nor records an undo step. The projects are
// taken as they are stored, with every material number cleared and every
// bearing material unset, and with material numbers that name materials no
// longer in the table.
#include "MainWindowFixture.h"

#include "core/RudderFile.h"
#include "forms/InputForm.h"
#include "kernel/MaterialIndexes.h"

#include <QTabWidget>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::vector<std::string> kFixtures = {
    "coaster_3bearing_ice.rud",  "inland_cargo_110m.rud",    "semispade_bulk_180m.rud",
    "semispade_cargo_120m.rud",  "spade_container_200m.rud", "yacht_spade_42m.rud",
};

// The project as the data file would hold it.
QByteArray SavedContent(const TY_Rudder& project)
{
    const rudfile::FileStamp stamp{QStringLiteral("tester"), QStringLiteral("yard"), QStringLiteral("tester"),
                                   QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))};
    return RudderFileContent(QByteArray(), project, stamp);
}

// The first line where the two contents differ, for the failure message.
std::string FirstDifference(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return "line " + std::to_string(i + 1) + ": \"" + a.value(i).trimmed().toStdString() + "\" became \""
                   + b.value(i).trimmed().toStdString() + "\"";
    return std::string();
}

enum class Materials { AsStored, Cleared, Missing };
const char* const kMaterialsNames[] = {"asStored", "materialsCleared", "materialsMissing"};

void PrintTo(Materials materials, std::ostream* os)
{
    *os << kMaterialsNames[int(materials)];
}

// Parts without a material, as a project may hold them.
void ChangeMaterials(TY_Rudder& project, Materials materials)
{
    if (materials == Materials::Cleared) {
        ResetMaterialIndexes(project, 0);
        project.RudderData.BearMat = 0;
        for (int p = 1; p <= 3; ++p)
            project.RudderData.Pintle(p).PintleBearMat = 0;
    } else if (materials == Materials::Missing) {
        // The table keeps its first material; the numbers of the others
        // are left naming nothing.
        ColMat& table = project.ShipData.Materials.Get();
        while (table.Count() > 1)
            table.Remove(table.Count());
    }
}

using Case = std::tuple<std::string, Materials>;

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    const std::string& fixture = std::get<0>(info.param);
    return fixture.substr(0, fixture.find('.')) + "_" + kMaterialsNames[int(std::get<1>(info.param))];
}

class ShowingFormsTest : public MainWindowFixture,
                         public ::testing::WithParamInterface<Case> {
protected:
    // Shows the form of the object with each tab of the form in turn, at
    // the window's size, and lets every drawing and refresh run.
    void ShowEveryTab(int object)
    {
        ChooseObject(object);
        QApplication::processEvents();
        InputForm* form = window->GetInputForm();
        ASSERT_NE(form, nullptr) << object;
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                window->RefreshActiveForm();
                window->RefreshCurrentGraphic();
                QApplication::processEvents();
            }
        }
        window->RefreshActiveForm();
        window->RefreshCurrentGraphic();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_P(ShowingFormsTest, EveryFormShownLeavesTheProjectAsItWas)
{
    const auto [fixture, materials] = GetParam();
    ASSERT_FALSE(Start('"' + CopyFixture(QString::fromStdString(fixture)) + '"'));
    window->showNormal();
    window->resize(1600, 1000);
    QApplication::processEvents();
    ChangeMaterials(Project, materials);
    const QByteArray before = SavedContent(Project);
    ASSERT_EQ(IsModified, kFalse);
    const QString undoLabel = UndoLabel;

    for (const QSize size : {QSize(1600, 1000), QSize(1024, 768)}) {
        window->resize(size);
        for (int object = 1; object <= 9; ++object) {
            QAction* button = Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)));
            if (!button->isEnabled())
                continue;
            ShowEveryTab(object);
            const QByteArray after = SavedContent(Project);
            ASSERT_TRUE(after == before) << "showing object " << object << " at " << size.width() << "x"
                                     << size.height() << " changed " << FirstDifference(before, after);
        }
    }
    ShowEveryTab(1);
    EXPECT_TRUE(SavedContent(Project) == before) << FirstDifference(before, SavedContent(Project));
    EXPECT_EQ(IsModified, kFalse);
    EXPECT_EQ(UndoLabel, undoLabel);
    EXPECT_FALSE(window->windowTitle().contains(" *"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ShowingFormsTest,
                         ::testing::Combine(::testing::ValuesIn(kFixtures),
                                            ::testing::Values(Materials::AsStored, Materials::Cleared,
                                                              Materials::Missing)),
                         CaseName);
