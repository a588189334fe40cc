// Changes of rule set and service notation: what each carries across, what
// a way back gives back and what a choice made on the way keeps, what the
// data file keeps of it, the notations a switch changed named in the error
// list, the rule-set flags following, and the undo step recorded before the
// change. Every way of up to four switches: RuleSetPathsTest.
#include "kernel/RuleSetSwitching.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/GeneralDataLists.h"
#include "core/RudderFile.h"
#include "kernel/ComputationDriver.h"
#include "kernel/GenDataEdits.h"
#include "kernel/ProjectComputation.h"
#include "kernel/ProjectOpening.h"

#include "DriverTestSupport.h"
#include "EditTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr Long kCargoShip = 1;
constexpr Long kBulkCarrier = 7;
constexpr Long kTug = 18;
constexpr Long kYacht = 17;
constexpr Long kIcebreaker = 23;
constexpr Long kCharterYacht = 24;
constexpr Long kIceClassIA = 2;
constexpr Long kIceClassIB = 3;
constexpr Long kPolarClass3 = 8;
constexpr Long kIcebreaker1 = 13;
constexpr Long kIcebreaker3 = 15;

class RuleSetSwitchingTest : public EditTest {
protected:
    static void ExpectFlagsOf(Long ruleSet)
    {
        EXPECT_EQ(IsInlandRules != kFalse, ruleSet == codes::kInland);
        EXPECT_EQ(IsCSRRules != kFalse, ruleSet == codes::kCsrBulk);
        EXPECT_EQ(IsYachtRules != kFalse, ruleSet == codes::kYachts);
    }

    // Opens a copy of the fixture whose service-notations line another tool
    // gave the navigation; false when the program refuses it.
    bool OpenWithNavigation(const QString& fileName, Long navigation)
    {
        QFile fixture(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(fileName));
        if (!fixture.open(QIODevice::ReadOnly))
            return false;
        QByteArray text = fixture.readAll();
        const qsizetype start = text.indexOf('\n', text.indexOf("* Service Notations")) + 1;
        const qsizetype end = text.indexOf('\n', start);
        QList<QByteArray> values = text.mid(start, end - start).split('\t');
        values[1] = ' ' + QByteArray::number(navigation) + ' ';
        text.replace(start, end - start, values.join('\t'));
        QFile copy(CopyPath());
        if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size())
            return false;
        copy.close();
        return OpenRudderFile(CopyPath(), Project) > 0;
    }

    QString CopyPath() const { return folder_.filePath(QStringLiteral("ship.rud")); }

    // The values of the saved file's service-notations line after its
    // eight (the seventh field holds two, joined without a TAB).
    QStringList ValuesAfterTheEight() const
    {
        QFile file(CopyPath());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("no file")};
        const QByteArray text = file.readAll();
        const qsizetype start = text.indexOf('\n', text.indexOf("* Service Notations")) + 1;
        const QList<QByteArray> fields = text.mid(start, text.indexOf('\r', start) - start).split('\t');
        QStringList values;
        for (const QByteArray& field : fields.mid(7))
            values << QString::fromLatin1(field.trimmed());
        return values;
    }

    // A run of every assessment on the project.
    static TY_ResRudder RunAll()
    {
        TY_ResRudder results;
        ChooseAllAssessments(results);
        RunComputation(Project, results);
        return results;
    }

    // The rudder force ahead of a run of every assessment on the project.
    static Single RunForceAhead() { return RunAll().NormalForces.CR(1); }

    QTemporaryDir folder_;
};

QString NavigationChangeLine(Long from, Long to)
{
    static const std::map<Long, QString> names = {
        {1, QStringLiteral("Unrestricted navigation")},
        {3, QStringLiteral("Tropical zone")},
        {4, QStringLiteral("Coastal area")},
        {5, QStringLiteral("Sheltered waters")},
    };
    return QStringLiteral("The new rule set changed the navigation notation from %1 to %2.")
        .arg(names.at(from), names.at(to));
}

