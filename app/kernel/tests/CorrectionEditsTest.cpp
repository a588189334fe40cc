// Corrections: a value the opening names out of its range or out of its
// list, replaced on its form by one it takes, changes that value and what
// the project derives from it, and nothing else the file gave. Every code
// out of its list of the rule set, service, navigation, ice class, profile
// and inland range, from each fixture project, corrected to every code of
// the list; the inland X; every value, typed length and position of every
// rudder type's beam model; and the sections and diameters the link wizard
// corrects. What the file keeps is compared as the save writes it.
#include "kernel/DCDataEdits.h"
#include "kernel/DCLinkEdits.h"
#include "kernel/GenDataEdits.h"
#include "kernel/RuleSetSwitching.h"

#include "core/GeneralDataFields.h"
#include "core/RudderFile.h"
#include "kernel/BoundedValues.h"
#include "kernel/DCModelRows.h"
#include "kernel/ProjectOpening.h"

#include "DCFixtures.h"
#include "DriverTestSupport.h"
#include "EditTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const rudfile::FileStamp& TestStamp()
{
    static const rudfile::FileStamp stamp{QStringLiteral("Tester"), QStringLiteral("Test yard"),
                                          QStringLiteral("tester"), QDateTime(QDate(2024, 3, 1), QTime(12, 30))};
    return stamp;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteProject(QString path, const TY_Rudder& project)
{
    return CreateRudderFile(path, TestStamp()) && SaveRudderFile(path, project, kFalse, TestStamp());
}

// A ship that went through other rules: a charter yacht that was a yacht
// under the steel-ships rules, keeping notations of its own for its way
// back across them.
void KeepNotationsApart(TY_ShipData& ship)
{
    ship.ServiceNotation = codes::kCharterYacht;
    ship.ServiceNotationSaved = codes::kYacht;
    ship.IceClassSaved = 3;
    ship.NavigationSaved = 4;
    ship.ProfileTypeSaved = 4;
    ship.InlandIceClassSaved = 21;
    ship.YachtsKeepIceClass = kTrue;
}

// The codes from -1 to 25, and 99, that the field's list does not offer the
// ship.
std::vector<Long> CodesOutOfList(const ValueField& field, const TY_ShipData& ship)
{
    const std::vector<Long> listed = FieldCodes(field, ship);
    std::vector<Long> outside;
    for (Long code = -1; code <= 25; ++code)
        if (std::find(listed.begin(), listed.end(), code) == listed.end())
            outside.push_back(code);
    outside.push_back(99);
    return outside;
}

class CorrectionEditsTest : public EditTest {
protected:
    // Applies the correction to the program's project, which holds the
    // value out of range at `place`, and expects it stored with nothing
    // else of the saved file changed than in `expected`.
    static void ExpectCorrected(const std::function<bool()>& correct, const void* place, const TY_Rudder& expected,
                                const std::string& what)
    {
        SCOPED_TRACE(what);
        ASSERT_TRUE(IsNamedOutOfRange(Project, place)) << "not a value the opening names";
        UndoLabel.clear();
        ASSERT_TRUE(correct());
        EXPECT_FALSE(UndoLabel.isEmpty());
        EXPECT_EQ(SavedTextDifference(SavedText(Project), SavedText(expected)), QString());
        EXPECT_FALSE(IsNamedOutOfRange(Project, place));
    }
};

// A general-data code and the edit its list makes.
struct CodeField {
    const char* name;
    const ValueField& field;
    Long& (*place)(TY_Rudder&);
    bool (*applies)(Long ruleSet);
    bool (*correct)(Long code);
};

bool AnyRuleSet(Long)
{
    return true;
}

bool IsInlandRuleSet(Long ruleSet)
{
    return ruleSet == codes::kInland;
}

const CodeField kCodeFields[] = {
    {"service", fields::kServiceNotation, [](TY_Rudder& p) -> Long& { return p.ShipData.ServiceNotation; },
     AnyRuleSet, ChangeServiceNotation},
    {"navigation", fields::kNavigation, [](TY_Rudder& p) -> Long& { return p.ShipData.Navigation; },
     codes::IsSeaGoingRuleSet, [](Long code) { return StoreGenDataChoice(GenDataChoice::Navigation, code); }},
    {"ice class", fields::kIceClass, [](TY_Rudder& p) -> Long& { return p.ShipData.IceClass; },
     codes::RuleSetHasIceClasses, [](Long code) { return StoreGenDataChoice(GenDataChoice::IceClass, code); }},
    {"profile", fields::kProfileType, [](TY_Rudder& p) -> Long& { return p.RudderData.eProfilType; }, AnyRuleSet,
     [](Long code) { return StoreGenDataChoice(GenDataChoice::ProfileType, code); }},
    {"inland range", fields::kInlandRange, [](TY_Rudder& p) -> Long& { return p.ShipData.INRange; },
     IsInlandRuleSet, ChooseInlandRange},
};

}  // namespace

