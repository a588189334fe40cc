// A run computes with what each derivation gives, whatever the project keeps
// of the derived values a data file keeps (the linked values, the torsion
// levers, the bolts' other form, the pintle count, the cone's key): rounded
// to a file's digits, as another tool writes them, or given back by the
// Undo of the opening's update. On every fixture and generated project,
// with seeded choices of which values and how, a run's results are those of
// the same project whose kept values are exactly what their derivations
// give, set here one by one; the run changes nothing in the project, a save
// writes the file's bytes, and the Undo of the user's last change stays.
#include "DriverTestSupport.h"
#include "EditTest.h"
#include "GeneratedProjects.h"
#include "ResultsDump.h"
#include "SeedCount.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "core/RudderFileFormat.h"
#include "kernel/BoltPlaces.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ConeKey.h"
#include "kernel/DCModelRows.h"
#include "kernel/HornSections.h"
#include "kernel/LinkedValues.h"
#include "kernel/Pintles.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectComputation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/StockEdits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

namespace {

struct KeptStart {
    const char* name;
    const char* fixture;
    const GeneratedProject* generated = nullptr;
};

std::vector<KeptStart> KeptStarts()
{
    std::vector<KeptStart> starts = {
        {"coaster", "coaster_3bearing_ice.rud"},
        {"inland", "inland_cargo_110m.rud"},
        {"bulk", "semispade_bulk_180m.rud"},
        {"bulk_with_ice", "semispade_bulk_ice_225m.rud"},
        {"cargo", "semispade_cargo_120m.rud"},
        {"container", "spade_container_200m.rud"},
        {"yacht", "yacht_spade_42m.rud"},
    };
    for (const GeneratedProject& project : GeneratedProjects())
        starts.push_back({project.name, project.fixture, &project});
    return starts;
}

void PrintTo(const KeptStart& start, std::ostream* out)
{
    *out << start.name;
}

// One kept value of the project, as a file keeps it, and how another tool
// rounds it to the digits a file may keep it with.
struct KeptValue {
    Single* place;
    Single (*rounded)(Single);
};

Single ToTheMillimetre(Single metres)
{
    return Single(std::round(double(metres) * 1000) / 1000);
}

Single ToTheWhole(Single value)
{
    return Single(std::round(double(value)));
}

Single ToTheHundredth(Single degrees)
{
    return Single(std::round(double(degrees) * 100) / 100);
}

// Where the project keeps the value of a row of the model.
Single& StoredValue(TY_DCData& dc, DCLinkKind kind)
{
    return IsHornValueKind(kind)   ? HornValueOf(dc, kind).Value
           : IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Inertia
                                   : BladeBeamOf(dc, kind).Inertia;
}

// The values the project keeps that follow a derivation: the levers, the
// linked values that are the values their sources give, the bolts' other
// form. The pintle count and the cone's key have no digits to round.
std::vector<KeptValue> KeptValues(TY_Rudder& project)
{
    TY_RudderData& rudder = project.RudderData;
    std::vector<KeptValue> values;
    for (int h = 1; h <= rudder.Horn.HornSectH.UBound(); ++h)
        values.push_back({&rudder.Horn.HornSectH(h).HornSecValue3, ToTheMillimetre});
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType))
        if (!row.valueName.isEmpty() && LinkedValueOrigin(project, row.kind) == ValueOrigin::Source)
            values.push_back({&StoredValue(rudder.DC, row.kind), ToTheWhole});
    TY_Bolts& bolts = rudder.Coupling.Flange.Bolts;
    for (int k = 1; k <= bolts.PolarCoordinates.UBound(); ++k) {
        TY_PointUV& other = OtherBoltForm(bolts, k);
        const bool polar = bolts.PolarCoordinates(k) != kFalse;
        values.push_back({&other.u, ToTheMillimetre});
        values.push_back({&other.v, polar ? ToTheMillimetre : ToTheHundredth});
    }
    return values;
}

