/*
 * Checks how pintles are named and how the pintle item prints its results. The naming test calls
 * PintleName directly; the page tests fill a project and its results by hand, print them and
 * compare rows of the text. Reset fills in three passing pintles but declares only one, so a test
 * can raise NbPintles without further setup. Ratios are stored apart from the printed values, and
 * the marks on the page follow the ratios.
 */
#include "PdfTargetFixture.h"

#include "reports/PintleName.h"
#include "reports/PrPintles.h"

#include "core/CodeTables.h"
#include "kernel/RuleRatios.h"

#include <QRegularExpression>

#include <functional>
#include <limits>

namespace {

TEST(PintleName, NamesFollowTheRudderType)
{
    // The name depends on rudder type and index together: index 2 is the middle pintle for type 1,
    // but the lower one for types 2 and 4.
    struct Case {
        Long rudderType;
        const char* names[3];
    };
    const Case cases[] = {
        {1, {"Upper Pintle", "Middle Pintle", "Lower Pintle"}},
        {2, {"Upper Pintle", "Lower Pintle", ""}},
        {4, {"Upper Pintle", "Lower Pintle", ""}},
        {3, {"Pintle", "", ""}},
        {5, {"Pintle", "", ""}},
        {7, {"Pintle", "", ""}},
        {10, {"Pintle", "", ""}},
        {6, {"", "", ""}},
        {11, {"", "", ""}},
        {0, {"", "", ""}},
    };
    for (const Case& c : cases) {
        TY_RudderData rudder;
        rudder.eRudderType = c.rudderType;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(PintleName(rudder, i), QString::fromLatin1(c.names[i - 1])) << c.rudderType << " " << i;
        // Index 4 lies past the last name and must give an empty string. A null QString compares
        // equal to an empty one, so either form passes.
        EXPECT_EQ(PintleName(rudder, 4), QString()) << c.rudderType;
    }
}

// A rudder of type 5 with one pintle whose checks all pass under the rules
// for steel ships; tests change what they look at.
class PintlePageTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }

    void Reset()
    {
        project = TY_Rudder();
        results = TY_ResRudder();
        project.ShipData.RuleSet = codes::kSteelShips;
        const Long steel = FindOrAddMaterial(project.ShipData.Materials.Get(), kMatSteel, 235, 206000, 1, 400);
        project.RudderData.eRudderType = 5;
        project.RudderData.NbPintles = 1;
        for (int i = 1; i <= 3; ++i) {
            TY_Pintle& data = project.RudderData.Pintle(i);
            data.PintleMat = steel;
            data.PintleBearMat = 2;
            data.PintleDia = 300;
            data.ti = 350;
            data.dOuter = 450;
            data.dG = 180;

            PintleResult& r = results.PintleResults(i);
            r.K1 = 1;
            r.FC = 30;
            // 1/12 is the upper limit with hydraulic arrangements and the lower limit without
            // them, so it is the only taper that passes both rows. With another one, the tests
            // that expect no "not allowable" on the page would fail.
            r.Taper = 1.0f / 12;
            r.LenDiaRatio = 1.2f;
            r.Clearance = 1.5f;
            r.BushMinThick = 8;
            // Index 2 is the astern condition and is printed in the second rule column, after the
            // value of index 1.
            for (int j = 1; j <= 2; ++j) {
                r.FaNormal(j) = 1000000;
                r.FaIce(j) = 1200000;
                r.DA(j) = 250;
                // Rule over actual dimension, 250 / 300 or about 0.83, which passes up to 1. The
                // ratios of hL, dE and dG run the same way.
                r.DARatio(j) = 250.0f / 300;
                r.HL(j) = 300;
                r.HLRatio(j) = 300.0f / 350;
                r.DE(j) = 400;
                r.DERatio(j) = 400.0f / 450;
                r.DG(j) = 150;
                r.DGRatio(j) = 150.0f / 180;
                r.BearPress(j) = 5;
                r.BearAllow(j) = 7;
                // Allowable over actual pressure, 7 / 5 = 1.4. This one passes from 1 upwards, the
                // reverse of the other ratios here.
                r.BearRatio(j) = 7.0f / 5;
                r.PushReq(j) = 20;
                r.PushPerm(j) = 40;
                // Required over permitted pressure, 20 / 40.
                r.PushRatio(j) = 0.5f;
            }
            r.PushUpLen(1) = 1.5f;
            r.PushUpLen(2) = 3;
        }
    }

    // The first pintle, the only one printed unless a test raises NbPintles. Call it again after
    // Reset instead of keeping the reference, since Reset assigns new results.
    PintleResult& Result() { return results.PintleResults(1); }

    QString Print()
    {
        return WithoutLeaders(
            PrintedText([this](PrintTarget& target) { PrintPintleResults(target, project, results); }));
    }

    TY_Rudder project;
    TY_ResRudder results;
};