// A file holding a rule set no list offers, corrected to each rule set:
// the saved file differs from the one opened in the rule set alone, for a
// ship that keeps its notations apart (the charter yacht that was a yacht)
// as for one that keeps none.
TEST_F(CorrectionEditsTest, ARuleSetCorrectedChangesTheRuleSetAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ship.rud"));
    for (const QString& fixture : FixtureFileNames()) {
        for (const bool apart : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1%2").arg(fixture, apart ? QStringLiteral(" keeping notations apart")
                                                                   : QString()).toStdString());
            TY_Rudder written;
            ASSERT_TRUE(LoadFixture(fixture, written));
            if (apart)
                KeepNotationsApart(written.ShipData);
            ASSERT_TRUE(WriteProject(path, written));
            const QByteArray header = ReadBytes(path);
            // The file as each rule set would save it.
            std::vector<QByteArray> expected;
            for (Long ruleSet = codes::kSteelShips; ruleSet <= codes::kYachts; ++ruleSet) {
                written.ShipData.RuleSet = ruleSet;
                expected.push_back(RudderFileContent(header, written, TestStamp()));
            }
            for (const Long wrong : {-1, 4, 7, 99}) {
                written.ShipData.RuleSet = wrong;
                const QByteArray original = RudderFileContent(header, written, TestStamp());
                for (Long ruleSet = codes::kSteelShips; ruleSet <= codes::kYachts; ++ruleSet) {
                    SCOPED_TRACE(QStringLiteral("rule set %1 corrected to %2").arg(wrong).arg(ruleSet).toStdString());
                    QFile file(path);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(original) > 0);
                    file.close();
                    ui.boxes.clear();
                    ui.errorList.clear();
                    ASSERT_GT(OpenRudderFile(path, Project), 0.0f);
                    ASSERT_FALSE(ui.boxes.empty());
                    EXPECT_TRUE(ui.boxes.front().text.contains(QStringLiteral("Rule Set = %1, not in its list").arg(wrong)))
                        << qPrintable(ui.boxes.front().text);
                    ASSERT_TRUE(ChangeRuleSet(ruleSet));
                    EXPECT_EQ(SavedTextDifference(RudderFileContent(original, Project, TestStamp()),
                                              expected[size_t(ruleSet)]),
                              QString());
                    EXPECT_TRUE(ui.errorList.filter(QStringLiteral("The new rule set changed")).isEmpty())
                        << qPrintable(ui.errorList.join('\n'));
                }
            }
        }
    }
}

// Each code of the general data the opening names out of its list,
// corrected on the form to each code the list offers: that code alone
// changes. A service corrected switches no rule set and leaves the ice
// class and what the ship keeps across rule sets; a profile keeps the r2
// factors; an inland range keeps the X.
TEST_F(CorrectionEditsTest, ACodeCorrectedChangesThatCodeAlone)
{
    for (const QString& fixture : FixtureFileNames()) {
        for (const bool apart : {false, true}) {
            TY_Rudder opened;
            ASSERT_TRUE(LoadFixture(fixture, opened));
            if (apart)
                KeepNotationsApart(opened.ShipData);
            SetRuleFlags(opened.ShipData.RuleSet);
            for (const CodeField& code : kCodeFields) {
                if (!code.applies(opened.ShipData.RuleSet))
                    continue;
                for (const Long wrong : CodesOutOfList(code.field, opened.ShipData)) {
                    TY_Rudder held = opened;
                    code.place(held) = wrong;
                    for (const Long corrected : FieldCodes(code.field, held.ShipData)) {
                        Project = held;
                        TY_Rudder expected = held;
                        code.place(expected) = corrected;
                        ExpectCorrected([&] { return code.correct(corrected); }, &code.place(Project), expected,
                                        QStringLiteral("%1%2: %3 %4 corrected to %5")
                                            .arg(fixture, apart ? QStringLiteral(" (apart)") : QString(),
                                                 QLatin1String(code.name))
                                            .arg(wrong)
                                            .arg(corrected)
                                            .toStdString());
                    }
                }
            }
        }
    }
}