TEST_F(RuleSetSwitchingTest, ServiceChanges)
{
    TY_ShipData& ship = Project.ShipData;
    struct Step {
        std::string what;
        std::function<void()> act;
        Long ruleSet, service, saved, iceClass;
    };
    const Step steps[] = {
        {"Bulk carrier CSR switches to the CSR rules",
         [] { ChangeServiceNotation(codes::kBulkCarrierCsr); }, codes::kCsrBulk, codes::kBulkCarrierCsr,
         kBulkCarrier, kIceClassIA},
        {"Tug falls back to steel ships with the ice class the ship had",
         [] { ChangeServiceNotation(kTug); }, codes::kSteelShips, kTug, kBulkCarrier, kIceClassIA},
        {"an icebreaker's ICEBREAKER 3 becomes POLAR CLASS 3 on a tug",
         [&] { ship.ServiceNotation = kIcebreaker; ship.IceClass = kIcebreaker3; ChangeServiceNotation(kTug); },
         codes::kSteelShips, kTug, kBulkCarrier, kPolarClass3},
        {"IA becomes ICEBREAKER 1 on an icebreaker",
         [&] { ship.IceClass = kIceClassIA; ChangeServiceNotation(kIcebreaker); },
         codes::kSteelShips, kIcebreaker, kBulkCarrier, kIcebreaker1},
    };
    ship.IceClass = kIceClassIA;
    ship.IceClassSaved = 3;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Long ruleSetBefore = ship.RuleSet;
        UndoLabel.clear();
        step.act();
        EXPECT_EQ(ship.RuleSet, step.ruleSet);
        EXPECT_EQ(ship.ServiceNotation, step.service);
        EXPECT_EQ(ship.ServiceNotationSaved, step.saved);
        EXPECT_EQ(ship.IceClass, step.iceClass);
        ExpectFlagsOf(step.ruleSet);
        // One undo step, taken before the change.
        EXPECT_EQ(UndoLabel, "Main data changes");
        EXPECT_EQ(UndoCopy.ShipData.RuleSet, ruleSetBefore);
    }
    EXPECT_EQ(ship.Navigation, 1);
}

TEST_F(RuleSetSwitchingTest, TheServiceAlreadyChosenChangesNothing)
{
    Project.ShipData.ServiceNotation = kTug;
    const TY_Rudder before = Project;
    EXPECT_FALSE(ChangeServiceNotation(kTug));
    EXPECT_FALSE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_FALSE(ChangeRuleSet(4));
    ExpectUnchanged(before);
}

TEST_F(RuleSetSwitchingTest, InlandRulesTakeTheGroupAndGiveTheServiceBack)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = 9;  // chemical tanker, of the tankers' group
    ship.IceClass = kIceClassIA;
    Project.RudderData.eProfilType = 8;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(ship.ServiceNotation, 10);
    EXPECT_EQ(ship.ServiceNotationSaved, 9);
    EXPECT_EQ(ship.IceClass, 0);
    EXPECT_EQ(ship.IceClassSaved, kIceClassIA);
    EXPECT_EQ(Project.RudderData.eProfilType, 7);
    ExpectFlagsOf(codes::kInland);
    EXPECT_TRUE(ui.calls.contains("RefreshCaption"));

    // Under the inland rules a service change is the service alone.
    ASSERT_TRUE(ChangeServiceNotation(12));
    EXPECT_EQ(ship.ServiceNotationSaved, 9);
    EXPECT_EQ(ship.IceClassSaved, kIceClassIA);

    // A service of another group is kept on the way out, the ice class
    // comes back ...
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, 12);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
    ExpectFlagsOf(codes::kSteelShips);

    // ... one of the remembered service's group gives it back.
    ship.ServiceNotation = 9;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, 9);
}