TEST_F(PintlePageTest, PassingPintlePrintsItsChecksUnmarked)
{
    const QString text = Print();
    EXPECT_TRUE(HasText(text, "PINTLES"));
    EXPECT_EQ(LineOf(text, "Pintle material (Yield / Tensile)"),
              "Pintle material (Yield / Tensile) 235 / 400 (N/mm2)");
    EXPECT_EQ(LineOf(text, "Pintle material factor k1"), "Pintle material factor k1 1.000");
    EXPECT_EQ(LineOf(text, "Pintle Corrosion Coefficient fC"), "Pintle Corrosion Coefficient fC 30.0");
    EXPECT_EQ(LineOf(text, "Pintle diameter dA"), "Pintle diameter dA 300.00 250.00 250.00");
    EXPECT_EQ(LineOf(text, "hL"), "hL 350.00 300.00 300.00");
    EXPECT_EQ(LineOf(text, "dG"), "dG 180.00 150.00 150.00");
    EXPECT_EQ(LineOf(text, "Support Force acting on pintle Fa (N)"),
              "Support Force acting on pintle Fa (N) 1 000 000.000 1 000 000.000");
    EXPECT_EQ(LineOf(text, "Bearing Pressure"), "Bearing Pressure 5.000 5.000 7.000");
    EXPECT_EQ(LineOf(text, "Push-up length (mm)"), "Push-up length (mm) 1.500 3.000");
    EXPECT_EQ(LineOf(text, "Length/diameter ratio of the bearing surface"),
              "Length/diameter ratio of the bearing surface 1 1.20 1.2");
    EXPECT_EQ(LineOf(text, "Rule bearing clearance (non-metallic supports)"),
              "Rule bearing clearance (non-metallic supports) 1.50 (mm)");
    EXPECT_FALSE(HasText(text, "not allowable"));
    // One pintle has no name heading.
    EXPECT_FALSE(
        text.contains(QRegularExpression(QStringLiteral("^ *Pintle *$"), QRegularExpression::MultilineOption)));
}