// Under a rule set no list offers, a service chosen from the list (the
// steel-ships rules' list, which the form shows then) switches no rule set:
// "Bulk carrier CSR" too leaves the rule set to be corrected, and what the
// ship keeps across rule sets as the file gave it.
TEST_F(CorrectionEditsTest, AServiceChosenUnderARuleSetToCorrectChangesTheServiceAlone)
{
    TY_Rudder held;
    ASSERT_TRUE(LoadFixture(QStringLiteral("coaster_3bearing_ice.rud"), held));
    KeepNotationsApart(held.ShipData);
    held.ShipData.RuleSet = 7;
    for (const Long service : FieldCodes(fields::kServiceNotation, held.ShipData)) {
        if (service == held.ShipData.ServiceNotation)
            continue;
        Project = held;
        TY_Rudder expected = held;
        expected.ShipData.ServiceNotation = service;
        ASSERT_TRUE(ChangeServiceNotation(service));
        EXPECT_EQ(SavedTextDifference(SavedText(Project), SavedText(expected)), QString()) << "service " << service;
    }
}

// The X of the inland range named out of its range, typed anew: the range
// stays whatever the X typed (a tug reads the X under either range).
TEST_F(CorrectionEditsTest, AnInlandXCorrectedKeepsTheRange)
{
    TY_Rudder opened;
    ASSERT_TRUE(LoadFixture(QStringLiteral("inland_cargo_110m.rud"), opened));
    opened.ShipData.ServiceNotation = codes::kTug;
    SetRuleFlags(codes::kInland);
    for (const Long range : {0, 1}) {
        for (const Single wrong : {0.0f, 0.2f, 2.5f}) {
            // A tug's X not given under the range IN is the rules' least, not
            // a value the opening names.
            if (range == codes::kInlandRangeIN && wrong == 0)
                continue;
            for (const Single typed : {0.3f, 0.31f, 1.2f, 2.0f}) {
                Project = opened;
                Project.ShipData.INRange = range;
                Project.ShipData.INXRange = wrong;
                TY_Rudder expected = Project;
                expected.ShipData.INXRange = typed;
                ExpectCorrected([typed] { return StoreInlandX(typed); }, &Project.ShipData.INXRange, expected,
                                QStringLiteral("range %1, X %2 corrected to %3").arg(range).arg(wrong).arg(typed)
                                    .toStdString());
            }
        }
    }
    // A correction outside the range is refused: the range is not changed
    // to take it.
    Project = opened;
    Project.ShipData.INXRange = 0;
    IsModified = kFalse;
    UndoLabel.clear();
    const TY_Rudder before = Project;
    EXPECT_FALSE(StoreInlandX(0.2f));
    ExpectUnchanged(before);
}

namespace {

// The value a row of the beam model carries.
Single& RowValue(TY_DCData& dc, DCLinkKind kind)
{
    if (IsHornValueKind(kind))
        return HornValueOf(dc, kind).Value;
    return IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Inertia : BladeBeamOf(dc, kind).Inertia;
}

Single& RowLength(TY_DCData& dc, DCLinkKind kind)
{
    return IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Length : BladeBeamOf(dc, kind).Length;
}

// The model of the rudder type typed whole, each value that a section may
// give having been taken once from a section (its number kept, the link
// not), as the program holds it.
TY_Rudder TypedModel(Long rudderType)
{
    TY_Rudder project = dcfixture::Project(rudderType);
    TY_DCData& dc = project.RudderData.DC;
    for (int k = 1; k <= 3; ++k)
        dc.BBlad(k).idSec = 2;
    dc.SoleBeam.idSec = 1;
    for (TY_BeamLink* link : {&dc.HornBeam, &dc.J1h, &dc.J2h, &dc.Jth})
        link->idSec = 1;
    RecomputeDerived(project, nullptr, WaitingPlates::Rebuild);
    return project;
}

// A typed value of the model and what the form stores it with.
struct ModelValue {
    std::string name;
    DCInput input;
    Single& (*place)(TY_DCData&, DCLinkKind);
    std::vector<Single> wrong;  // values the opening names
};

std::vector<ModelValue> ModelValues(Long rudderType)
{
    std::vector<ModelValue> values;
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        const std::string name = row.valueName.toStdString();
        if (!row.valueName.isEmpty()) {
            const Single beyond = Single(row.valueField.range.high * 2);
            values.push_back({name, {DCInput::Value, row.kind}, RowValue, {0, -5, beyond}});
        }
        if (row.length == DCLengthSource::Typed)
            values.push_back({row.lengthName.toStdString(), {DCInput::Length, row.kind}, RowLength, {-1, 1001}});
    }
    if (HasSpadePositions(rudderType)) {
        values.push_back({"C1", {DCInput::C1}, [](TY_DCData& dc, DCLinkKind) -> Single& { return dc.C1; }, {-1, 1001}});
        values.push_back({"C2", {DCInput::C2}, [](TY_DCData& dc, DCLinkKind) -> Single& { return dc.C2; }, {-1, 1001}});
    }
    return values;
}

}  // namespace