// The caption names the rule set: it is refreshed once the project holds
// the new one, whether the rule set or the service switched it.
TEST_F(RuleSetSwitchingTest, TheCaptionNamesTheNewRuleSet)
{
    struct CaptionUi : FakeUi {
        QString caption;
        void RefreshCaption() override { caption = MainCaption(); }
    } captionUi;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    EXPECT_TRUE(captionUi.caption.endsWith(RuleSetLabel(codes::kYachts, 0))) << captionUi.caption.toStdString();
    // "Bulk carrier CSR" is offered under the steel-ships rules.
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    ASSERT_TRUE(ChangeServiceNotation(codes::kBulkCarrierCsr));
    EXPECT_TRUE(captionUi.caption.endsWith(RuleSetLabel(codes::kCsrBulk, 0))) << captionUi.caption.toStdString();
    ASSERT_TRUE(ChangeServiceNotation(kTug));
    EXPECT_TRUE(captionUi.caption.endsWith(RuleSetLabel(codes::kSteelShips, 0))) << captionUi.caption.toStdString();
}

TEST_F(RuleSetSwitchingTest, CsrAndYachtRulesAndBack)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = kCargoShip;
    ship.Navigation = 4;
    ship.IceClass = kIceClassIA;
    ASSERT_TRUE(ChangeRuleSet(codes::kCsrBulk));
    EXPECT_EQ(ship.ServiceNotation, codes::kBulkCarrierCsr);
    EXPECT_EQ(ship.Navigation, 1);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
    // The cargo ship comes back a cargo ship, with its navigation.
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kCargoShip);
    EXPECT_EQ(ship.Navigation, 4);
    EXPECT_EQ(ship.IceClass, kIceClassIA);

    // A cargo ship is a yacht under the yacht rules, and a cargo ship again
    // on its way back.
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    EXPECT_EQ(ship.ServiceNotation, kYacht);
    EXPECT_EQ(ship.IceClass, 0);
    ExpectFlagsOf(codes::kYachts);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kCargoShip);
    EXPECT_EQ(ship.IceClass, kIceClassIA);

    // A yacht stays a yacht.
    ship.ServiceNotation = kYacht;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kYacht);

    // A charter yacht stays a charter yacht.
    ship.ServiceNotation = 24;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    EXPECT_EQ(ship.ServiceNotation, 24);
}

// A round trip through another rule set gives the ship back as it was; each
// switch names in the error list the notations it changed, and one Undo
// takes a switch back.
TEST_F(RuleSetSwitchingTest, ARoundTripKeepsTheShip)
{
    struct Trip {
        Long through;
        Long serviceThere;
        QStringList linesThere;
    };
    const Trip trips[] = {
        {codes::kInland, kBulkCarrier,
         {"The new rule set changed the ice class from ICE CLASS IA to No ICE notation."}},
        {codes::kYachts, kYacht,
         {"The new rule set changed the service notation from Bulk carrier to Yacht.",
          "The new rule set changed the ice class from ICE CLASS IA to No ICE notation."}},
        {codes::kCsrBulk, codes::kBulkCarrierCsr,
         {"The new rule set changed the service notation from Bulk carrier to Bulk carrier CSR."}},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.through);
        NewRudderDefaults(Project);
        SetRuleFlags(codes::kSteelShips);
        TY_ShipData& ship = Project.ShipData;
        ship.ServiceNotation = kBulkCarrier;
        ship.IceClass = kIceClassIA;
        const TY_ShipData steel = ship;

        ui.errorList.clear();
        ASSERT_TRUE(ChangeRuleSet(trip.through));
        EXPECT_EQ(ship.ServiceNotation, trip.serviceThere);
        EXPECT_EQ(ui.errorList, trip.linesThere);
        const TY_Rudder there = Project;

        ui.errorList.clear();
        ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
        EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
        EXPECT_EQ(ship.IceClass, kIceClassIA);
        EXPECT_EQ(ui.errorList.size(), trip.linesThere.size()) << ui.errorList.join('\n').toStdString();
        ExpectFlagsOf(codes::kSteelShips);

        UndoDataChange();
        EXPECT_TRUE(Project == there);
        ExpectFlagsOf(trip.through);
        ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
        EXPECT_EQ(ship.ServiceNotation, steel.ServiceNotation);
        EXPECT_EQ(ship.IceClass, steel.IceClass);
    }
}