TEST_F(PintlePageTest, FailingValuesAreMarkedAndNoted)
{
    struct Case {
        const char* name;
        std::function<void(PintleResult&)> change;
        const char* label;
        const char* row;
        // Null means that the text "not allowable" must not appear anywhere on the page.
        const char* note;
    };
    // The bearing cases change the ratio alone: 5 stays below 7, yet 0.999 is marked and 1 is not,
    // so the ratio decides. Two marks are special. A failing dG gets ° instead of a star but still
    // brings the note, and a length/diameter ratio above 1.2 gets a star without the note.
    const Case cases[] = {
        {"astern diameter alone", [](PintleResult& r) { r.DA(2) = 310; r.DARatio(2) = 310.0f / 300; },
         "Pintle diameter dA", "Pintle diameter dA 300.00 250.00 310.00*", "* not allowable"},
        {"diameter at the rule value", [](PintleResult& r) { r.DA(1) = 300; r.DARatio(1) = 1; },
         "Pintle diameter dA", "Pintle diameter dA 300.00 300.00 250.00", nullptr},
        {"diameter ratio not a number", [](PintleResult& r) { r.DARatio(1) = kNaN; },
         "Pintle diameter dA", "Pintle diameter dA 300.00 250.00* 250.00", "* not allowable"},
        {"dG for information", [](PintleResult& r) { r.DG(1) = 190; r.DGRatio(1) = 190.0f / 180; },
         "dG", "dG 180.00 190.00° 150.00", "* not allowable"},
        {"bearing pressure ratio 0.999", [](PintleResult& r) { r.BearRatio(2) = 0.999f; },
         "Bearing Pressure", "Bearing Pressure 5.000 5.000* 7.000", "* not allowable"},
        {"bearing pressure ratio 1", [](PintleResult& r) { r.BearRatio(1) = 1; },
         "Bearing Pressure", "Bearing Pressure 5.000 5.000 7.000", nullptr},
        {"push-up pressure", [](PintleResult& r) { r.PushReq(1) = 50; r.PushRatio(1) = 1.25f; },
         "Push-up pressure in pintle bearing", "Push-up pressure in pintle bearing 50.000* 20.000 40.000",
         "* not allowable"},
        {"largest push-up length undetermined", [](PintleResult& r) { r.PushUpLen(2) = kPushUpNotCalculable; },
         "Push-up length (mm)", "Push-up length (mm) 1.500 N.C", nullptr},
        {"length/diameter ratio 1.25", [](PintleResult& r) { r.LenDiaRatio = 1.25f; },
         "Length/diameter ratio of the bearing surface",
         "Length/diameter ratio of the bearing surface 1 1.25* 1.2", nullptr},
    };
    for (const Case& c : cases) {
        Reset();
        c.change(Result());
        const QString text = Print();
        SCOPED_TRACE(c.name);
        // QString reads a const char* in a comparison as UTF-8, so the ° in the dG row needs this
        // source to be stored and compiled as UTF-8.
        EXPECT_EQ(LineOf(text, c.label), c.row);
        if (c.note)
            EXPECT_TRUE(HasText(text, c.note));
        else
            EXPECT_FALSE(HasText(text, "not allowable"));
    }
}

TEST_F(PintlePageTest, TaperIsCheckedAgainstBothArrangementsLimitsIncluded)
{
    struct Case {
        Single taper;
        const char* withoutHydraulic;
        const char* withHydraulic;
    };
    // The first range is 1/12 to 1/8, about 0.083 to 0.125, and the second 1/20 to 1/12, or 0.05
    // to about 0.083. So 0.1 fails only the second, 0.04 is below both, and 1/12 lies on a limit
    // of each.
    const Case cases[] = {
        {1.0f / 12, "1/12 0.08 1/8", "1/20 0.08 1/12"},
        {0.1f, "1/12 0.10 1/8", "1/20 0.10(*) 1/12"},
        {0.04f, "1/12 0.04(*) 1/8", "1/20 0.04(*) 1/12"},
    };
    for (const Case& c : cases) {
        Reset();
        Result().Taper = c.taper;
        const QString text = Print();
        SCOPED_TRACE(c.taper);
        EXPECT_EQ(LineOf(text, "Taper on diameter (without hydraulic arrangements)"),
                  QStringLiteral("Taper on diameter (without hydraulic arrangements) ") + c.withoutHydraulic);
        EXPECT_EQ(LineOf(text, "Taper on diameter (with hydraulic arrangements)"),
                  QStringLiteral("Taper on diameter (with hydraulic arrangements) ") + c.withHydraulic);
        // The exact comparison of floats holds because the table uses the same expression, 1.0f /
        // 12. The other two tapers fail at least one row, and one failure is enough for the note.
        EXPECT_EQ(HasText(text, "(*) not allowable if current assembling and disassembling process"),
                  c.taper != 1.0f / 12);
    }
}

TEST_F(PintlePageTest, IceForceSetGivesTheSupportForcesWhenItGoverns)
{
    // Reset gives the ice set 1 200 000 N and the normal set 1 000 000 N, so the row shows which
    // of them was printed.
    results.IceGoverns = kTrue;
    EXPECT_EQ(LineOf(Print(), "Support Force acting on pintle Fa (N)"),
              "Support Force acting on pintle Fa (N) 1 200 000.000 1 200 000.000");
}