// The project with every value it keeps set to what its derivation gives,
// each derivation called here, one by one.
TY_Rudder WithExactDerivations(const TY_Rudder& project)
{
    TY_Rudder exact = project;
    TY_RudderData& rudder = exact.RudderData;
    for (int h = 1; h <= rudder.Horn.HornSectH.UBound(); ++h)
        rudder.Horn.HornSectH(h).HornSecValue3 = HornTorsionLever(rudder, Integer(h));
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        if (row.valueName.isEmpty() || LinkedValueOrigin(project, row.kind) != ValueOrigin::Source)
            continue;
        const TY_LinkSource& source = project.LinkSources(row.kind);
        StoredValue(rudder.DC, row.kind) = Single(source.Value);
        if (IsStockBeamKind(row.kind))
            StockBeamOf(rudder.DC, row.kind).Diam = source.Diameter;
    }
    TY_Bolts& bolts = rudder.Coupling.Flange.Bolts;
    for (int k = 1; k <= bolts.PolarCoordinates.UBound(); ++k) {
        TY_PointUV other;
        if (BoltOtherForm(bolts, k, other))
            OtherBoltForm(bolts, k) = other;
    }
    rudder.NbPintles = PintleCountOf(rudder);
    if (rudder.eCouplingType == codes::kCone)
        rudder.Coupling.Cone.WithKey = ToBoolean(HasConeKey(rudder.Coupling.Cone));
    return exact;
}