// What the rules left allow: a service chosen there stays, and the ice
// class follows it; the inland notations do not cross; an ice class chosen
// under the yacht rules, which know the same classes, stays.
TEST_F(RuleSetSwitchingTest, TheWayBackKeepsWhatWasChosenThere)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = kIcebreaker;
    ship.IceClass = kIcebreaker3;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(ship.ServiceNotation, kCargoShip);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kIcebreaker);
    EXPECT_EQ(ship.IceClass, kIcebreaker3);

    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(ChangeServiceNotation(kTug));
    ship.IceClass = 20;  // ICE-30, an inland notation
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kTug);
    EXPECT_EQ(ship.IceClass, kPolarClass3);

    ship.ServiceNotation = kCargoShip;
    ship.IceClass = kIceClassIA;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeServiceNotation(kCharterYacht));
    EXPECT_EQ(ship.IceClassSaved, kIceClassIA);
    ship.IceClass = kIceClassIB;
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kCharterYacht);
    EXPECT_EQ(ship.IceClass, kIceClassIB);

    // Through two other rule sets the ship the steel-ships rules knew comes back.
    ship.ServiceNotation = kBulkCarrier;
    ship.IceClass = kIceClassIA;
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
}

// A notation the user chose on the way stays, with what follows from it
// (the ice class following a service), whatever switches come after; the
// rules' own notations the choice does not reach come back.
TEST_F(RuleSetSwitchingTest, ANotationChosenOnTheWayStays)
{
    using Step = std::function<bool()>;
    const auto to = [](Long ruleSet) -> Step { return [ruleSet] { return ChangeRuleSet(ruleSet); }; };
    const auto service = [](Long code) -> Step { return [code] { return ChangeServiceNotation(code); }; };
    const auto choose = [](GenDataChoice choice, Long code) -> Step {
        return [choice, code] { return StoreGenDataChoice(choice, code); };
    };
    struct Notations {
        Long service, navigation, iceClass, profile;
    };
    struct Way {
        std::string what;
        Long ruleSet;
        Notations start;
        std::vector<Step> steps;
        Notations end;
    };
    const Way ways[] = {
        {"a charter yacht chosen under the yacht rules, through the CSR rules", codes::kSteelShips,
         {kCargoShip, 4, kIceClassIA, 1}, {to(codes::kYachts), service(kCharterYacht), to(codes::kCsrBulk),
                                           to(codes::kSteelShips)},
         {kCharterYacht, 4, kIceClassIA, 1}},
        {"a navigation chosen under the yacht rules, through the inland rules", codes::kSteelShips,
         {kCargoShip, 4, kIceClassIA, 1},
         {to(codes::kYachts), choose(GenDataChoice::Navigation, 3), to(codes::kInland), to(codes::kSteelShips)},
         {kCargoShip, 3, kIceClassIA, 1}},
        {"an ice class chosen under the yacht rules, through the CSR and inland rules", codes::kSteelShips,
         {kCargoShip, 4, kIceClassIA, 1},
         {to(codes::kYachts), choose(GenDataChoice::IceClass, kIceClassIB), to(codes::kCsrBulk), to(codes::kInland),
          to(codes::kSteelShips)},
         {kCargoShip, 4, kIceClassIB, 1}},
        {"a tug chosen under the inland rules takes the icebreaker's class as a polar class", codes::kSteelShips,
         {kIcebreaker, 4, kIcebreaker3, 1}, {to(codes::kInland), service(kTug), to(codes::kYachts),
                                             to(codes::kSteelShips)},
         {kTug, 4, kPolarClass3, 1}},
        {"a profile chosen under the inland rules", codes::kSteelShips, {kCargoShip, 4, kIceClassIA, 8},
         {to(codes::kInland), choose(GenDataChoice::ProfileType, 3), to(codes::kSteelShips)},
         {kCargoShip, 4, kIceClassIA, 3}},
        {"an ice class chosen under the steel-ships rules, for a yacht that had one", codes::kYachts,
         {kCharterYacht, 4, kIceClassIA, 1},
         {to(codes::kSteelShips), choose(GenDataChoice::IceClass, kIceClassIB), to(codes::kYachts)},
         {kCharterYacht, 4, kIceClassIB, 1}},
        {"a tug chosen under the steel-ships rules, the inland ice notation kept", codes::kInland,
         {10, 4, 20, 1}, {to(codes::kSteelShips), service(kTug), to(codes::kInland)}, {kTug, 4, 20, 1}},
        {"a tug chosen under the CSR rules, which falls back to the steel-ships rules", codes::kSteelShips,
         {kCargoShip, 4, kIceClassIA, 1}, {to(codes::kCsrBulk), service(kTug), to(codes::kInland),
                                           to(codes::kSteelShips)},
         {kTug, 4, kIceClassIA, 1}},
        {"Bulk carrier CSR chosen, a bulk carrier back with its navigation", codes::kSteelShips,
         {kCargoShip, 5, kIceClassIA, 1},
         {service(codes::kBulkCarrierCsr), to(codes::kInland), to(codes::kYachts), to(codes::kSteelShips)},
         {kBulkCarrier, 5, kIceClassIA, 1}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        NewRudderDefaults(Project);
        TY_ShipData& ship = Project.ShipData;
        ship.RuleSet = way.ruleSet;
        SetRuleFlags(way.ruleSet);
        ship.ServiceNotation = way.start.service;
        ship.Navigation = way.start.navigation;
        ship.IceClass = way.start.iceClass;
        Project.RudderData.eProfilType = way.start.profile;
        for (const Step& step : way.steps)
            ASSERT_TRUE(step());
        EXPECT_EQ(ship.RuleSet, way.ruleSet);
        EXPECT_EQ(ship.ServiceNotation, way.end.service);
        EXPECT_EQ(ship.Navigation, way.end.navigation);
        EXPECT_EQ(ship.IceClass, way.end.iceClass);
        EXPECT_EQ(Project.RudderData.eProfilType, way.end.profile);
    }
}

// The inland rules make a mixed profile user defined, starting from the
// mixed profile's r2 factors, so that the rudder force stays as it was; the
// mixed profile comes back. r2 factors the user typed there make the
// user-defined profile the ship's own.
TEST_F(RuleSetSwitchingTest, TheInlandRulesUserDefinedProfileKeepsTheMixedOnesR2)
{
    TY_RudderData& rudder = Project.RudderData;
    rudder.eProfilType = codes::kMixedProfile;
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    EXPECT_EQ(rudder.eProfilType, codes::kUserDefinedProfile);
    EXPECT_EQ(rudder.R2Ahead, 1.21f);
    EXPECT_EQ(rudder.R2Astern, 0.9f);
    EXPECT_TRUE(ui.errorList.contains("The new rule set changed the blade profile from Mixed profiles (e.g. HSVA) to "
                                      "User defined."))
        << ui.errorList.join('\n').toStdString();
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(rudder.eProfilType, codes::kMixedProfile);

    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(StoreGenDataNumber(GenDataNumber::R2Ahead, 1.3f));
    ASSERT_TRUE(ChangeRuleSet(codes::kYachts));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(rudder.eProfilType, codes::kUserDefinedProfile);
    EXPECT_EQ(rudder.R2Ahead, 1.3f);
    EXPECT_EQ(rudder.R2Astern, 0.9f);
}

// After a round trip the run computes the ice force set again.
TEST_F(RuleSetSwitchingTest, ARunAfterARoundTripTakesTheIceLoads)
{
    ASSERT_TRUE(LoadFixture(QStringLiteral("coaster_3bearing_ice.rud"), Project));
    SetRuleFlags(Project.ShipData.RuleSet);
    ASSERT_NE(Project.ShipData.IceClass, 0);
    ASSERT_TRUE(ChangeRuleSet(codes::kInland));
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    TY_ResRudder results;
    ChooseAllAssessments(results);
    RunComputation(Project, results);
    EXPECT_GT(results.IceForces.CR(1), 0);
    EXPECT_GT(results.StockIceMat.DMaxBendDC, 0);
}

// Every steel-ships fixture, at each navigation, through each other rule
// set and back: the ship comes back with its service, navigation and ice
// class, and the run computes the force it computed before. The CSR rules
// know no restricted navigation: the error list names the change both ways.
// One Undo takes the way back back.
TEST_F(RuleSetSwitchingTest, EveryFixtureComesBackWithItsNavigation)
{
    int trips = 0;
    for (const QString& fileName : FixtureFileNames()) {
        for (const Long navigation : {1, 3, 5}) {
            for (const Long through : {codes::kInland, codes::kCsrBulk, codes::kYachts}) {
                SCOPED_TRACE(fileName.toStdString() + " navigation " + std::to_string(navigation) + " through "
                             + std::to_string(through));
                ASSERT_TRUE(OpenWithNavigation(fileName, navigation));
                if (Project.ShipData.RuleSet != codes::kSteelShips)
                    break;
                ASSERT_EQ(Project.ShipData.Navigation, navigation);
                const Single forceBefore = RunForceAhead();
                const TY_ShipData steel = Project.ShipData;
                const bool csrChanges = through == codes::kCsrBulk && navigation != 1;

                ui.errorList.clear();
                ASSERT_TRUE(ChangeRuleSet(through));
                EXPECT_EQ(Project.ShipData.Navigation, through == codes::kCsrBulk ? 1 : navigation);
                EXPECT_EQ(ui.errorList.contains(NavigationChangeLine(navigation, 1)), csrChanges)
                    << ui.errorList.join('\n').toStdString();
                const TY_Rudder there = Project;

                ui.errorList.clear();
                ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
                EXPECT_EQ(Project.ShipData.Navigation, navigation);
                EXPECT_EQ(Project.ShipData.ServiceNotation, steel.ServiceNotation);
                EXPECT_EQ(Project.ShipData.IceClass, steel.IceClass);
                EXPECT_EQ(ui.errorList.contains(NavigationChangeLine(1, navigation)), csrChanges)
                    << ui.errorList.join('\n').toStdString();

                UndoDataChange();
                EXPECT_TRUE(Project == there);
                ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
                EXPECT_FLOAT_EQ(RunForceAhead(), forceBefore);
                ++trips;
            }
        }
    }
    EXPECT_GE(trips, 4 * 3 * 3) << "every steel-ships fixture at three navigations through three rule sets";
}

// Every steel-ships fixture in restricted navigation through the CSR rules,
// then the inland or yacht rules, and back: the leg out of the CSR rules
// gives the navigation back and names it, the way back names nothing of it,
// and the run computes everything as before.
TEST_F(RuleSetSwitchingTest, OutOfTheCsrRulesByAnyWayTheNavigationComesBack)
{
    int trips = 0;
    for (const QString& fileName : FixtureFileNames()) {
        for (const Long then : {codes::kInland, codes::kYachts}) {
            SCOPED_TRACE(fileName.toStdString() + " then " + std::to_string(then));
            ASSERT_TRUE(OpenWithNavigation(fileName, 4));
            if (Project.ShipData.RuleSet != codes::kSteelShips)
                break;
            const TY_ResRudder before = RunAll();
            ASSERT_TRUE(ChangeRuleSet(codes::kCsrBulk));
            ui.errorList.clear();
            ASSERT_TRUE(ChangeRuleSet(then));
            EXPECT_EQ(Project.ShipData.Navigation, 4);
            EXPECT_TRUE(ui.errorList.contains(NavigationChangeLine(1, 4))) << ui.errorList.join('\n').toStdString();
            ui.errorList.clear();
            ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
            EXPECT_EQ(Project.ShipData.Navigation, 4);
            EXPECT_FALSE(ui.errorList.join('\n').contains("navigation")) << ui.errorList.join('\n').toStdString();
            EXPECT_TRUE(RunAll() == before);
            ++trips;
        }
    }
    EXPECT_GE(trips, 4 * 2) << "every steel-ships fixture through the CSR rules, then two others";
}

// Saved under the CSR rules and opened again, the ship still goes back to
// the steel-ships rules with its navigation and its service; the file then
// saved holds them.
TEST_F(RuleSetSwitchingTest, ASavedCsrProjectGoesBackWithItsNavigation)
{
    ASSERT_TRUE(OpenWithNavigation(QStringLiteral("spade_container_200m.rud"), 4));
    const Long container = Project.ShipData.ServiceNotation;
    ASSERT_NE(container, kBulkCarrier);
    ASSERT_TRUE(ChangeRuleSet(codes::kCsrBulk));
    ASSERT_TRUE(SaveRudderFile(CopyPath(), Project, kFalse));

    NewRudderDefaults(Project);
    ASSERT_GT(OpenRudderFile(CopyPath(), Project), 0);
    EXPECT_EQ(Project.ShipData.RuleSet, codes::kCsrBulk);
    EXPECT_EQ(Project.ShipData.Navigation, 1);
    ui.errorList.clear();
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(Project.ShipData.Navigation, 4);
    EXPECT_EQ(Project.ShipData.ServiceNotation, container);
    EXPECT_TRUE(ui.errorList.contains(NavigationChangeLine(1, 4))) << ui.errorList.join('\n').toStdString();

    ASSERT_TRUE(SaveRudderFile(CopyPath(), Project, kFalse));
    NewRudderDefaults(Project);
    ASSERT_GT(OpenRudderFile(CopyPath(), Project), 0);
    EXPECT_EQ(Project.ShipData.RuleSet, codes::kSteelShips);
    EXPECT_EQ(Project.ShipData.Navigation, 4);
    EXPECT_EQ(Project.ShipData.ServiceNotation, container);
}

// What the ship keeps for its way back is saved with it after the eight
// values of the service-notations line, only while it keeps anything
// apart from what it holds; opened again at any point of the way, the
// project goes on as the one saved.
TEST_F(RuleSetSwitchingTest, WhatTheShipKeepsIsSavedWhileItMatters)
{
    ASSERT_TRUE(OpenWithNavigation(QStringLiteral("yacht_spade_42m.rud"), 3));
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = kCharterYacht;
    ship.IceClass = kIceClassIA;
    Project.RudderData.eProfilType = codes::kMixedProfile;
    ASSERT_TRUE(SaveRudderFile(CopyPath(), Project, kFalse));
    EXPECT_EQ(ValuesAfterTheEight(), QStringList());
    struct Leg {
        Long to;
        QStringList kept;  // navigation, profile, inland ice notation, yacht rules keep the ice class
    };
    const Leg legs[] = {
        {codes::kInland, {"0", "8", "0", "-1"}},
        {codes::kCsrBulk, {"3", "0", "0", "-1"}},
        {codes::kSteelShips, {"0", "0", "0", "-1"}},
        {codes::kYachts, {}},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.to);
        ASSERT_TRUE(ChangeRuleSet(leg.to));
        const TY_Rudder switched = Project;
        ASSERT_TRUE(SaveRudderFile(CopyPath(), Project, kFalse));
        EXPECT_EQ(ValuesAfterTheEight(), leg.kept);
        NewRudderDefaults(Project);
        ASSERT_GT(OpenRudderFile(CopyPath(), Project), 0);
        EXPECT_TRUE(Project == switched);
    }
    EXPECT_EQ(ship.ServiceNotation, kCharterYacht);
    EXPECT_EQ(ship.Navigation, 3);
    EXPECT_EQ(ship.IceClass, kIceClassIA);
    EXPECT_EQ(Project.RudderData.eProfilType, codes::kMixedProfile);
}

