// Random sequences of what a user does to a project, from every fixture, the
// stale-links file, files another tool spoiled and the generated projects
// (GeneratedProjects.h): typed edits (values out of range among them, and
// the correction of a value the opening named), stiffener and node moves,
// rule-set switches, rudder-type changes, Compute, Print Data, the plate
// page, Undo, Save and opening the file again. After every step:
// - each derived datum is what its derivation, called here directly and not
//   through the recompute's table, gives from the project's inputs, or one
//   an Undo gave back as a file held it and whose inputs have not changed
//   since; what the derivation of a kept value gives is kept beside it;
// - an Undo that a message promised gives back what it promised, whatever
//   steps the program took on its own in between;
// - a ship back under its own rules has its own notations again;
// - a linked value outside its range, as the project holds it or as a run
//   would derive it, is one the run refuses;
// - a save, opened again, is the project in memory.
#include "DesignedValues.h"
#include "DriverTestSupport.h"
#include "EditTest.h"
#include "GeneratedProjects.h"
#include "SeedCount.h"

#include "core/DisplayState.h"
#include "core/RudderFile.h"
#include "core/SameValue.h"
#include "kernel/BladeNodeEdits.h"
#include "kernel/BladePreparation.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/BoltPlaces.h"
#include "kernel/BoundedValues.h"
#include "kernel/ConeKey.h"
#include "kernel/DCModelRows.h"
#include "kernel/DCSupportData.h"
#include "kernel/GenDataEdits.h"
#include "kernel/HornEdits.h"
#include "kernel/HornSections.h"
#include "kernel/LinkedValues.h"
#include "kernel/PlateEdits.h"
#include "kernel/PlateRebuild.h"
#include "kernel/Pintles.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectComputation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RudderFlags.h"
#include "kernel/RuleSetSwitching.h"
#include "kernel/RunInputChecks.h"
#include "kernel/SectionShapes.h"
#include "kernel/StiffenerEdits.h"
#include "kernel/StockEdits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <tuple>

namespace {

// A project file to start from: a fixture, as another tool may have left
// it, or a generated project.
struct Start {
    const char* name;
    const char* fixture;
    std::function<void(QByteArray&)> spoil;
    const GeneratedProject* generated = nullptr;
};

QByteArray Replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    EXPECT_TRUE(bytes.contains(from)) << from.toStdString();
    return bytes.replace(bytes.indexOf(from), from.size(), to);
}

const Start kStarts[] = {
    {"coaster", "coaster_3bearing_ice.rud", {}},
    {"inland", "inland_cargo_110m.rud", {}},
    {"bulk", "semispade_bulk_180m.rud", {}},
    {"bulk with ice", "semispade_bulk_ice_225m.rud", {}},
    {"cargo", "semispade_cargo_120m.rud", {}},
    {"container", "spade_container_200m.rud", {}},
    {"yacht", "yacht_spade_42m.rud", {}},
    {"stale links", "stale-links/inland_cargo_110m.rud", {}},
    // The stiffener at Z = 2.8 m removed: six plates stored lose their
    // data at the opening.
    {"plates that do not fit", "semispade_cargo_120m.rud",
     [](QByteArray& bytes) { bytes = Replaced(bytes, "\r\n 1 \t 2.8 \t 0 ", "\r\n 1 \t 2.6 \t 0 "); }},
    // The same with the torsion lever of a horn section left 0: after an
    // Undo of the opening's repair the plates wait as the file stores them
    // and the lever is held, so that a rebuild's promise is followed by a
    // run's own step.
    {"plates that do not fit and a lever out of date", "semispade_cargo_120m.rud",
     [](QByteArray& bytes) {
         bytes = Replaced(bytes, "\r\n 1 \t 2.8 \t 0 ", "\r\n 1 \t 2.6 \t 0 ");
         bytes = Replaced(bytes, " 5 \t .9 \t .5276935 \t 2.35 ", " 5 \t .9 \t 0 \t 2.35 ");
     }},
    // Links out of date and an outline left open: an opening the user does
    // not let close it promises Undo for the values alone, and the run
    // closes the outline as a step of its own.
    {"stale links and an open outline", "stale-links/inland_cargo_110m.rud",
     [](QByteArray& bytes) { bytes = Replaced(bytes, " 0\t 2.2\t\r\n 0\t 0\t\r\n", " 0\t 2.2\t\r\n 0\t .1\t\r\n"); }},
};