TEST_F(PintlePageTest, BulkCarrierRulesPrintTheirOwnRows)
{
    project.ShipData.RuleSet = codes::kCsrBulk;
    Result().ReHMassive = 315;
    // 460 / 450 is about 1.02, above 1, so the massive part's diameter has to be marked.
    Result().DE(1) = 460;
    Result().DERatio(1) = 460.0f / 450;
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "Minimum Yield Stress used in the Pintle massive part material"),
              "Minimum Yield Stress used in the Pintle massive part material 315 (N/mm2)");
    // Only the end of the row is compared: the actual 450, then a single rule value with its mark.
    // These rules print one rule column where those for steel ships print two, as the dG row below
    // shows as well.
    EXPECT_TRUE(LineOf(text, "dE, external diameter of the massive").endsWith(" 450.00 460.00*")) << text;
    EXPECT_EQ(LineOf(text, "dG"), "dG 180.00 150.00");
    EXPECT_TRUE(HasText(text, "* not allowable"));
    EXPECT_FALSE(HasText(text, "Pintle Corrosion Coefficient fC"));
    EXPECT_FALSE(HasText(text, "hL"));
    EXPECT_FALSE(HasText(text, "Push-up length (mm)"));
}

TEST_F(PintlePageTest, MissingMaterialsSaySo)
{
    // An index the collection does not hold, and no bearing material.
    project.RudderData.Pintle(1).PintleMat = 7;
    project.RudderData.Pintle(1).PintleBearMat = 0;
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "Pintle material (Yield / Tensile)"), "Pintle material (Yield / Tensile) No material!");
    EXPECT_EQ(LineOf(text, "Pintle material factor k1"), "Pintle material factor k1 1.000");
    EXPECT_EQ(LineOf(text, "Pintle Bearing material"), "Pintle Bearing material No material!");
}

TEST_F(PintlePageTest, EveryPintleOfSeveralIsNamedAtMostThreeArePrinted)
{
    project.RudderData.eRudderType = 1;
    // Seven is more than the three pintles that have names and results, so the page must stop at
    // the third and not follow the count.
    for (Integer count : {Integer(3), Integer(7)}) {
        project.RudderData.NbPintles = count;
        const QString text = Print();
        for (const char* name : {"Upper Pintle", "Middle Pintle", "Lower Pintle"})
            EXPECT_EQ(text.count(QLatin1String(name)), 1) << name << " of " << count;
        // The search is case-sensitive, so it finds "Pintle Diameter" once for each pintle and
        // does not count the rows "Pintle diameter dA".
        EXPECT_EQ(text.count(QStringLiteral("Pintle Diameter")), 3) << count;
    }
}

TEST_F(PintlePageTest, NoBlockRunsIntoTheFooter)
{
    for (Long ruleSet : {codes::kSteelShips, codes::kCsrBulk}) {
        Reset();
        project.ShipData.RuleSet = ruleSet;
        project.RudderData.eRudderType = 1;
        project.RudderData.NbPintles = 3;
        // Every note printed.
        for (int i = 1; i <= 3; ++i) {
            PintleResult& r = results.PintleResults(i);
            // 0.2 is above both 1/8 and 1/12, so the taper fails with and without hydraulic
            // arrangements.
            r.Taper = 0.2f;
            for (int j = 1; j <= 2; ++j) {
                r.DARatio(j) = 2;
                r.HLRatio(j) = 2;
                r.DERatio(j) = 2;
                // The bearing ratio fails below 1 and the others above it, hence 0.5 among the
                // twos.
                r.BearRatio(j) = 0.5f;
                r.PushRatio(j) = 2;
            }
        }
        EXPECT_EQ(WordsInTheFooter([this](PrintTarget& target) { PrintPintleResults(target, project, results); }),
                  QStringList())
            << ruleSet;
    }
}

TEST_F(PintlePageTest, RudderWithoutPintlesSaysSo)
{
    // Type 6 has no pintle names either. The results still hold three filled pintles from Reset,
    // and none of them may reach the page.
    project.RudderData.eRudderType = 6;
    project.RudderData.NbPintles = 0;
    const QString text = Print();
    EXPECT_TRUE(HasText(text, "PINTLES"));
    EXPECT_TRUE(HasText(text, "No pintle for this type of rudder"));
    EXPECT_FALSE(HasText(text, "Pintle Diameter"));
}

} // namespace