// A ship that chose "Bulk carrier CSR" is a bulk carrier for the
// steel-ships rules; leaving it by another service gives the navigation back.
TEST_F(RuleSetSwitchingTest, TheCsrServiceGivesTheNavigationBackWhenLeft)
{
    TY_ShipData& ship = Project.ShipData;
    ship.ServiceNotation = kCargoShip;
    ship.Navigation = 5;
    ASSERT_TRUE(ChangeServiceNotation(codes::kBulkCarrierCsr));
    EXPECT_EQ(ship.Navigation, 1);
    ASSERT_TRUE(ChangeRuleSet(codes::kSteelShips));
    EXPECT_EQ(ship.ServiceNotation, kBulkCarrier);
    EXPECT_EQ(ship.Navigation, 5);

    ASSERT_TRUE(ChangeServiceNotation(codes::kBulkCarrierCsr));
    ui.errorList.clear();
    ASSERT_TRUE(ChangeServiceNotation(kTug));
    EXPECT_EQ(ship.RuleSet, codes::kSteelShips);
    EXPECT_EQ(ship.Navigation, 5);
    EXPECT_EQ(ui.errorList, QStringList({NavigationChangeLine(1, 5)}));
}

// Every fixture switched to each rule set its rudder type is in the scope
// of computes at once: the switch leaves no value a run refuses (a ship
// switched to the inland rules has the range IN, which reads no X).
TEST_F(RuleSetSwitchingTest, EveryFixtureSwitchedComputesAtOnce)
{
    for (const QString& fixture : FixtureFileNames()) {
        for (Long ruleSet = codes::kSteelShips; ruleSet <= codes::kYachts; ++ruleSet) {
            ASSERT_TRUE(LoadFixture(fixture, Project));
            SetRuleFlags(Project.ShipData.RuleSet);
            if (ruleSet == Project.ShipData.RuleSet || !codes::RudderTypeInScope(Project.RudderData.eRudderType, ruleSet))
                continue;
            SCOPED_TRACE(fixture.toStdString() + " under rule set " + std::to_string(ruleSet));
            ASSERT_TRUE(ChangeRuleSet(ruleSet));
            ui.errorList.clear();
            ui.boxes.clear();
            TY_ResRudder results;
            ChooseAllAssessments(results);
            RunProjectComputation(results);
            EXPECT_TRUE(ui.errorList.filter(QStringLiteral("correct it to compute")).isEmpty())
                << qPrintable(ui.errorList.join('\n'));
            ASSERT_FALSE(ui.boxes.empty());
            EXPECT_NE(ui.boxes.back().text, QStringLiteral("Computation failed!")) << qPrintable(ui.errorList.join('\n'));
        }
    }
}