std::vector<Start> GeneratedStarts()
{
    std::vector<Start> starts;
    for (const GeneratedProject& project : GeneratedProjects())
        starts.push_back({project.name, project.fixture, {}, &project});
    return starts;
}

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

// The notations a rule set gives the ship.
struct Notations {
    Long ruleSet, service, navigation, iceClass, profile;
    bool operator==(const Notations&) const = default;
};

Notations NotationsOf(const TY_Rudder& project)
{
    const TY_ShipData& ship = project.ShipData;
    return {ship.RuleSet, ship.ServiceNotation, ship.Navigation, ship.IceClass, project.RudderData.eProfilType};
}

// The first line where the two texts differ, empty when none does.
std::string FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    for (qsizetype k = 0; k < std::max(left.size(), right.size()); ++k) {
        const QByteArray one = left.value(k);
        const QByteArray other = right.value(k);
        if (one != other)
            return "line " + std::to_string(k + 1) + ": " + one.toStdString() + " | " + other.toStdString();
    }
    return {};
}

bool IsPromise(const QString& text)
{
    return text.contains(QStringLiteral("Undo brings them back")) || text.contains(QStringLiteral("Undo gives back"))
           || text.contains(QStringLiteral("Undo after this computation also gives back"));
}

class EditSequencesTest : public EditTest, public ::testing::WithParamInterface<Start> {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        if (GetParam().generated) {
            bytes_ = GeneratedFile(*GetParam().generated);
        } else {
            QFile fixture(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromLatin1(GetParam().fixture)));
            ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
            bytes_ = fixture.readAll();
        }
        ASSERT_FALSE(bytes_.isEmpty());
        if (GetParam().spoil)
            GetParam().spoil(bytes_);
        path_ = folder_.filePath(QStringLiteral("project.rud"));
    }

    // Each sequence starts from the file as it was given, whatever the
    // saves of the sequence before wrote.
    void WriteStartFile()
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes_), bytes_.size());
    }

    // ---- The steps

    // Now and then the user does not let the opening close an outline left
    // open: the plates wait for a step that needs them.
    void Open(std::mt19937& random)
    {
        if (std::uniform_int_distribution<int>(0, 1)(random) == 0)
            ui.boxAnswers.push_back(MsgAnswer::No);
        std::optional<OpeningRepair> repair;
        const Single version = OpenRudderFile(path_, Project, &repair);
        ui.boxAnswers.clear();
        ASSERT_GT(version, 0.0f);
        IsModified = kFalse;
        UndoLabel.clear();
        promise_.reset();
        held_.reset();
        if (repair) {
            RecordOpeningRepair(*repair);
            if (PromisedNow())
                promise_ = repair->asStored;
        }
        home_ = NotationsOf(Project);
    }

    void Save()
    {
        if (!RebuildPlatesForSave(path_) || !SaveRudderFile(path_, Project, kFalse))
            return;
        // Nothing is left to undo: a promise ends with the save.
        UndoLabel.clear();
        IsModified = kFalse;
        promise_.reset();
        CheckSavedFile();
    }

    void Undo()
    {
        if (UndoLabel.isEmpty())
            return;
        UndoProjectChange();
        if (promise_) {
            EXPECT_TRUE(Project == *promise_) << "the Undo a message promised gives back what it promised, after "
                                              << history_.join(u' ').toStdString();
        }
        promise_.reset();
        held_ = std::make_pair(Project, DirectlyDerived(Project));
    }

    void Compute()
    {
        TY_ResRudder results;
        ChooseAllAssessments(results);
        RunProjectComputation(results);
    }

    // A step of the user's own: it ends a promise.
    void UserStep(const std::function<bool()>& edit)
    {
        before_ = Project;
        if (edit())
            promise_.reset();
    }

    // A step the program may take on its own (Compute, Print Data, the
    // plate page): it joins a promise pending.
    void ProgramStep(const std::function<void()>& step)
    {
        before_ = Project;
        step();
    }

    void MoveStiffener(std::mt19937& random)
    {
        const ZArray<TY_Stiffener>& stiffeners = Project.RudderData.Blade.Stiffeners;
        if (stiffeners.UBound() == 0)
            return;
        const Integer k = Integer(std::uniform_int_distribution<int>(1, stiffeners.UBound())(random));
        StiffenerValues values = StiffenerValuesOf(stiffeners(k));
        values.Position = Millimetres(values.Position + std::uniform_real_distribution<double>(-0.8, 0.8)(random));
        UserStep([&] { return StoreStiffener(k, values); });
    }

    // Deleting a stiffener joins plates: their data are dropped, and Undo
    // is promised to bring them back.
    void DeleteStiffener(std::mt19937& random)
    {
        TY_Blade& blade = Project.RudderData.Blade;
        if (blade.Stiffeners.UBound() == 0)
            return;
        blade.CurStiffener = Integer(std::uniform_int_distribution<int>(1, blade.Stiffeners.UBound())(random));
        UserStep([] { return DeleteCurrentStiffener(std::nullopt); });
    }

    void MoveNode(std::mt19937& random)
    {
        const ZArray<TY_PointUV>& nodes = Project.RudderData.Blade.Contour.Nodes;
        if (nodes.UBound() < 3)
            return;
        // The last node closes the outline: moving it opens it.
        const Integer k = Integer(std::uniform_int_distribution<int>(1, nodes.UBound())(random));
        TY_PointUV node = nodes(k);
        node.u = Millimetres(node.u + std::uniform_real_distribution<double>(-0.3, 0.3)(random));
        UserStep([&] { return StoreBladeNode(k, node); });
    }

    // A source of derived values: a node of a blade section, the horn's d, a
    // stock diameter or the stock axis; now and then a value outside its
    // range, which is refused, or one at the edge of it, which may give a
    // linked value outside its own, or none at all.
    void EditSource(std::mt19937& random)
    {
        const int extreme = std::uniform_int_distribution<int>(0, 7)(random);
        const bool outside = extreme == 0;
        const double factor = std::uniform_real_distribution<double>(0.9, 1.1)(random);
        if (codes::RudderTypeHasHorn(Project.RudderData.eRudderType)
            && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            const Single d = Project.RudderData.Horn.d;
            const Single edges[] = {0, 1e-30f, 1e-5f};
            UserStep([&] {
                return StoreHornNumber(HornNumber::d, outside      ? 5000.0f
                                                      : extreme < 4 ? edges[extreme - 1]
                                                                    : Millimetres(d * factor + 0.01));
            });
            return;
        }
        TY_Blade& blade = Project.RudderData.Blade;
        if (blade.Sections.UBound() > 0 && std::uniform_int_distribution<int>(0, 1)(random) == 0) {
            blade.CurSection = Integer(std::uniform_int_distribution<int>(1, blade.Sections.UBound())(random));
            const TY_BladeSection& section = blade.Sections(blade.CurSection);
            if (section.Nodes.UBound() < 2)
                return;
            const Integer k = Integer(std::uniform_int_distribution<int>(2, section.Nodes.UBound())(random));
            SectionNodeValues values = SectionNodeValuesOf(section, k);
            values.Y = outside ? 999.0f : extreme == 1 ? 499.0f : Millimetres(values.Y * factor);
            UserStep([&] { return StoreSectionNodeValues(k, values); });
            return;
        }
        // The stock axis moves the torsion levers a run stores.
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
            const Single x = Millimetres(Project.RudderData.X + std::uniform_real_distribution<double>(-0.1, 0.1)(random));
            UserStep([x] { return StoreStockNumber(StockNumber::AxisX, 0, x); });
            return;
        }
        // A diameter of 1E-30 m, within its range, gives a beam that follows
        // it an inertia of 0.
        const int bearing = StockBearingToEdit(random);
        const Single diameter = StockNumberOf(Project.RudderData, StockNumber::Diameter, bearing);
        UserStep([&] {
            return StoreStockNumber(StockNumber::Diameter, bearing,
                                    outside        ? 5000.0f
                                    : extreme <= 2 ? 1e-30f
                                                   : Millimetres(diameter * factor + 0.01));
        });
    }

    // A stock bearing whose diameter a beam of the model follows, where the
    // rudder type has one; else either.
    int StockBearingToEdit(std::mt19937& random) const
    {
        const TY_RudderData& rudder = Project.RudderData;
        std::vector<int> followed;
        for (const DCModelRow& row : DCModelRows(rudder.eRudderType))
            if ((row.kind == kLinkStock1 || row.kind == kLinkStock2) && !row.valueName.isEmpty()
                && IsDCValueDerived(rudder.DC, row.kind) && StockBeamOf(rudder.DC, row.kind).isLink != kFalse)
                followed.push_back(row.kind == kLinkStock1 ? 1 : 2);
        if (followed.empty())
            return std::uniform_int_distribution<int>(1, 2)(random);
        return followed[std::uniform_int_distribution<size_t>(0, followed.size() - 1)(random)];
    }

    void SwitchRuleSet(std::mt19937& random)
    {
        UserStep([&] { return ChangeRuleSet(std::uniform_int_distribution<Long>(0, 3)(random)); });
    }

    void ChangeRudderType(std::mt19937& random)
    {
        UserStep([&] {
            return StoreGenDataChoice(GenDataChoice::RudderType, std::uniform_int_distribution<Long>(1, 11)(random));
        });
    }

    // ---- The checks

    bool PromisedNow() const
    {
        for (const FakeUi::Box& box : ui.boxes)
            if (IsPromise(box.text))
                return true;
        return false;
    }

    // A step that shows a promise promises the project as it was before
    // the step, whatever the program did after the message within the same
    // step (a run's updates after a rebuild that dropped plate data); a
    // step of the program's own that joins an earlier promise keeps that
    // one.
    void NotePromise()
    {
        if (PromisedNow() && !UndoLabel.isEmpty() && !promise_)
            promise_ = before_;
    }

    // The derived data a file keeps, which an Undo may give back as a file
    // held them: each one differs from what the inputs give only while
    // neither it nor what it is derived from changed since that Undo.
    void CheckKeptDerivedData(const TY_Rudder& fresh) const
    {
        const TY_RudderData& now = Project.RudderData;
        const auto heldAsUndone = [&](auto value) {
            return held_ && value(held_->first.RudderData) == value(now)
                   && value(held_->second.RudderData) == value(fresh.RudderData);
        };
        for (const DCModelRow& row : DCModelRows(now.eRudderType)) {
            if (row.valueName.isEmpty())
                continue;
            const auto value = [&row](const TY_RudderData& rudder) { return DCRowValue(rudder.DC, row.kind); };
            if (!IsSameLinkedValue(value(now), value(fresh.RudderData))) {
                EXPECT_TRUE(heldAsUndone(value)) << qPrintable(row.valueName) << " is " << value(now)
                                                  << " where its source gives " << value(fresh.RudderData);
            }
        }
        for (int h = 1; h <= now.Horn.HornSectH.UBound(); ++h) {
            const auto lever = [h](const TY_RudderData& rudder) { return rudder.Horn.HornSectH(h).HornSecValue3; };
            if (lever(now) != lever(fresh.RudderData)) {
                EXPECT_TRUE(heldAsUndone(lever)) << "torsion lever of horn section " << h << " is " << lever(now)
                                                 << " where its section gives " << lever(fresh.RudderData);
            }
        }
        const auto bolts = [](const TY_RudderData& rudder) { return rudder.Coupling.Flange.Bolts; };
        if (bolts(now) != bolts(fresh.RudderData)) {
            EXPECT_TRUE(heldAsUndone(bolts)) << "the bolts' other form";
        }
        const auto pintles = [](const TY_RudderData& rudder) { return rudder.NbPintles; };
        if (pintles(now) != pintles(fresh.RudderData)) {
            EXPECT_TRUE(heldAsUndone(pintles)) << "pintle count";
        }
        const auto key = [](const TY_RudderData& rudder) { return rudder.Coupling.Cone.WithKey; };
        if (key(now) != key(fresh.RudderData)) {
            EXPECT_TRUE(heldAsUndone(key)) << "cone key";
        }
    }

    // The plates as the recompute leaves them from what the project holds:
    // cut from a closed outline within its ranges, plates built from an
    // outline follow it, plates held as a file stores them are matched
    // where none loses its data, else wait.
    static void DerivePlatesDirectly(TY_Blade& blade)
    {
        ComputeCutLines(blade);
        if (!IsContourClosed(blade.Contour.Nodes) || BladeGeometryOutOfRange(blade)) {
            blade.PlatesFitBlade = false;
            return;
        }
        if (PlatesBuiltFromOutline(blade.Plates)) {
            RebuildPlatingZones(blade);
            return;
        }
        TY_Blade rebuilt = blade;
        if (RebuildPlatingZones(rebuilt) == 0)
            blade = std::move(rebuilt);
        else
            blade.PlatesFitBlade = false;
    }

    // The project with every derived datum as its derivation gives it, each
    // derivation called here in turn, not through the recompute's table: a
    // datum the table leaves out differs. A kept value is brought up to
    // date where it is not the same value as its derivation.
    static TY_Rudder DirectlyDerived(const TY_Rudder& project)
    {
        TY_Rudder fresh = project;
        TY_RudderData& rudder = fresh.RudderData;
        rudder.IsBladeClosed = ToBoolean(IsContourClosed(rudder.Blade.Contour.Nodes));
        UpdateContourFields(rudder, kFalse);
        DerivePlatesDirectly(rudder.Blade);
        DeriveSectionShapes(rudder);
        SetRudderFlags(rudder);
        DeriveDCBeamLengths(rudder);
        FollowLinkedValues(fresh);
        for (int h = 1; h <= rudder.Horn.HornSectH.UBound(); ++h) {
            const Single lever = HornTorsionLever(rudder, Integer(h));
            if (!IsSameKeptValue(rudder.Horn.HornSectH(h).HornSecValue3, lever, kTorsionLeverDecimals))
                rudder.Horn.HornSectH(h).HornSecValue3 = lever;
        }
        rudder.NbPintles = PintleCountOf(rudder);
        if (rudder.eCouplingType == codes::kCone)
            rudder.Coupling.Cone.WithKey = ToBoolean(HasConeKey(rudder.Coupling.Cone));
        TY_Bolts& bolts = rudder.Coupling.Flange.Bolts;
        for (int k = 1; k <= bolts.PolarCoordinates.UBound(); ++k) {
            TY_PointUV other;
            if (BoltOtherForm(bolts, k, other) && !BoltFormsAgree(bolts, k))
                OtherBoltForm(bolts, k) = other;
        }
        return fresh;
    }

    // What the derivations of the kept values give, as the project keeps it
    // beside them, is what each derivation gives now, at full precision.
    void CheckKeptDerivations() const
    {
        const TY_RudderData& rudder = Project.RudderData;
        const TY_KeptDerivations& kept = Project.KeptDerivations;
        ASSERT_EQ(kept.TorsionLevers.UBound(), rudder.Horn.HornSectH.UBound());
        for (int h = 1; h <= rudder.Horn.HornSectH.UBound(); ++h)
            EXPECT_EQ(kept.TorsionLevers(h), HornTorsionLever(rudder, Integer(h))) << "torsion lever " << h;
        EXPECT_EQ(kept.PintleCount, PintleCountOf(rudder));
        if (rudder.eCouplingType == codes::kCone) {
            EXPECT_EQ(kept.ConeKey, ToBoolean(HasConeKey(rudder.Coupling.Cone)));
        }
        const TY_Bolts& bolts = rudder.Coupling.Flange.Bolts;
        ASSERT_EQ(kept.BoltPlaces.UBound(), bolts.PolarCoordinates.UBound());
        for (int k = 1; k <= bolts.PolarCoordinates.UBound(); ++k) {
            TY_PointUV other;
            if (!BoltOtherForm(bolts, k, other))
                other = OtherBoltForm(bolts, k);
            EXPECT_TRUE(kept.BoltPlaces(k) == other) << "the other form of bolt " << k;
        }
    }

    // The horn sections as derived, with the levers they hold.
    static ZArray<TY_HornSectionH> WithLeversOf(ZArray<TY_HornSectionH> sections, const ZArray<TY_HornSectionH>& levers)
    {
        for (int h = 1; h <= sections.UBound() && h <= levers.UBound(); ++h)
            sections(h).HornSecValue3 = levers(h).HornSecValue3;
        return sections;
    }

    void CheckDerivedData() const
    {
        const TY_Rudder fresh = DirectlyDerived(Project);
        const TY_RudderData& now = Project.RudderData;
        const TY_RudderData& derived = fresh.RudderData;
        EXPECT_TRUE(now.Blade.Contour == derived.Blade.Contour) << "contour extents and cut-out levels";
        EXPECT_EQ(now.IsBladeClosed, derived.IsBladeClosed);
        EXPECT_TRUE(now.Blade.Stiffeners == derived.Blade.Stiffeners) << "cut lines";
        EXPECT_TRUE(now.Blade.Plates == derived.Blade.Plates) << "plates";
        EXPECT_EQ(now.Blade.PlatesFitBlade, derived.Blade.PlatesFitBlade) << "whether the plates fit";
        EXPECT_TRUE(now.Blade.Sections == derived.Blade.Sections) << "blade section shapes";
        EXPECT_TRUE(now.Horn.HornSectH == WithLeversOf(derived.Horn.HornSectH, now.Horn.HornSectH))
            << "horn section shapes";
        EXPECT_TRUE((std::tuple{now.IsSinglePlate, now.HasHorn, now.HasDCModel}
                     == std::tuple{derived.IsSinglePlate, derived.HasHorn, derived.HasDCModel}))
            << "the flags of the rudder's types";
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(now.DC.BBlad(k).Length, derived.DC.BBlad(k).Length) << "length of blade beam " << k;
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(now.DC.BStock(k).Length, derived.DC.BStock(k).Length) << "length of stock beam " << k;
        EXPECT_TRUE(Project.LinkSources == fresh.LinkSources) << "what the sources of linked values give";
        CheckKeptDerivations();
        CheckKeptDerivedData(fresh);
    }

    // Every linked value outside its range is one the run refuses.
    void CheckLinkedValueRanges() const
    {
        const TY_RudderData& rudder = Project.RudderData;
        const std::vector<OutOfRangeValue> outside = ValuesOutOfRange(Project.ShipData, rudder);
        for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
            const Single value = DCRowValue(rudder.DC, row.kind);
            if (row.valueName.isEmpty() || !IsDCValueLinked(rudder.DC, row.kind) || row.valueField.range.Contains(value))
                continue;
            EXPECT_TRUE(std::any_of(outside.begin(), outside.end(),
                                    [&](const OutOfRangeValue& v) { return v.field.contains(row.valueName); }))
                << qPrintable(row.valueName) << " = " << value << " is outside its range, unnamed";
        }
    }

    // A run computes with what the sources give: a value that follows a
    // source within its ranges and is not what the source gives is one the
    // run refuses to start with (a horn of d 1E-30 m gives no finite spring,
    // one without its d none, a node far away an inertia no form takes),
    // unless an Undo gave it back as a file held it, where the run computes
    // with what the source gives.
    void CheckRunReadsWhatSourcesGive() const
    {
        const TY_RudderData& rudder = Project.RudderData;
        const QStringList faults = OutOfRangeFaults(Project);
        for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
            const TY_LinkSource& source = Project.LinkSources(row.kind);
            const Single value = DCRowValue(rudder.DC, row.kind);
            if (row.valueName.isEmpty() || !IsDCValueDerived(rudder.DC, row.kind) || source.Gives == kFalse
                || IsSameLinkedValue(value, source.Value))
                continue;
            const bool heldAsUndone = held_ && DCRowValue(held_->first.RudderData.DC, row.kind) == value;
            EXPECT_TRUE(heldAsUndone || !faults.filter(row.valueName).isEmpty())
                << qPrintable(row.valueName) << " = " << value << " where its source gives " << source.Value
                << ", and the run does not refuse:\n"
                << qPrintable(faults.join('\n'));
        }
    }

    void CheckNotations() const
    {
        if (Project.ShipData.RuleSet == home_.ruleSet) {
            EXPECT_TRUE(NotationsOf(Project) == home_) << "the ship's own notations under its own rules";
        }
    }

    // The file just saved opens as the project in memory.
    void CheckSavedFile() const
    {
        TY_Rudder reopened;
        std::optional<OpeningRepair> repair;
        ASSERT_GT(OpenRudderFile(path_, reopened, &repair), 0.0f);
        EXPECT_EQ(FirstDifference(SavedText(repair ? repair->asStored : reopened), SavedText(Project)), "");
        // Plates that do not fit the blade keep no outline in a file.
        if (!repair && Project.RudderData.Blade.PlatesFitBlade) {
            EXPECT_TRUE(reopened.RudderData.Blade.Plates == Project.RudderData.Blade.Plates);
        }
    }

    void Check()
    {
        CheckDerivedData();
        CheckLinkedValueRanges();
        CheckRunReadsWhatSourcesGive();
        CheckNotations();
    }

    // ---- One sequence

    void Run(unsigned seed, int steps)
    {
        std::mt19937 random(seed);
        history_.clear();
        WriteStartFile();
        Open(random);
        Check();
        int action = 11;
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            // A promise pending is put to the test more often: the steps the
            // program takes on its own, then Undo. So are the steps after an
            // opening or an Undo, which may leave plates waiting and values
            // held as a file holds them, for the program to bring up to date
            // on its own.
            const bool programSteps = promise_ || action == 11 || action == 8 || action == 9;
            const bool testPromise = programSteps && std::uniform_int_distribution<int>(0, 1)(random) == 0;
            action = testPromise ? std::uniform_int_distribution<int>(5, 8)(random)
                                 : std::uniform_int_distribution<int>(0, 12)(random);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", action "
                         + std::to_string(action) + ", undo label \"" + UndoLabel.toStdString() + "\"");
            ui.boxes.clear();
            ui.calls.clear();
            ui.errorList.clear();
            switch (action) {
            case 0: MoveStiffener(random); break;
            case 1: MoveNode(random); break;
            case 2: EditSource(random); break;
            case 3: SwitchRuleSet(random); break;
            case 4: ChangeRudderType(random); break;
            case 5: ProgramStep([this] { Compute(); }); break;
            case 6: ProgramStep([] { RebuildProjectPlates(); }); break;  // Print Data
            case 7: ProgramStep(OpenPlatesPage); break;
            case 8:
            case 9: Undo(); break;
            case 10: Save(); break;
            case 11: Open(random); break;
            case 12: DeleteStiffener(random); break;
            }
            if (action <= 7 || action == 12)
                NotePromise();
            history_ << QStringLiteral("%1:%2%3").arg(action).arg(UndoLabel, promise_ ? QStringLiteral("!") : QString());
            Check();
        }
    }

    QTemporaryDir folder_;
    QByteArray bytes_;  // the file a sequence starts from
    QString path_;
    QStringList history_;  // each step's action and undo label, "!" while a promise is pending
    Notations home_{};
    std::optional<TY_Rudder> promise_;
    TY_Rudder before_;  // the project before the step under way
    // The project an Undo gave back, and what its inputs gave then.
    std::optional<std::pair<TY_Rudder, TY_Rudder>> held_;
};

TEST_P(EditSequencesTest, DerivedDataAndPromisesHoldWhateverTheUserDoes)
{
    for (unsigned seed = 1; seed <= SeedCount(10) && !HasFailure(); ++seed)
        Run(seed, 30);
}

std::string StartName(const ::testing::TestParamInfo<Start>& info)
{
    QString name = QString::fromLatin1(info.param.name);
    name.replace(u' ', u'_');
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, EditSequencesTest, ::testing::ValuesIn(kStarts), StartName);
INSTANTIATE_TEST_SUITE_P(Generated, EditSequencesTest, ::testing::ValuesIn(GeneratedStarts()), StartName);

}  // namespace
