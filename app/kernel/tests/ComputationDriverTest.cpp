// The computation run step by step: what it tells the user, how each kind of
// failure ends the run, what it leaves in the results and the project.
#include "DriverTestSupport.h"
#include "ResultsDump.h"

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/tests/FakeUi.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ConeKey.h"
#include "kernel/DCModelRows.h"
#include "kernel/DCResultsFile.h"
#include "kernel/MissingMaterials.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/RuleRatios.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kSuccess = QStringLiteral("Computation SUCCESSFULLY completed!\rYou can print or display results!");
const QString kPartial = QStringLiteral("Computation PARTIALLY completed!\rYou can print or display results!");
const QString kFailed = QStringLiteral("Computation failed!");

const QString kSpade = QStringLiteral("yacht_spade_42m.rud");           // type 11, continuous stock
const QString kSpadeCone = QStringLiteral("spade_container_200m.rud");  // type 6, cone coupling
const QString kSemiSpade = QStringLiteral("semispade_cargo_120m.rud");  // type 4, flange, horn, 2 pintles
const QString kIceCoaster = QStringLiteral("coaster_3bearing_ice.rud"); // type 2, ice class
const QString kSemiSpadeCone = QStringLiteral("semispade_bulk_180m.rud"); // type 7, cone coupling

TY_Rudder Loaded(const QString& fixture)
{
    TY_Rudder project;
    EXPECT_TRUE(LoadFixture(fixture, project)) << qPrintable(fixture);
    return project;
}

// One run of a fixture, changed before the run as an edit changes it (its
// derived data following), with the assessments given (all of them when
// none is given). The fake user interface records the run only, not the
// reading of the fixture.
struct DriverRun {
    TY_Rudder project;
    TY_ResRudder results;
    FakeUi ui;

    DriverRun(const QString& fixture, const std::function<void(TY_Rudder&)>& change = {},
        std::initializer_list<int> chosen = {})
        : project(Loaded(fixture))
    {
        if (change) {
            const TY_Rudder before = project;
            change(project);
            RecomputeDerived(project, &before, WaitingPlates::Rebuild);
        }
        if (chosen.size() == 0)
            ChooseAllAssessments(results);
        for (int flag : chosen)
            results.StatusFlags(flag) = kTrue;
    }

    void Compute() { RunComputation(project, results); }
    QString Outcome() const { return ui.boxes.empty() ? QString() : ui.boxes.back().text; }
    MsgIcon OutcomeIcon() const { return ui.boxes.empty() ? MsgIcon::None : ui.boxes.back().icon; }
    QString LastCall(const QString& prefix) const
    {
        for (auto it = ui.calls.crbegin(); it != ui.calls.crend(); ++it)
            if (it->startsWith(prefix))
                return *it;
        return QString();
    }
};