// Every service of every rule set's list, the ship taken through seeded
// sequences of switches of the rule-set list: each time it is back under
// the rules it started under, it has its service again, or the switch that
// brought it back named the service it has now.
TEST_F(RuleSetSwitchingTest, EveryServiceComesBackFromEveryTripOrTheWayBackNamesIt)
{
    constexpr int kTrips = 20;
    constexpr int kSwitchesPerTrip = 6;
    std::mt19937 random(5);
    std::uniform_int_distribution<Long> otherRuleSet(1, codes::kYachts);
    QStringList faults;
    int arrivals = 0;
    for (Long start = codes::kSteelShips; start <= codes::kYachts; ++start) {
        for (const Long service : ServiceNotationCodes(start)) {
            for (int trip = 0; trip < kTrips; ++trip) {
                NewRudderDefaults(Project);
                Project.ShipData.RuleSet = start;
                Project.ShipData.ServiceNotation = service;
                SetRuleFlags(start);
                QString way = QStringLiteral("rule set %1, service %2").arg(start).arg(service);
                for (int step = 0; step < kSwitchesPerTrip; ++step) {
                    // Any rule set but the one the ship is under.
                    const Long next = (Project.ShipData.RuleSet + otherRuleSet(random)) % (codes::kYachts + 1);
                    way += QStringLiteral(" > %1").arg(next);
                    ui.errorList.clear();
                    if (!ChangeRuleSet(next)) {
                        faults << way + QStringLiteral(": refused");
                        break;
                    }
                    const Long now = Project.ShipData.ServiceNotation;
                    if (next != start)
                        continue;
                    ++arrivals;
                    if (now == service)
                        continue;
                    const QString named = QStringLiteral(" to %1.").arg(ShipTypeName(now).trimmed());
                    const bool told = std::any_of(ui.errorList.begin(), ui.errorList.end(), [&](const QString& line) {
                        return line.startsWith(QStringLiteral("The new rule set changed the service notation from "))
                               && line.endsWith(named);
                    });
                    if (!told)
                        faults << way + QStringLiteral(": service %1, not named").arg(now);
                }
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, among them:\n"
                                  << qPrintable(faults.mid(0, 12).join('\n'));
    EXPECT_GT(arrivals, 100) << "the sequences come back under the rules they started under";
}

}  // namespace
