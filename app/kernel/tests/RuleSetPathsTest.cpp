// Every way through the rule sets of up to four switches, from each fixture
// project of the steel-ships, inland and yacht rules at each navigation and
// with notations of its own: each switch names in the error list every
// notation it changed and leaves the r2 factors of the rudder force as they
// were; the ship data saved and read again after any switch are those in
// memory, and the way goes on from what was read; and whenever the way
// leads back under the rules it started under, the ship has its notations
// again; and no switch leaves a value that a run refuses (the X of IN(X)
// a ship switched to the inland rules has not been given).
#include "kernel/RuleSetSwitching.h"

#include "core/DisplayNames.h"
#include "core/GeneralDataLists.h"
#include "core/RudderFile.h"
#include "core/RudderFileReader.h"
#include "core/RudderFileWriter.h"
#include "kernel/GenDataEdits.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RunInputChecks.h"

#include "DriverTestSupport.h"
#include "EditTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// The notations a switch of rule set may change.
struct PathNotations {
    Long service = 0;
    Long navigation = 0;
    Long iceClass = 0;
    Long profile = 0;
    bool operator==(const PathNotations&) const = default;
};

PathNotations NotationsOnPath(const TY_Rudder& project)
{
    const TY_ShipData& ship = project.ShipData;
    return {ship.ServiceNotation, ship.Navigation, ship.IceClass, project.RudderData.eProfilType};
}

QString NotationsText(const PathNotations& n)
{
    return QStringLiteral("service %1, navigation %2, ice class %3, profile %4")
        .arg(n.service)
        .arg(n.navigation)
        .arg(n.iceClass)
        .arg(n.profile);
}

// A start's own service, ice class and profile, each other than a new
// ship's, one for each navigation 1 to 5.
struct OwnNotations {
    Long service;
    Long iceClass;
    Long profile;
};

const std::array<OwnNotations, 5>& OwnNotationsUnder(Long ruleSet)
{
    // Steel ships: an icebreaker with ICEBREAKER 3, a chemical tanker with
    // POLAR CLASS 3, a tug with IA, a charter yacht with IB, a passenger
    // ship; mixed profiles among them.
    static const std::array<OwnNotations, 5> steel = {{{23, 15, 8}, {9, 8, 1}, {18, 2, 8}, {24, 3, 4}, {14, 0, 8}}};
    // Inland: tanker, pusher, tug and other vessels with the inland ice
    // notations ICE-30, ICE-40, ICE-40+ and ICE.
    static const std::array<OwnNotations, 5> inland = {{{10, 20, 7}, {12, 21, 3}, {18, 22, 7}, {3, 1, 1}, {15, 0, 7}}};
    // Yachts: charter yachts and yachts, some with an ice class.
    static const std::array<OwnNotations, 5> yachts = {{{24, 3, 8}, {24, 0, 7}, {17, 2, 8}, {24, 8, 1}, {17, 0, 8}}};
    switch (ruleSet) {
    case codes::kInland: return inland;
    case codes::kYachts: return yachts;
    default: return steel;
    }
}

bool Offers(Long ruleSet, Long service)
{
    const std::vector<Long> services = ServiceNotationCodes(ruleSet);
    return std::find(services.begin(), services.end(), service) != services.end();
}

// One switch: of the rule set by its list, or of the service notation into
// or out of "Bulk carrier CSR".
struct Switch {
    QString name;
    bool serviceChosen;
    std::function<bool()> act;
};

// The switches the user can make from the ship: every other rule set;
// "Bulk carrier CSR" where the rules offer it; and under the CSR rules the
// service the ship started with, where they offer it.
std::vector<Switch> SwitchesFrom(const TY_ShipData& ship, Long startService)
{
    std::vector<Switch> switches;
    for (Long ruleSet = codes::kSteelShips; ruleSet <= codes::kYachts; ++ruleSet)
        if (ruleSet != ship.RuleSet)
            switches.push_back({QStringLiteral("rule set %1").arg(ruleSet), false,
                                [ruleSet] { return ChangeRuleSet(ruleSet); }});
    if (ship.ServiceNotation != codes::kBulkCarrierCsr && Offers(ship.RuleSet, codes::kBulkCarrierCsr))
        switches.push_back({QStringLiteral("Bulk carrier CSR"), true,
                            [] { return ChangeServiceNotation(codes::kBulkCarrierCsr); }});
    if (ship.RuleSet == codes::kCsrBulk && ship.ServiceNotation != startService && Offers(codes::kCsrBulk, startService))
        switches.push_back({QStringLiteral("service %1").arg(startService), true,
                            [startService] { return ChangeServiceNotation(startService); }});
    return switches;
}