TEST(ComputationDriver, SuccessfulRunNamesEachStepAndEnablesTheResults)
{
    DriverRun run(kSemiSpade);
    run.Compute();

    EXPECT_EQ(run.Outcome(), kSuccess);
    EXPECT_EQ(run.OutcomeIcon(), MsgIcon::Information);
    EXPECT_TRUE(run.ui.errorList.isEmpty()) << qPrintable(run.ui.errorList.join('\n'));
    const QStringList expected = {"", "Compute Blade", "Rudder force and torque", "Rule Stock Diameter",
                                  "Compute Blade Section S 1", "Compute Blade Section S 2",
                                  "Compute Blade Section S 3", "Compute Blade Section S 4", "Compute Coupling",
                                  "Compute Pintles", "Compute Blade Plating", ""};
    EXPECT_EQ(run.ui.statusTexts, expected);
    EXPECT_EQ(run.ui.calls.first(), "SetCursorShape: hourglass");
    EXPECT_EQ(run.ui.calls.at(1), "ClearErrorList");
    EXPECT_EQ(run.ui.calls.last(), "SetCursorShape: default");
    EXPECT_EQ(run.LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: -1|-1");
    for (int flag = kFlagBladeGeometry; flag <= kFlagSections; ++flag)
        EXPECT_EQ(run.results.StatusFlags(flag), kTrue) << flag;
    EXPECT_EQ(GoverningBeamModel.SpanCount, 4);
}

TEST(ComputationDriver, ProjectWithoutMaterialsFailsAndLeavesOnlyTheChoice)
{
    DriverRun run(kSpade, [](TY_Rudder& p) { p.ShipData.Materials.Reset(); });
    run.results.NormalForces.CR(1) = 12345;  // left by an earlier run
    run.Compute();

    EXPECT_EQ(run.ui.errorList, QStringList{"No materials input!"});
    EXPECT_EQ(run.Outcome(), kFailed);
    EXPECT_EQ(run.OutcomeIcon(), MsgIcon::Critical);
    TY_ResRudder expected;
    ChooseAllAssessments(expected);
    EXPECT_EQ(run.results, expected);
    EXPECT_EQ(run.LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: 0|0");
    EXPECT_EQ(run.ui.statusTexts.last(), "");
}

TEST(ComputationDriver, OpenBladeContourThatTheUserLeavesOpenFails)
{
    DriverRun run(kSpade, [](TY_Rudder& p) { p.RudderData.Blade.Contour.Nodes.ReDimPreserve(
                                            p.RudderData.Blade.Contour.Nodes.UBound() - 1); });
    run.ui.boxAnswers = {MsgAnswer::No};  // do not close it
    run.Compute();

    EXPECT_EQ(run.ui.errorList, QStringList{"Blade edges not closed! or not enough nodes for blade edges!"});
    EXPECT_EQ(run.Outcome(), kFailed);
    EXPECT_EQ(run.results.StatusFlags(kFlagBladeGeometry), kFalse);
}

// The spade rudder's model has two spans: its results file holds the 11
// header lines and 11 lines per span.
TEST(ComputationDriver, SpadeRudderStockStepGivesTheModelOfTheResultsFile)
{
    DriverRun run(kSpade, {}, {kAskStock, kUseDirectCalculation});
    run.Compute();
    ASSERT_EQ(run.Outcome(), kSuccess);
    EXPECT_EQ(run.results.StatusFlags(kFlagStockBeamModel), kTrue);
    EXPECT_EQ(run.results.StatusFlags(kFlagPlating), kFalse);
    EXPECT_EQ(run.LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: -1|0");
    ASSERT_EQ(GoverningBeamModel.SpanCount, 2);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const TY_PathSettings saved = PathSettings;
    PathSettings.WorkPath = folder.path();
    PathSettings.CurrentDB = QStringLiteral("/projects/yacht_spade_42m.rud");
    CreateDCResultsFile(run.project.ShipData, run.project.RudderData, run.results);
    const QString path = folder.filePath(QStringLiteral("yacht_spade_42m_FileDCRes.txt"));
    EXPECT_EQ(run.ui.boxes.back().text, QStringLiteral("File ") + path + QStringLiteral(" created!"));
    // A work folder that is gone: the message says why.
    PathSettings.WorkPath = folder.filePath(QStringLiteral("gone"));
    CreateDCResultsFile(run.project.ShipData, run.project.RudderData, run.results);
    PathSettings = saved;
    EXPECT_EQ(run.ui.boxes.back().text, QStringLiteral("Error creating file: ") + folder.filePath(QStringLiteral("gone"))
                                            + QStringLiteral("/yacht_spade_42m_FileDCRes.txt!\rNo such file or directory"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 11 + 22 + 1);  // the last line end leaves an empty piece
    EXPECT_EQ(lines.at(10), "\r");
    // The first data line is the beam start: the bottom of the blade, no
    // moment, the shear of the first span.
    EXPECT_TRUE(lines.at(11).startsWith("0.000\t0.000\t")) << lines.at(11).toStdString();
    // The top of the beam: the upper bearing, no moment.
    const QList<QByteArray> last = lines.at(32).split('\t');
    EXPECT_EQ(last.at(0), QByteArray::number(run.project.RudderData.ZMid(2), 'f', 3));
    EXPECT_EQ(last.at(1), "0.000");
}

TEST(ComputationDriver, ErrorLinesOfAChosenAssessmentMakeTheRunPartial)
{
    struct Case {
        const char* name;
        QString fixture;
        std::function<void(TY_Rudder&)> change;
        QString line;
    };
    const Case cases[] = {
        {"flange without bolts", kSemiSpade,
         [](TY_Rudder& p) {
             p.RudderData.Coupling.Flange.Bolts.BoltsNb = 0;
             p.RudderData.Coupling.Flange.Bolts.Nodexy.Erase();
             p.RudderData.Coupling.Flange.Bolts.NodeRT.Erase();
             p.RudderData.Coupling.Flange.Bolts.PolarCoordinates.Erase();
         },
         "Error:  Coupling computation failed! No bolts!"},
        // The spring keeps the value it holds: one following the section
        // would have none to compute with, and the run would not start (the
        // out-of-range tests).
        {"horn section without nodes", kSemiSpade,
         [](TY_Rudder& p) {
             p.RudderData.Horn.HornSectH(1).Nodes.Erase();
             HornValueOf(p.RudderData.DC, kLinkHornSpring).isLink = kFalse;
         },
         "Horizontal horn section S 1 not calculable"},
        {"cone without the level of its mid-span", kSpadeCone, [](TY_Rudder& p) { p.RudderData.ZCCMid = 0; },
         "Error:  Zcc at midspan not input: Bending moment in cone coupling not considered!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run(c.fixture, c.change);
        run.Compute();
        EXPECT_TRUE(run.ui.errorList.contains(c.line)) << qPrintable(run.ui.errorList.join('\n'));
        EXPECT_EQ(run.Outcome(), kPartial);
        // The run went on to the end.
        EXPECT_EQ(run.results.StatusFlags(kFlagPlating), kTrue);
    }
}

TEST(ComputationDriver, ConeWithoutItsMidSpanLevelTakesNoBendingMoment)
{
    DriverRun run(kSpadeCone, [](TY_Rudder& p) { p.RudderData.ZCCMid = 0; });
    run.Compute();
    EXPECT_EQ(run.results.ConeResult.BendingMoment, 0);
    EXPECT_GT(run.results.ConeResult.MeanDia, 0);
}

// A failed pintle ends the run partly: the plating after it is not computed.
TEST(ComputationDriver, FailedPintleEndsTheRunPartly)
{
    DriverRun run(kSemiSpade, [](TY_Rudder& p) { p.RudderData.Pintle(1).PintleDia = 0; });
    run.Compute();

    EXPECT_EQ(run.ui.errorList, QStringList{"Error:  A Pintle computation failed! Null pintle diameter!"});
    EXPECT_EQ(run.Outcome(), kPartial);
    EXPECT_EQ(run.results.StatusFlags(kFlagPlating), kFalse);
    EXPECT_EQ(run.results.PlatingResult, PlatingResult{});
    EXPECT_EQ(run.LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: -1|0");
}

// A beam model that cannot be used leaves no model of an earlier run behind
// and no direct-calculation command enabled.
TEST(ComputationDriver, FailedBeamModelLeavesNoStaleGoverningModel)
{
    DriverRun first(kSpade);
    first.Compute();
    ASSERT_EQ(GoverningBeamModel.SpanCount, 2);

    // The lower stock bearing above the blade: type 11 must be type 6.
    DriverRun second(kSpade, [](TY_Rudder& p) { p.RudderData.ZMid(1) = p.RudderData.ZMid(2) - 0.1f; });
    second.Compute();
    EXPECT_TRUE(second.ui.errorList.contains("A problem was found with the Beam Model, please check your data"))
        << qPrintable(second.ui.errorList.join('\n'));
    EXPECT_EQ(second.Outcome(), kFailed);
    EXPECT_EQ(GoverningBeamModel, BeamInput{});
    EXPECT_EQ(second.results.StatusFlags(kFlagStockBeamModel), kFalse);
    EXPECT_EQ(second.LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: 0|0");
}

// A solver that cannot solve the model fails the stock step: its zero
// moments would read as a stock without load.
TEST(ComputationDriver, UnsolvableBeamModelFailsTheRun)
{
    DriverRun run(kSemiSpade, [](TY_Rudder& p) {
        // A blade span of 1 cm4 under a stock span of 1E12 cm4, each within
        // its range (a negative stiffness no longer reaches the solver): too
        // ill-conditioned a model to solve to single precision.
        TY_BeamStock& stock = p.RudderData.DC.BStock(1);
        stock.InertiaFromDiam = kFalse;
        stock.isLink = kFalse;
        stock.Inertia = 1e12f;
        TY_BeamBlade& blade = p.RudderData.DC.BBlad(3);
        blade.isLink = kFalse;
        blade.Inertia = 1;
    });
    run.Compute();
    ASSERT_FALSE(run.ui.boxes.empty());
    EXPECT_EQ(run.ui.boxes.front().text, "Error: CBeam DLL call failed!");
    EXPECT_EQ(run.Outcome(), kFailed);
    EXPECT_EQ(GoverningBeamModel, BeamInput{});
    EXPECT_EQ(run.results.StatusFlags(kFlagStockBeamModel), kFalse);
}

// Events let through during a run may bring a second start; it is refused.
TEST(ComputationDriver, SecondRunCannotStartWhileOneIsUnderWay)
{
    struct RestartingUi : FakeUi {
        TY_Rudder* project = nullptr;
        TY_ResRudder* results = nullptr;
        int restarts = 0;
        void ShowStatusText(const QString& text) override
        {
            FakeUi::ShowStatusText(text);
            if (text == "Compute Blade" && restarts++ == 0)
                RunComputation(*project, *results);
        }
    };
    TY_Rudder project;
    ASSERT_TRUE(LoadFixture(kSpade, project));
    TY_ResRudder results;
    ChooseAllAssessments(results);
    RestartingUi ui;
    ui.project = &project;
    ui.results = &results;
    RunComputation(project, results);

    EXPECT_EQ(ui.restarts, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes.front().text, kSuccess);
    EXPECT_EQ(ui.calls.count("ClearErrorList"), 1);
}

// An unexpected error inside a step ends the run with "Computation failed!",
// never the program.
TEST(ComputationDriver, UnexpectedErrorInAStepFailsTheRun)
{
    // An error the step does not expect, thrown where it tells its progress.
    struct ThrowingUi : FakeUi {
        void ShowStatusText(const QString& text) override
        {
            FakeUi::ShowStatusText(text);
            if (text == "Rule Stock Diameter")
                throw std::out_of_range("an index beyond its array");
        }
    };
    TY_Rudder project;
    ASSERT_TRUE(LoadFixture(kSpade, project));
    TY_ResRudder results;
    results.StatusFlags(kAskStock) = kTrue;
    ThrowingUi ui;
    const Boolean saved = DebugMode;
    DebugMode = kTrue;  // the error trap shows what it caught
    RunComputation(project, results);
    DebugMode = saved;
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_TRUE(ui.boxes.front().text.contains("RunComputation")) << qPrintable(ui.boxes.front().text);
    EXPECT_EQ(ui.boxes.back().text, "Computation failed!");
    EXPECT_EQ(ui.endProgramCalls, 0);
    EXPECT_EQ(ui.calls.filter("SetCursorShape").last(), "SetCursorShape: default");
}

TEST(ComputationDriver, OnlyPlatingComputesTheForcesButNotTheStock)
{
    DriverRun run(kIceCoaster, {}, {kAskPlating, kUseDirectCalculation});
    run.Compute();
    EXPECT_EQ(run.Outcome(), kSuccess);
    EXPECT_EQ(run.results.StatusFlags(kFlagForces), kTrue);
    EXPECT_EQ(run.results.StatusFlags(kFlagStockBeamModel), kFalse);
    EXPECT_EQ(run.results.StatusFlags(kFlagPlating), kTrue);
    EXPECT_EQ(run.results.IceGoverns, kFalse);
    EXPECT_EQ(run.results.StockNormalMat, StockResult{});
    EXPECT_EQ(run.results.IceForces, ForceSet{});
    EXPECT_EQ(run.LastCall("RefreshMenuButt4Results"), "RefreshMenuButt4Results: 0|-1");
}

// Without the beam model the simplified diameters decide the governing set
// and the model of an earlier run stays. Parts without a material keep none:
// they are computed with the reference factor and named in a warning, and
// the run still ends as it would have.
TEST(ComputationDriver, StockWithoutBeamModelAndPartsWithoutMaterial)
{
    DriverRun first(kSpade);
    first.Compute();
    const BeamInput earlier = GoverningBeamModel;

    DriverRun run(kIceCoaster, [](TY_Rudder& p) {
        p.RudderData.Blade.Contour.iMat = 0;
        p.RudderData.Pintle(1).PintleMat = 0;
        p.RudderData.Pintle(2).PintleBearMat = 0;
        p.RudderData.NbPintles = 0;
    });
    run.results.StatusFlags(kUseDirectCalculation) = kFalse;
    run.Compute();

    EXPECT_EQ(run.Outcome(), kSuccess) << qPrintable(run.ui.errorList.join('\n'));
    EXPECT_EQ(run.ui.errorList, QStringList{"Warning:  Computed without a material, with the reference factor "
                                            "k = 1: blade, upper pintle. Without a bearing material, no allowable "
                                            "pressure: bearing of the lower pintle."});
    EXPECT_EQ(GoverningBeamModel, earlier);
    EXPECT_EQ(run.results.StatusFlags(kFlagStockBeamModel), kFalse);
    EXPECT_EQ(run.results.StockNormalMat.DMaxBendDC, 0);
    EXPECT_EQ(bool(run.results.IceGoverns), run.results.StockIceMat.DMaxBend >= run.results.StockNormalMat.DMaxBend);
    EXPECT_EQ(run.results.BladeMaterialK, 1.0f);
    EXPECT_EQ(run.results.PintleResults(1).K1, 1.0f);
    // A bearing without its material has no allowable pressure: its check
    // fails rather than take a material the user never chose.
    EXPECT_EQ(run.results.PintleResults(2).BearAllow(1), 0);
    EXPECT_EQ(run.results.PintleResults(2).BearRatio(1), 0);
    const TY_RudderData& r = run.project.RudderData;
    EXPECT_EQ(r.Blade.Contour.iMat, 0);
    EXPECT_EQ(r.NbPintles, 2);
    EXPECT_EQ(r.Pintle(1).PintleMat, 0);
    EXPECT_EQ(r.Pintle(2).PintleBearMat, 0);
}

// A blade without a material is computed with the reference material in
// the beam model too: the stock of a steel blade comes out as it does with
// its material, and the warning names the blade.
TEST(ComputationDriver, BeamModelOfABladeWithoutMaterial)
{
    DriverRun withMaterial(kSemiSpade);
    withMaterial.Compute();
    ASSERT_EQ(withMaterial.project.ShipData.Materials.Item(withMaterial.project.RudderData.Blade.Contour.iMat)->Young(),
              ReferenceMaterial().Young());

    DriverRun run(kSemiSpade, [](TY_Rudder& p) { p.RudderData.Blade.Contour.iMat = 0; }, {kAskStock,
                                                                                          kUseDirectCalculation});
    run.Compute();
    EXPECT_EQ(run.Outcome(), kSuccess);
    EXPECT_EQ(run.ui.errorList, QStringList{"Warning:  Computed without a material, with the reference factor "
                                            "k = 1: blade."});
    EXPECT_EQ(run.results.StatusFlags(kFlagStockBeamModel), kTrue);
    EXPECT_EQ(run.results.NormalDC, withMaterial.results.NormalDC);
    EXPECT_EQ(run.results.StockNormalMat, withMaterial.results.StockNormalMat);
}

// Every part the run computes without a material is named once, in the
// order computed, in one warning line after the run's own lines. The
// project keeps its numbers and the run ends as it does with the materials.
// A number that names no material keeps the run from starting.
TEST(ComputationDriver, PartsWithoutAMaterialAreNamedInOneWarning)
{
    const QString prefix = QStringLiteral("Warning:  Computed without a material, with the reference factor k = 1: ");
    struct Case {
        const char* name;
        QString fixture;
        std::function<void(TY_Rudder&)> change;
        QString parts;
    };
    const Case cases[] = {
        {"every part of a semi-spade rudder with a flange", kSemiSpade,
         [](TY_Rudder& p) {
             TY_RudderData& r = p.RudderData;
             r.iMat = 0;
             r.Blade.Contour.iMat = 0;
             r.Horn.HornSectH(2).iMat = 0;
             r.Coupling.Flange.iMat = 0;
             r.Coupling.Flange.Bolts.iMat = 0;
             r.Pintle(1).GudgeonMat = 0;
             r.Pintle(2).PintleMat = 0;
             r.Pintle(2).PintleBearMat = 0;
             r.BearMat = 0;
             // A vertical section made first: horizontal section 2 is "S 3".
             TY_HornData& horn = r.Horn;
             if (horn.HornSectV.UBound() == 0)
                 horn.HornSectV.ReDim(1, 1);
             ZArray<TY_HornSectionRef> index;
             index.ReDim(1, horn.SectionIndex.UBound() + 1);
             index(1) = {1, kFalse};
             for (int k = 1; k <= horn.SectionIndex.UBound(); ++k)
                 index(k + 1) = horn.SectionIndex(k);
             horn.SectionIndex = index;
         },
         "stock, blade, horizontal horn section S 3, flange, bolts, gudgeon of the upper pintle, lower pintle. "
         "Without a bearing material, no allowable pressure: stock bearings, bearing of the lower pintle."},
        {"a keyed cone and its key", kSemiSpadeCone,
         [](TY_Rudder& p) {
             p.RudderData.Coupling.Cone.WithLockKey = kFalse;
             p.RudderData.Coupling.Cone.iMAt = 0;
             p.RudderData.Coupling.Cone.iKeyMat = 0;
             p.RudderData.Pintle(1).PintleMat = 0;
         },
         "cone, cone key, pintle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun withMaterials(c.fixture);
        withMaterials.results.StatusFlags(kUseDirectCalculation) = kFalse;
        withMaterials.Compute();

        DriverRun run(c.fixture, c.change);
        run.results.StatusFlags(kUseDirectCalculation) = kFalse;
        const TY_Rudder before = run.project;
        run.Compute();
        ASSERT_FALSE(run.ui.errorList.isEmpty());
        EXPECT_EQ(run.ui.errorList.last(), prefix + c.parts);
        EXPECT_EQ(run.ui.errorList.mid(0, run.ui.errorList.size() - 1), withMaterials.ui.errorList);
        EXPECT_EQ(run.Outcome(), withMaterials.Outcome());
        EXPECT_EQ(run.project.RudderData.iMat, before.RudderData.iMat);
        EXPECT_EQ(run.project.RudderData.Coupling.Flange.Bolts.iMat, before.RudderData.Coupling.Flange.Bolts.iMat);
        EXPECT_EQ(run.project.RudderData.Pintle(1).PintleMat, before.RudderData.Pintle(1).PintleMat);
    }

    // Numbers that name no material of the table, as a data file may hold
    // them, are values outside their range: the run does not start, and
    // names them.
    DriverRun missing(kSemiSpade, [](TY_Rudder& p) {
        const Long count = p.ShipData.Materials.Count();
        p.RudderData.iMat = count + 1;
        p.RudderData.Coupling.Flange.Bolts.iMat = count + 6;
    });
    missing.Compute();
    EXPECT_EQ(missing.ui.errorList,
              (QStringList{"Error:  Material of stock = 6, not in its list: 1 to 5: correct it to "
                           "compute!",
                           "Error:  Material of the bolts = 11, not in its list: 1 to 5: correct it to "
                           "compute!"}));
    EXPECT_EQ(missing.Outcome(), kFailed);

    // A run whose parts all have their materials posts no warning.
    DriverRun complete(kSemiSpade);
    complete.Compute();
    EXPECT_TRUE(complete.ui.errorList.isEmpty()) << qPrintable(complete.ui.errorList.join('\n'));
}

// The cone's key is the project's, derived from its lock key with the
// change; a run reads it as the project holds it.
TEST(ComputationDriver, ConeKeyFollowsTheLockKeyWithTheProject)
{
    for (Boolean lockKey : {kTrue, kFalse}) {
        DriverRun run(kSpadeCone, [lockKey](TY_Rudder& p) { p.RudderData.Coupling.Cone.WithLockKey = lockKey; });
        EXPECT_EQ(run.project.RudderData.Coupling.Cone.WithKey, lockKey ? kFalse : kTrue);
        const TY_Rudder before = run.project;
        run.Compute();
        EXPECT_TRUE(run.project == before);
        EXPECT_TRUE(run.Outcome().startsWith(kSuccess)) << qPrintable(run.Outcome());
    }
}

// Inputs the rule formulas cannot compute with: the run names the input at
// fault, leaves the checks it prevents not calculable and ends partly.
TEST(ComputationDriver, InputsThatCannotBeComputedAreNamedAndNeverPass)
{
    struct Case {
        const char* name;
        QString fixture;
        std::function<void(TY_Rudder&)> change;
        QString line;
        std::function<void(const TY_ResRudder&)> check;
        QString outcome = kPartial;
    };
    const Case cases[] = {
        {"user defined profile without its coefficients", kSemiSpade,
         [](TY_Rudder& p) {
             p.RudderData.eProfilType = 7;
             p.RudderData.R2Ahead = 0;
             p.RudderData.R2Astern = 0;
         },
         "Error:  User defined profile: r2 (ahead) must be above 0! Rudder force not computed!",
         [](const TY_ResRudder& r) {
             EXPECT_EQ(r.StatusFlags(kFlagForces), kFalse);
             EXPECT_EQ(r.IceGoverns, kFalse);
             EXPECT_EQ(r.StockNormalMat.RatioBendDC, kRatioNotCalculable);
             EXPECT_EQ(r.SectionResults(1).ChecksNormal.Bending(1).Ratio, kRatioNotCalculable);
             EXPECT_EQ(r.FlangeResult.BoltCountRatio, kRatioNotCalculable);
             EXPECT_EQ(r.PintleResults(2).DARatio(1), kRatioNotCalculable);
             EXPECT_EQ(r.StatusFlags(kFlagPlating), kFalse);
         }},
        {"cone coupling level above the beam model (90 typed for 9.0)", kSpadeCone,
         [](TY_Rudder& p) { p.RudderData.ZCCMid = 90; },
         "Error:  Zcc at midspan outside the beam model: Bending moment in cone coupling not calculable!",
         [](const TY_ResRudder& r) {
             EXPECT_EQ(r.ConeResult.PressureRatio, kRatioNotCalculable);
             EXPECT_EQ(r.ConeResult.PushUpLengthMax, kPushUpNotCalculable);
             EXPECT_EQ(r.StatusFlags(kFlagPlating), kTrue);
         }},
        // A material type is one of the list, or the run does not start.
        {"blade material of no known type", kSemiSpade,
         [](TY_Rudder& p) {
             CMat* none = p.ShipData.Materials->Add(kMatNone);
             none->SetYield(235);
             none->SetYoung(206000);
             p.RudderData.Blade.Contour.iMat = p.ShipData.Materials.Count();
         },
         "Error:  Material type of material 6 = 0, not in its list: 1 to 4: correct it to compute!",
         [](const TY_ResRudder& r) {
             EXPECT_EQ(r.SectionResults.UBound(), 0);
             EXPECT_EQ(r.StatusFlags(kFlagPlating), kFalse);
             EXPECT_EQ(r.PlatingResult.PlateResults.UBound(), 0);
         },
         kFailed},
        // A negative draught is outside its range: the run does not start.
        {"negative draught", kSemiSpade, [](TY_Rudder& p) { p.ShipData.Draught = -7.5f; },
         "Error:  Draught = -7.5, outside its range: above 0 and at most 100 m: correct it to compute!",
         [](const TY_ResRudder& r) {
             EXPECT_EQ(r.StatusFlags(kFlagPlating), kFalse);
             EXPECT_EQ(r.PlatingResult.PlateResults.UBound(), 0);
         },
         kFailed},
        // A stock material of no type whose tensile strength is 0, whose
        // factor k1 would divide by 0: the run does not start, and names
        // both.
        {"stock material without tensile strength", kSpadeCone,
         [](TY_Rudder& p) {
             CMat& material = *p.ShipData.Materials.Item(p.RudderData.iMat);
             material = CMat{};
             material.SetYield(235);
             material.SetYoung(206000);
         },
         "Error:  Tensile Strength of material 2 = 0, outside its range: above 0 and at most 2 000 N/mm2: correct "
         "it to compute!",
         [](const TY_ResRudder& r) {
             EXPECT_EQ(r.StatusFlags(kFlagForces), kFalse);
             EXPECT_EQ(r.ConeResult.PressureRatio, 0);
         },
         kFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run(c.fixture, c.change);
        run.Compute();
        EXPECT_TRUE(run.ui.errorList.contains(c.line)) << qPrintable(run.ui.errorList.join('\n'));
        EXPECT_EQ(run.Outcome(), c.outcome);
        c.check(run.results);
    }
}

// The simplified moment of the force step has no lever when the lower
// bearing reaches down to the horn's lower level while its middle stays
// where the beam model needs it. In a rudder of this size that takes a
// bearing of more than 10 m, which the bearing heights' range refuses: the
// run names it and computes nothing, rather than checking the cone with the
// beam model's moment alone.
TEST(ComputationDriver, ABearingReachingDownToTheHornsLowerLevelIsRefusedBeforeTheRun)
{
    DriverRun first(kSemiSpadeCone);
    first.Compute();
    ASSERT_GT(first.results.ConeResult.BendingMoment, 0);

    const Single z2 = first.results.AxisZCutLow;
    DriverRun run(kSemiSpadeCone, [z2](TY_Rudder& p) { p.RudderData.HBear(1) = 2 * (p.RudderData.ZMid(1) - z2); });
    run.Compute();
    ASSERT_EQ(run.ui.errorList,
              QStringList{"Error:  Bearing height (Lower rudder stock bearing) = 10.7, outside its range: above 0 and "
                          "at most 5 m: correct it to compute!"});
    EXPECT_EQ(run.results.ConeResult.BendingMoment, 0);
    EXPECT_EQ(run.Outcome(), kFailed);
}

// An assessment that takes its loads from the stock step is never run
// without it; the dialog does not let such a choice through.
TEST(ComputationDriver, AssessmentsNeedingTheStockLoadsAreRefusedWithoutIt)
{
    DriverRun run(kSemiSpade, {}, {kAskSections, kAskPintles, kAskPlating, kUseDirectCalculation});
    run.Compute();
    EXPECT_EQ(run.ui.errorList, QStringList{"Error:  Blade Section, Pintles cannot be computed without Stock Diameter, "
                                            "which gives their loads!"});
    EXPECT_EQ(run.Outcome(), kFailed);
    for (int flag = kFlagBladeGeometry; flag <= kFlagSections; ++flag)
        EXPECT_EQ(run.results.StatusFlags(flag), kFalse) << flag;
}

// The flags the run reads (a single plate picks the plating formula) are
// the project's, derived from its types with every change.
TEST(ComputationDriver, FlagsTheRunReadsFollowTheTypesWithTheProject)
{
    const struct {
        Long profile;
        Boolean singlePlate;
    } cases[] = {
        {codes::kSinglePlateProfile, kTrue},
        {1, kFalse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        // The coaster is a rudder of type 2, without a horn.
        DriverRun run(kIceCoaster, [&c](TY_Rudder& p) { p.RudderData.eProfilType = c.profile; }, {kAskPlating});
        const TY_RudderData& r = run.project.RudderData;
        EXPECT_EQ(r.IsSinglePlate, c.singlePlate);
        EXPECT_EQ(r.HasHorn, kFalse);
        EXPECT_EQ(r.HasDCModel, kTrue);
        run.Compute();
        EXPECT_GT(run.results.PlatingResult.PlateResults.UBound(), 0);
    }
}

// The section shapes a run reads are derived by the run itself: a project
// whose stored shapes are stale (emptied, or left from other nodes) gives
// the results, error lines and outcome of the project as opened, for every
// fixture, blade sections, horn sections and the sections linked to the beam
// model included.
TEST(ComputationDriver, RunDerivesTheSectionShapesItReads)
{
    using ShapeChange = std::function<void(ZArray<Single>&)>;
    // The change made to every shape array of every blade and horn section.
    const auto everyShape = [](const ShapeChange& change) {
        return [change](TY_Rudder& p) {
            for (TY_BladeSection& section : p.RudderData.Blade.Sections)
                for (ZArray<Single>* shape : {&section.ArcCoef, &section.WebFaceY1, &section.WebFaceY2})
                    change(*shape);
            for (TY_HornSectionH& section : p.RudderData.Horn.HornSectH)
                for (ZArray<Single>* shape : {&section.ArcCoef, &section.WebFaceY1, &section.WebFaceY2})
                    change(*shape);
        };
    };
    const auto emptied = everyShape([](ZArray<Single>& shape) { shape.Erase(); });
    const auto wrong = everyShape([](ZArray<Single>& shape) {
        for (Single& value : shape)
            value = value * 3 + 0.25f;
    });
    for (const QString& fixture : FixtureFileNames()) {
        DriverRun asOpened(fixture);
        asOpened.Compute();
        for (const auto& stale : {emptied, wrong}) {
            SCOPED_TRACE(fixture.toStdString());
            DriverRun run(fixture, stale);
            run.Compute();
            EXPECT_EQ(DumpResults(run.results), DumpResults(asOpened.results));
            EXPECT_EQ(run.ui.errorList, asOpened.ui.errorList);
            EXPECT_EQ(run.Outcome(), asOpened.Outcome());
            EXPECT_EQ(run.project.RudderData.Blade.Sections, asOpened.project.RudderData.Blade.Sections);
            EXPECT_EQ(run.project.RudderData.Horn.HornSectH, asOpened.project.RudderData.Horn.HornSectH);
        }
    }
}

TEST(ComputationDriver, HornRudderTypes)
{
    for (Long type = 0; type <= 12; ++type)
        EXPECT_EQ(IsHornRudder(type), ToBoolean(type == 4 || (type >= 7 && type <= 10))) << type;
}

} // namespace


// A material number that names no material of the table is a value out of
// its range: the run does not start, and names it.
TEST(ComputationDriver, ANumberThatNamesNoMaterialKeepsTheRunFromStarting)
{
    DriverRun run(kSemiSpade, [](TY_Rudder& p) { p.RudderData.iMat = p.ShipData.Materials.Count() + 1; });
    run.Compute();
    EXPECT_EQ(run.Outcome(), kFailed);
    EXPECT_TRUE(run.ui.errorList.join(QLatin1Char('\n')).contains(QStringLiteral("Material of stock")))
        << run.ui.errorList.join(QLatin1Char('\n')).toStdString();
}