// Every value of every rudder type's model, typed out of its range (0, a
// negative value, one beyond its range), corrected on the form: the value
// alone changes, the section it was once taken from staying named.
TEST_F(CorrectionEditsTest, ADirectCalculationValueCorrectedChangesThatValueAlone)
{
    for (const Long rudderType : dcfixture::kModelTypes) {
        const TY_Rudder model = TypedModel(rudderType);
        for (const ModelValue& value : ModelValues(rudderType)) {
            TY_DCData modelData = model.RudderData.DC;
            const Single held = value.place(modelData, value.input.kind);
            for (const Single wrong : value.wrong) {
                Project = model;
                value.place(Project.RudderData.DC, value.input.kind) = wrong;
                TY_Rudder expected = Project;
                value.place(expected.RudderData.DC, value.input.kind) = held;
                ExpectCorrected([&] { return StoreDCInput(value.input, held); },
                                &value.place(Project.RudderData.DC, value.input.kind), expected,
                                "type " + std::to_string(rudderType) + ", " + value.name + " = "
                                    + QString::number(wrong).toStdString());
            }
        }
    }
}

namespace {

// The typed model with sections to take values from: three plate sections
// of the blade, a box section of the horn.
TY_Rudder ModelWithSections(Long rudderType)
{
    TY_Rudder project = TypedModel(rudderType);
    TY_RudderData& r = project.RudderData;
    r.Blade.Sections.ReDim(1, 3);
    for (int s = 1; s <= 3; ++s)
        r.Blade.Sections(s) = dcfixture::PlateSection(u"Plate", Single(s));
    r.Horn.HornSectH.ReDim(1, 1);
    r.Horn.HornSectH(1) = dcfixture::BoxHornSection(false);
    r.Horn.HornSectH(1).ZLoc = 2.4f;
    r.Horn.SectionIndex.ReDim(1, 1);
    r.Horn.SectionIndex(1) = {1, kTrue};
    RecomputeDerived(project, nullptr, WaitingPlates::Rebuild);
    return project;
}

// The row linked to a section the list does not hold, or a stock beam
// whose inertia comes from a diameter no rudder has: what the wizard
// corrects. Returns the place the opening names.
const void* BreakSource(TY_DCData& dc, DCLinkKind kind)
{
    if (IsStockBeamKind(kind)) {
        TY_BeamStock& beam = StockBeamOf(dc, kind);
        beam.InertiaFromDiam = kTrue;
        beam.Diam = 0;
        return &beam.Diam;
    }
    if (IsHornValueKind(kind)) {
        TY_BeamLink& link = HornValueOf(dc, kind);
        link.isLink = kTrue;
        link.idSec = 9;
        return &link.idSec;
    }
    TY_BeamBlade& beam = BladeBeamOf(dc, kind);
    beam.isLink = kTrue;
    beam.idSec = 9;
    return &beam.idSec;
}

}  // namespace

// A section number or a diameter the opening names, corrected in the link
// wizard: the row takes the source chosen and the value it gives, keeping
// its link; nothing else changes.
TEST_F(CorrectionEditsTest, ALinkSourceCorrectedInTheWizardChangesItsRowAlone)
{
    for (const Long rudderType : dcfixture::kModelTypes) {
        const TY_Rudder model = ModelWithSections(rudderType);
        for (const DCModelRow& row : DCModelRows(rudderType)) {
            if (row.valueName.isEmpty() || !DerivesLinkedValue(row.kind))
                continue;
            Project = model;
            const void* named = BreakSource(Project.RudderData.DC, row.kind);
            DCLinkChoice chosen = StoredLinkChoice(Project.RudderData, row.kind);
            chosen.section = IsStockBeamKind(row.kind) ? -1 : 1;
            chosen.diameter = IsStockBeamKind(row.kind) ? 0.3f : 0;
            TY_Rudder expected = Project;
            TY_RudderData scratch = Project.RudderData;
            const DCLinkedValue given = LinkedValueOf(scratch, row.kind, chosen);
            RowValue(expected.RudderData.DC, row.kind) = given.value;
            if (IsStockBeamKind(row.kind))
                StockBeamOf(expected.RudderData.DC, row.kind).Diam = given.diameter;
            else if (IsHornValueKind(row.kind))
                HornValueOf(expected.RudderData.DC, row.kind).idSec = 1;
            else
                BladeBeamOf(expected.RudderData.DC, row.kind).idSec = 1;
            ExpectCorrected([&] { return StoreLinkChoice(row.kind, chosen, given.value) == LinkStore::Stored; },
                            named, expected, "type " + std::to_string(rudderType) + ", " + row.valueName.toStdString());
        }
    }
}