// The names of the notations as the rules of the project name them.
struct PathNotationNames {
    QString service, navigation, iceClass, profile;
};

PathNotationNames NamesUnderItsRules(const TY_Rudder& project)
{
    SetRuleFlags(project.ShipData.RuleSet);
    const PathNotations n = NotationsOnPath(project);
    return {ShipTypeName(n.service).trimmed(), NavigationName(n.navigation).trimmed(),
            IceClassName(n.iceClass).trimmed(), BladeProfileName(n.profile).trimmed()};
}

// The lines a switch from before to after posts: one for each notation it
// changed, the service the user chose aside.
QStringList ExpectedLines(const TY_Rudder& before, const TY_Rudder& after, bool serviceChosen)
{
    const PathNotations was = NotationsOnPath(before);
    const PathNotations is = NotationsOnPath(after);
    const PathNotationNames wasNamed = NamesUnderItsRules(before);
    const PathNotationNames isNamed = NamesUnderItsRules(after);
    QStringList lines;
    const auto line = [&lines](const char* what, const QString& from, const QString& to) {
        lines << QStringLiteral("The new rule set changed the %1 from %2 to %3.").arg(QLatin1String(what), from, to);
    };
    if (!serviceChosen && was.service != is.service)
        line("service notation", wasNamed.service, isNamed.service);
    if (was.navigation != is.navigation)
        line("navigation notation", wasNamed.navigation, isNamed.navigation);
    if (was.iceClass != is.iceClass)
        line("ice class", wasNamed.iceClass, isNamed.iceClass);
    if (was.profile != is.profile)
        line("blade profile", wasNamed.profile, isNamed.profile);
    return lines;
}

// The r2 factors of the rudder force, ahead and astern, as the profile
// gives them.
std::array<Single, 2> ShownR2Factors(const TY_RudderData& rudder)
{
    return {ShownR2(rudder, 1), ShownR2(rudder, 2)};
}

// The ship data as a save writes them and an opening reads them back.
TY_ShipData ShipDataReadBack(const TY_ShipData& ship)
{
    QByteArray bytes;
    RudderFileWriter writer(bytes);
    writer.WriteVersionSection(rudfile::FileStamp{});
    writer.WriteShipData(ship);
    RudderFileReader reader(bytes);
    TY_ShipData read;
    reader.ReadShipData(read, reader.ReadDataVersion());
    return read;
}

class RuleSetPathsTest : public EditTest {
protected:
    static constexpr int kLongestPath = 4;
    // Every so many switches the project is saved to its file and the file
    // opened again, as the user does (a save waits for the disk).
    static constexpr int kSwitchesPerFileSave = 97;

    struct Start {
        QString name;
        PathNotations notations;
        Long ruleSet;
    };

    // What went wrong, by kind, each with the path it went wrong on.
    struct Faults {
        QStringList notations, lines, r2, reopened, refused;
        int paths = 0;
        int pathsBack = 0;
    };

    // Opens the fixture with the navigation and its own notations, as a
    // copy saved and opened again.
    bool OpenStart(const QString& fileName, Long navigation, Start& start)
    {
        if (!LoadFixture(fileName, Project))
            return false;
        TY_ShipData& ship = Project.ShipData;
        const OwnNotations own = OwnNotationsUnder(ship.RuleSet)[size_t(navigation - 1)];
        ship.Navigation = navigation;
        ship.ServiceNotation = own.service;
        ship.IceClass = own.iceClass;
        Project.RudderData.eProfilType = own.profile;
        QFile::remove(CopyPath());
        if (!QFile::copy(QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(fileName), CopyPath()))
            return false;
        QFile::setPermissions(CopyPath(), QFile::ReadOwner | QFile::WriteOwner);
        if (!SaveAndOpen())
            return false;
        start = {fileName + QStringLiteral(" navigation %1").arg(navigation), NotationsOnPath(Project), ship.RuleSet};
        return true;
    }

    // Saves the project and opens the file again in its place.
    bool SaveAndOpen()
    {
        return SaveRudderFile(CopyPath(), Project, kFalse) && OpenRudderFile(CopyPath(), Project) > 0;
    }

    // What the switches read of the project, with how many switches are
    // left on the way and whether the ship still has the service it
    // started with: a way on from a state walked before goes as it went.
    struct WalkedState {
        TY_ShipData ship;
        Long profile;
        std::array<Single, 2> r2;
        int switchesLeft;
        bool ownService;
        bool operator==(const WalkedState&) const = default;
    };