class KeptValuesRunTest : public EditTest, public ::testing::WithParamInterface<KeptStart> {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        QByteArray bytes;
        if (GetParam().generated) {
            bytes = GeneratedFile(*GetParam().generated);
        } else {
            QFile fixture(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromLatin1(GetParam().fixture)));
            ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
            bytes = fixture.readAll();
        }
        ASSERT_FALSE(bytes.isEmpty());
        path_ = folder_.filePath(QStringLiteral("project.rud"));
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(path_, Project, &repair), 0.0f);
        ASSERT_FALSE(repair.has_value()) << "the start holds its derived data as they are derived";
        base_ = Project;
        reference_ = Run(WithExactDerivations(base_));
    }

    QStringList Run(const TY_Rudder& project)
    {
        TY_ResRudder results;
        ChooseAllAssessments(results);
        SetRuleFlags(project.ShipData.RuleSet);
        RunComputation(project, results);
        return DumpResults(results);
    }

    QStringList Compute()
    {
        ui.errorList.clear();
        TY_ResRudder results;
        ChooseAllAssessments(results);
        RunProjectComputation(results);
        return DumpResults(results);
    }

    // Writes the project as a save writes it, with one stamp, and gives back
    // the file's bytes.
    QByteArray Write(const TY_Rudder& project)
    {
        QString path = path_;
        EXPECT_TRUE(CreateRudderFile(path, stamp_));
        EXPECT_TRUE(SaveRudderFile(path, project, kFalse, stamp_));
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The opening of the file, recorded as the window records it.
    std::optional<OpeningRepair> Open()
    {
        std::optional<OpeningRepair> repair;
        EXPECT_GT(OpenRudderFile(path_, Project, &repair), 0.0f);
        IsModified = kFalse;
        UndoLabel.clear();
        if (repair)
            RecordOpeningRepair(*repair);
        return repair;
    }

    QStringList LinesOfTheRun() const { return ui.errorList.filter(QStringLiteral("The computation used")); }

    QTemporaryDir folder_;
    QString path_;
    const rudfile::FileStamp stamp_{QStringLiteral("tester"), QStringLiteral("yard"), QStringLiteral("tester"),
                                    QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
    TY_Rudder base_;
    QStringList reference_;
};

// Another tool wrote some kept values to the digits a file may keep them
// with (a lever to the millimetre, a linked value as a whole number, a
// bolt's other form to the millimetre): the opening is quiet, the run
// computes what the derivations give, changes nothing, says nothing of
// them, and a save writes the file's bytes.
TEST_P(KeptValuesRunTest, AFileThatKeepsThemRoundedComputesAsItsDerivationsGive)
{
    for (unsigned seed = 1; seed <= SeedCount(12) && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        TY_Rudder rounded = base_;
        for (const KeptValue& value : KeptValues(rounded))
            if (std::uniform_int_distribution<int>(0, 1)(random) == 0)
                *value.place = value.rounded(*value.place);
        const QByteArray written = Write(rounded);
        ui.boxes.clear();
        EXPECT_FALSE(Open().has_value()) << "a value the same to the file's digits is the file's";
        EXPECT_TRUE(ui.boxes.empty());
        const TY_Rudder opened = Project;

        EXPECT_EQ(Compute(), reference_);
        ExpectUnchanged(opened);
        EXPECT_TRUE(LinesOfTheRun().isEmpty()) << qPrintable(LinesOfTheRun().join('\n'));
        EXPECT_EQ(Write(Project), written);
    }
}

// The opening brought some kept values up to date and the user took them
// back with Undo: the run computes what the derivations give and names each
// value with both; it changes nothing. An edit of a stock diameter or a
// bearing height then brings up to date only the values it feeds, a run
// keeps its Undo, and the Undo gives back the values held.
TEST_P(KeptValuesRunTest, ValuesHeldByUndoAreComputedAsTheirDerivationsGive)
{
    for (unsigned seed = 1; seed <= SeedCount(12) && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        TY_Rudder spoiled = base_;
        std::vector<KeptValue> values = KeptValues(spoiled);
        // Each value chosen is written 0, as a file written before it was
        // derived holds it, or half as large again and 0.05 more: far from
        // what its derivation gives, to any digits a file keeps.
        int count = 0;
        for (const KeptValue& value : values) {
            if (std::uniform_int_distribution<int>(0, 2)(random) != 0)
                continue;
            const Single was = *value.place;
            const bool zero = std::abs(was) > 0.1f && std::uniform_int_distribution<int>(0, 1)(random) == 0;
            *value.place = zero ? 0 : was * 1.5f + 0.05f;
            ++count;
        }
        // A pintle more or fewer than the rudder type has, as a file
        // written for another type holds it.
        Integer& pintles = spoiled.RudderData.NbPintles;
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
            pintles = pintles < 3 ? Integer(pintles + 1) : Integer(pintles - 1);
            ++count;
        }
        TY_Cone& cone = spoiled.RudderData.Coupling.Cone;
        if (spoiled.RudderData.eCouplingType == codes::kCone && std::uniform_int_distribution<int>(0, 2)(random) == 0) {
            cone.WithKey = ToBoolean(cone.WithKey == kFalse);
            ++count;
        }
        Write(spoiled);
        const std::optional<OpeningRepair> repair = Open();
        ASSERT_EQ(repair.has_value(), count > 0);
        if (!repair)
            continue;
        UndoProjectChange();
        const TY_Rudder held = Project;
        EXPECT_EQ(SavedTextDifference(SavedText(held), SavedText(repair->asStored)), "");

        EXPECT_EQ(Compute(), reference_);
        EXPECT_TRUE(Project == held);
        EXPECT_TRUE(UndoLabel.isEmpty());
        EXPECT_FALSE(LinesOfTheRun().isEmpty());

        const bool diameter = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        const StockNumber number = diameter ? StockNumber::Diameter : StockNumber::BearingHeight;
        ASSERT_TRUE(StoreStockNumber(number, 1, StockNumberOf(held.RudderData, number, 1) + 0.01f));
        const QString label = UndoLabel;
        const TY_Rudder edited = Project;
        for (int h = 1; h <= held.RudderData.Horn.HornSectH.UBound(); ++h)
            EXPECT_EQ(edited.RudderData.Horn.HornSectH(h).HornSecValue3, held.RudderData.Horn.HornSectH(h).HornSecValue3);
        EXPECT_TRUE(edited.RudderData.Coupling == held.RudderData.Coupling);
        for (const DCModelRow& row : DCModelRows(held.RudderData.eRudderType))
            if (held.LinkSources(row.kind) == edited.LinkSources(row.kind)) {
                EXPECT_EQ(DCRowValue(edited.RudderData.DC, row.kind), DCRowValue(held.RudderData.DC, row.kind))
                    << qPrintable(row.valueName) << ", whose source the edit did not change";
            }

        Compute();
        EXPECT_TRUE(Project == edited);
        EXPECT_EQ(UndoLabel, label);
        UndoProjectChange();
        EXPECT_TRUE(Project == held);
    }
}

std::string KeptStartName(const ::testing::TestParamInfo<KeptStart>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Starts, KeptValuesRunTest, ::testing::ValuesIn(KeptStarts()), KeptStartName);

}  // namespace