    // Whether the ways on from the project were walked already; else they
    // are about to be.
    bool WalkedBefore(int switchesLeft, bool ownService)
    {
        const TY_RudderData& rudder = Project.RudderData;
        const WalkedState state{Project.ShipData, rudder.eProfilType, {rudder.R2Ahead, rudder.R2Astern}, switchesLeft,
                                ownService};
        if (std::find(walked_.begin(), walked_.end(), state) != walked_.end())
            return true;
        walked_.push_back(state);
        return false;
    }

    // Makes every switch from the project as it stands, and from each the
    // switches after it, up to the longest path.
    void Walk(const Start& start, const QString& path, int length, bool ownService, Faults& faults)
    {
        if (length == kLongestPath || WalkedBefore(kLongestPath - length, ownService))
            return;
        const TY_Rudder here = Project;
        for (const Switch& next : SwitchesFrom(here.ShipData, start.notations.service)) {
            Project = here;
            SetRuleFlags(here.ShipData.RuleSet);
            const QString way = path + QStringLiteral(" > ") + next.name;
            ++faults.paths;
            ui.errorList.clear();
            if (!next.act()) {
                faults.lines << way + QStringLiteral(": refused");
                continue;
            }
            const TY_Rudder after = Project;
            const QStringList expected = ExpectedLines(here, after, next.serviceChosen);
            if (ui.errorList != expected)
                faults.lines << way + QStringLiteral(": posted [") + ui.errorList.join(QStringLiteral(" | "))
                                    + QStringLiteral("], changed [") + expected.join(QStringLiteral(" | ")) + ']';
            if (ShownR2Factors(after.RudderData) != ShownR2Factors(here.RudderData))
                faults.r2 << way;
            const QStringList refused = OutOfRangeFaults(after);
            if (!refused.isEmpty())
                faults.refused << way + QStringLiteral(": ") + refused.first();
            if (faults.paths % kSwitchesPerFileSave == 0) {
                if (!SaveAndOpen() || !(Project == after))
                    faults.reopened << way + QStringLiteral(" (the file)");
            } else {
                Project.ShipData = ShipDataReadBack(after.ShipData);
                if (!(Project.ShipData == after.ShipData))
                    faults.reopened << way;
            }
            SetRuleFlags(Project.ShipData.RuleSet);
            // A service chosen on the way stays: the ship is then another.
            const bool stillOwn = next.serviceChosen ? Project.ShipData.ServiceNotation == start.notations.service
                                                     : ownService;
            if (stillOwn && Project.ShipData.RuleSet == start.ruleSet) {
                ++faults.pathsBack;
                if (NotationsOnPath(Project) != start.notations)
                    faults.notations << way + QStringLiteral(": ") + NotationsText(NotationsOnPath(Project));
            }
            Walk(start, way, length + 1, stillOwn, faults);
        }
    }

    QString CopyPath() const { return folder_.filePath(QStringLiteral("ship.rud")); }

    QTemporaryDir folder_;
    std::vector<WalkedState> walked_;  // from the start walked now
};

// No fault of the kind, else how many of how many, and the first of them.
void ExpectNone(const QStringList& faults, int of, const char* what)
{
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << of << ' ' << what << ", among them:\n"
                                  << faults.mid(0, 12).join('\n').toStdString();
}

TEST_F(RuleSetPathsTest, EveryPathBackGivesTheNotationsBackAndNamesEachChange)
{
    Faults faults;
    int starts = 0;
    for (const QString& fileName : FixtureFileNames()) {
        for (Long navigation = 1; navigation <= codes::kLastNavigation; ++navigation) {
            Start start;
            ASSERT_TRUE(OpenStart(fileName, navigation, start)) << fileName.toStdString();
            if (start.ruleSet == codes::kCsrBulk)
                break;
            ASSERT_EQ(start.notations.navigation, navigation);
            walked_.clear();
            Walk(start, start.name + QStringLiteral(" ") + NotationsText(start.notations), 0, true, faults);
            ++starts;
        }
    }
    EXPECT_GE(starts, 6 * 5) << "four steel-ships, an inland and a yacht fixture at five navigations";
    ExpectNone(faults.notations, faults.pathsBack, "paths back lost notations");
    ExpectNone(faults.lines, faults.paths, "switches named other changes than they made");
    ExpectNone(faults.r2, faults.paths, "switches changed the r2 factors unnamed");
    ExpectNone(faults.reopened, faults.paths, "switches were read again as another project");
    ExpectNone(faults.refused, faults.paths, "switches left a value a run refuses");
}

}  // namespace
