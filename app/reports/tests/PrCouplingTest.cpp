/*
 * Checks the printed text of the coupling item against results filled in by hand, without running
 * the calculation. The base fixture holds a project and its results, Print turns them into text,
 * and the derived fixtures supply Reset for a cone and for a horizontal flange. SetUp calls Reset
 * before each test, and tests with several cases call it again so that no change leaks into the
 * next case. Because project and results are set separately, a ratio can disagree with the printed
 * numbers, which shows what decides a mark.
 */
#include "PdfTargetFixture.h"

#include "reports/PrCoupling.h"

#include "core/CodeTables.h"
#include "kernel/ConeCoupling.h"
#include "kernel/RuleRatios.h"

#include <limits>

namespace {

// A project and its results printed on the coupling item's page; each
// fixture's Reset makes a coupling that passes every check, and tests
// change what they look at.
class CouplingPageTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Must build both project and results from new objects, since tests also call it midway to
    // drop their earlier changes.
    virtual void Reset() = 0;

    QString Print()
    {
        return WithoutLeaders(
            PrintedText([this](PrintTarget& target) { PrintCouplingResults(target, project, results); }));
    }

    TY_Rudder project;
    TY_ResRudder results;
    // Index of the material added by Reset; parts refer to their material by this number.
    Long steel = 0;
};

// One steel material and a cone with hydraulic arrangements.
class ConePageTest : public CouplingPageTest {
protected:
    void Reset() override
    {
        project = TY_Rudder();
        results = TY_ResRudder();
        project.ShipData.RuleSet = codes::kSteelShips;
        // The material has to be added after the project is replaced, or the index would refer to
        // a collection that is gone.
        steel = FindOrAddMaterial(project.ShipData.Materials.Get(), kMatSteel, 355, 206000, 1, 490);
        project.RudderData.eCouplingType = codes::kCone;
        project.RudderData.eProfilType = 1;
        project.RudderData.iMat = steel;
        TY_Cone& data = project.RudderData.Coupling.Cone;
        data.iMAt = steel;
        // This pair of flags makes the hydraulic cone; the keyed one has them the other way round.
        data.WithLockKey = kTrue;
        data.WithKey = kFalse;
        data.ti = 500;
        data.Ts = 480;
        data.Dg = 250;
        data.Tn = 160;
        data.Dn = 400;
        data.DE = 700;

        results.StockNormalMat.K1 = 0.8f;
        // The four diameters differ so that a printed row shows where it came from: DMaxBend and
        // DMaxBendDC feed the lower bearing row, DMaxTors the upper one.
        results.StockNormalMat.DMaxBend = 400;
        results.StockNormalMat.DMaxTors = 350;
        results.StockNormalMat.DMaxBendDC = 410;
        results.StockNormalMat.DMaxTorsDC = 360;

        ConeResult& cone = results.ConeResult;
        cone.K1 = 0.8f;
        cone.ReH = 355;
        cone.MeanDia = 480;
        // 0.06 lies between 1/20 and 1/12. Its ratio to the lower limit is 0.06 x 20 = 1.2, which
        // passes from 1 upwards; its ratio to the upper limit is 0.06 x 12 = 0.72, which passes up
        // to 1.
        cone.Taper = 0.06f;
        cone.TaperMin = 1.0f / 20;
        cone.TaperMinRatio = 1.2f;
        cone.TaperMax = 1.0f / 12;
        cone.TaperMaxRatio = 0.72f;
        cone.PushUpLengthMin = 12;
        cone.PushUpLengthMax = 20;
        // These are actual over rule value, so 1 and above passes. 1.1 is simply a passing figure,
        // not the quotient of the dimensions set here: dG would give 250 / 200 = 1.25.
        for (Single* ratio : {&cone.TiRatio, &cone.TsRatio, &cone.DgRatio, &cone.TnRatio, &cone.DnRatio, &cone.DERatio})
            *ratio = 1.1f;
        cone.RuleTi = 450;
        cone.RuleTs = 440;
        cone.RuleDg = 200;
        cone.RuleTn = 150;
        cone.RuleDn = 375;
        cone.RuleDE = 600;
        cone.WasherThickness = 22.5f;
        cone.WasherDia = 400;
        cone.Preq = 50;
        cone.Pperm = 60;
        // Required over permitted pressure, about 0.83. Here a value above 1 fails, the other way
        // round from the dimension ratios.
        cone.PressureRatio = 50.0f / 60;
    }

};

TEST_F(ConePageTest, TaperWithinItsLimitsIsUnmarkedOutsideIsNotAllowable)
{
    // A comparison with NaN is false, so the last case gets its star only if the page asks whether
    // the taper passes, not whether it fails.
    struct Case {
        Single minRatio;
        Single maxRatio;
        bool marked;
    };
    // A taper exactly at either limit passes; one that cannot be judged fails.
    const Case cases[] = {{1, 0.9f, false}, {1.2f, 1, false}, {0.99f, 0.9f, true}, {1.2f, 1.01f, true},
                          {kNaN, 0.9f, true}};
    for (const Case& c : cases) {
        Reset();
        // The printed taper stays 0.060 in each case and only the ratios change, so the star must
        // come from them: 0.99 falls short of the lower limit, 1.01 exceeds the upper one.
        results.ConeResult.TaperMinRatio = c.minRatio;
        results.ConeResult.TaperMaxRatio = c.maxRatio;
        const QString text = Print();
        SCOPED_TRACE(testing::Message() << c.minRatio << " " << c.maxRatio);
        EXPECT_EQ(LineOf(text, "Taper on diameter"),
                  c.marked ? "Taper on diameter 0.050 0.060* 0.08333" : "Taper on diameter 0.050 0.060 0.08333");
        EXPECT_EQ(HasText(text, "* not allowable"), c.marked);
    }
}

TEST_F(ConePageTest, DimensionBelowItsRuleValueIsMarkedOnceNotedAtRuleValuePasses)
{
    results.ConeResult.TiRatio = 1;
    // dG is printed as 250 against a rule value of 200 and is still marked, because its ratio of
    // 0.99 decides and not the two numbers.
    results.ConeResult.DgRatio = 0.99f;
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "ti"), "ti 500.00 450.00");
    EXPECT_EQ(LineOf(text, "dG"), "dG 250.00* 200.00");
    EXPECT_EQ(LineOf(text, "dE"), "dE 700.00 600.00");
    EXPECT_EQ(text.count("* not allowable"), 1);
    EXPECT_TRUE(HasText(text, "dG, dN, tN recommended values are given for guidance"));
}

TEST_F(ConePageTest, LengthRowFollowsTheRuleSet)
{
    // The bulk carrier rules print the length as tS with the rule value 440, the yacht rules as ti
    // with 450. LineOf gives an empty string for a label without a row, which is how the absence
    // of the other one is checked.
    project.ShipData.RuleSet = codes::kCsrBulk;
    const QString csr = Print();
    EXPECT_EQ(LineOf(csr, "tS"), "tS 480.00 440.00");
    EXPECT_EQ(LineOf(csr, "ti"), "");

    Reset();
    project.ShipData.RuleSet = codes::kYachts;
    const QString yachts = Print();
    EXPECT_EQ(LineOf(yachts, "ti"), "ti 500.00 450.00");
    EXPECT_EQ(LineOf(yachts, "tS"), "");
}

TEST_F(ConePageTest, PushUpPressureAboveThePermittedIsNotAllowable)
{
    const QString passing = Print();
    EXPECT_TRUE(HasText(passing, "Push-up pressure 50.00 60.00"));
    EXPECT_FALSE(HasText(passing, "* not allowable"));

    Reset();
    // The ratio is set along with the two pressures, as Print does not work it out from them for
    // the test: 75.37 / 61.63 is about 1.22, above 1, so the required pressure gets the star.
    results.ConeResult.Preq = 75.37f;
    results.ConeResult.Pperm = 61.63f;
    results.ConeResult.PressureRatio = 75.37f / 61.63f;
    const QString failing = Print();
    EXPECT_TRUE(HasText(failing, "Push-up pressure 75.37* 61.63"));
    EXPECT_TRUE(HasText(failing, "* not allowable"));
}

TEST_F(ConePageTest, UndeterminedLargestPushUpLengthPrintsNC)
{
    // This marker takes the place of a length and must come out as N.C, while the smallest length
    // beside it still prints as a number.
    results.ConeResult.PushUpLengthMax = kPushUpNotCalculable;
    EXPECT_EQ(LineOf(Print(), "Push-up length (mm)"), "Push-up length (mm) 12.000 N.C");
}

TEST_F(ConePageTest, KeyedOrHydraulicConeByRuleSet)
{
    // Cone type and rule set decide the rows together. The washer row and its ** note need a
    // hydraulic cone under the steel ship rules; the same cone under the bulk carrier rules loses
    // both, and its push-up title loses the stars.
    struct Case {
        bool hydraulic;
        Long ruleSet;
        const char* pushUpTitle;
        bool washer;
        bool keyRows;
    };
    const Case cases[] = {
        {true, codes::kSteelShips, "Push-up length**", true, false},
        {true, codes::kCsrBulk, "Push-up length", false, false},
        {false, codes::kSteelShips, "Push-up length***", false, true},
    };
    for (const Case& c : cases) {
        Reset();
        project.ShipData.RuleSet = c.ruleSet;
        // Both flags change together, so that a case is either hydraulic or keyed and never both.
        project.RudderData.Coupling.Cone.WithLockKey = c.hydraulic ? kTrue : kFalse;
        project.RudderData.Coupling.Cone.WithKey = c.hydraulic ? kFalse : kTrue;
        const QString text = Print();
        SCOPED_TRACE(c.pushUpTitle);
        EXPECT_EQ(LineOf(text, "Cone coupling type"),
                  c.hydraulic ? "Cone coupling type with hydraulic arrangements" : "Cone coupling type with key");
        // The title row holds nothing but the title, so the label and the expected row are the
        // same text. Its stars point to the note with as many stars.
        EXPECT_EQ(LineOf(text, c.pushUpTitle), c.pushUpTitle);
        EXPECT_EQ(LineOf(text, "Washer**"), c.washer ? "Washer** 22.50 400.00" : "");
        EXPECT_EQ(HasText(text, "** for cone couplings with hydraulic arrangements"), c.washer);
        EXPECT_EQ(HasText(text, "Key shear area**"), c.keyRows);
        EXPECT_EQ(HasText(text, "Minimum Yield Stress used in Key Shear Area calculation"), c.keyRows);
        EXPECT_EQ(HasText(text, "*** calculated with half the design yield moment of rudder stock"), c.keyRows);
        EXPECT_EQ(HasText(text, "Required push-up force"), c.hydraulic);
    }
}

TEST_F(ConePageTest, ManufacturersMomentsOnlyForProfiles4And7)
{
    for (Long profile : {1, 4, 7, 8}) {
        Reset();
        project.RudderData.eProfilType = profile;
        // The moment is filled in for each profile, so a missing row is due to the profile and not
        // to an empty value.
        project.RudderData.Coupling.Cone.MF = 120000;
        const bool shown = profile == 4 || profile == 7;
        EXPECT_EQ(LineOf(Print(), "Bending moment provided by the manufacturer"),
                  shown ? "Bending moment provided by the manufacturer 120 000.00 (N.m)" : "")
            << profile;
    }
}

TEST_F(ConePageTest, GoverningStockResultAndMethodGiveTheRuleDiameters)
{
    // The ice set starts as a copy of the normal one and then gets its own values. The lower
    // bearing row now has four candidates, 400, 410, 420 and 430, and only the last belongs to
    // both ice and direct calculation.
    results.StockIceMat = results.StockNormalMat;
    results.StockIceMat.K1 = 0.75f;
    results.StockIceMat.DMaxBend = 420;
    results.StockIceMat.DMaxBendDC = 430;
    results.IceGoverns = kTrue;
    results.StatusFlags(kUseDirectCalculation) = kTrue;
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "Stock material factor k1"), "Stock material factor k1 0.75");
    EXPECT_EQ(LineOf(text, "Rule Stock diameter at lower bearing level"),
              "Rule Stock diameter at lower bearing level (Direct Calculation method) 430.00 (mm)");

    // Reset replaces the results and with them both flags, so the page goes back to the normal
    // set: k1 0.8 and, for the upper bearing, DMaxTors 350.
    Reset();
    const QString simplified = Print();
    EXPECT_EQ(LineOf(simplified, "Stock material factor k1"), "Stock material factor k1 0.80");
    EXPECT_EQ(LineOf(simplified, "Rule Stock diameter at upper bearing level"),
              "Rule Stock diameter at upper bearing level (Simplified method) 350.00 (mm)");
}

TEST_F(ConePageTest, MissingMaterialsShowTheStandardMaterialUsed)
{
    // No stock material, and a cone material index the collection does not
    // hold.
    project.RudderData.iMat = 0;
    project.RudderData.Coupling.Cone.iMAt = 9;
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "Stock material (Yield / Tensile)"), "Stock material (Yield / Tensile) No material!");
    EXPECT_EQ(LineOf(text, "Stock standard material (Yield)"), "Stock standard material (Yield) 235 (N/mm2)");
    EXPECT_EQ(LineOf(text, "Cone coupling material (Yield / Tensile)"),
              "Cone coupling material (Yield / Tensile) No material!");
    // The expected figures are taken from ConeMaterial with index 0 instead of being written out,
    // so the test follows the kernel's standard material. The page has to show the same one for
    // the unknown index 9.
    const CMat standard = ConeMaterial(project.ShipData.Materials, 0);
    EXPECT_EQ(LineOf(text, "Cone coupling standard material (Yield / Tensile)"),
              QStringLiteral("Cone coupling standard material (Yield / Tensile) %1 / %2 (N/mm2)")
                  .arg(standard.Yield())
                  .arg(standard.Tensile()));

    Reset();
    const QString given = Print();
    EXPECT_EQ(LineOf(given, "Stock material (Yield / Tensile)"), "Stock material (Yield / Tensile) 355 / 490 (N/mm2)");
    // On the cone page the standard material rows stand in for missing materials only; the flange
    // page prints them in either case.
    EXPECT_FALSE(HasText(given, "standard material"));
}

TEST_F(ConePageTest, NoBlockRunsIntoTheFooter)
{
    for (bool hydraulic : {true, false}) {
        Reset();
        // Every optional row and every note printed.
        project.RudderData.eProfilType = 4;
        project.RudderData.Coupling.Cone.WithLockKey = hydraulic ? kTrue : kFalse;
        project.RudderData.Coupling.Cone.WithKey = hydraulic ? kFalse : kTrue;
        ConeResult& cone = results.ConeResult;
        // The failing directions differ: 0.5 fails a ratio of actual value to limit, while the
        // pressure ratio fails above 1.
        cone.TaperMinRatio = 0.5f;
        cone.PressureRatio = 2;
        // TsRatio keeps its passing 1.1, since tS is the length row of the bulk carrier rules and
        // this project is under those for steel ships.
        for (Single* ratio : {&cone.TiRatio, &cone.DgRatio, &cone.TnRatio, &cone.DnRatio, &cone.DERatio})
            *ratio = 0.5f;
        // An empty list means that no word landed in the footer; on failure the list itself names
        // the words that did.
        EXPECT_EQ(WordsInTheFooter([this](PrintTarget& target) { PrintCouplingResults(target, project, results); }),
                  QStringList())
            << hydraulic;
    }
}

// A horizontal flange with six bolts that passes every check.
class FlangePageTest : public CouplingPageTest {
protected:
    void Reset() override
    {
        project = TY_Rudder();
        results = TY_ResRudder();
        steel = FindOrAddMaterial(project.ShipData.Materials.Get(), kMatSteel, 235, 206000, 1, 400);
        project.RudderData.eCouplingType = codes::kHorizontalFlange;
        project.RudderData.iMat = steel;
        // The stock diameter is in metres, while the page prints millimetres: 0.4 comes out as
        // 400.00 (mm).
        project.RudderData.DSto(1) = 0.3f;
        SetBolts(6);
        project.RudderData.Coupling.Flange.Bolts.DiaB = 52;

        FlangeResult& flange = results.FlangeResult;
        flange.BoltK1 = 1;
        flange.FlangeK1 = 1;
        flange.RuleBoltCount = 6;
        // Rule count over actual count, here 6 / 6. With five bolts it would be 6 / 5 = 1.2, and
        // above 1 fails.
        flange.BoltCountRatio = 1;
        flange.RuleBoltDia = 49.51f;
        flange.FlangeBoltDia = 49.51f;
        flange.BoltRadius = 300;
        flange.RuleFlangeThickness = 50;
        flange.ShoulderRadius = 45;
        // Each entry holds the actual distance, the rule distance and the rule over the actual
        // one, 59.41 / 70 or about 0.85, which passes up to 1. Two entries give the rows 1 and 2,
        // although six bolts are set.
        flange.EdgeChecks.ReDim(1, 2);
        flange.EdgeChecks(1) = {70, 59.41f, 59.41f / 70};
        flange.EdgeChecks(2) = {70, 59.41f, 59.41f / 70};
        results.StockNormalMat.K1 = 1;
        results.StockNormalMat.DMaxBend = 290;
    }

    // The page takes the number of bolts from the size of Nodexy, so changing its bounds is
    // enough; the positions themselves are not filled in.
    void SetBolts(int count)
    {
        project.RudderData.Coupling.Flange.Bolts.Nodexy.ReDim(1, count);
    }

};

TEST_F(FlangePageTest, SixBoltsOfMoreThanTheRuleDiameterPass)
{
    const QString text = Print();
    EXPECT_TRUE(HasText(text, "HORIZONTAL COUPLING FLANGE"));
    EXPECT_EQ(LineOf(text, "Total number of bolts"), "Total number of bolts 6 6");
    EXPECT_EQ(LineOf(text, "Bolt diameter (mm)"), "Bolt diameter (mm) 52.00 49.51");
    EXPECT_EQ(LineOf(text, "1"), "1 70.00 59.41");
    EXPECT_EQ(LineOf(text, "2"), "2 70.00 59.41");
    EXPECT_FALSE(HasText(text, "not allowable"));
    EXPECT_TRUE(HasText(text, "(**) DistFlExt = distance from bolt axes to the external edges of flange"));
}

TEST_F(FlangePageTest, TooFewBoltsOrBoltsNoThickerThanTheRuleAreNotAllowable)
{
    // The actual diameter stays 52 throughout. In the last expected row the single star is the
    // mark and *** is the printed NaN.
    struct Case {
        int bolts;
        Single countRatio;
        Single ruleDiameter;
        const char* countRow;
        const char* diameterRow;
    };
    // A bolt exactly as thick as the rule asks is marked; a rule diameter
    // that is not a number never passes.
    const Case cases[] = {
        {5, 1.2f, 49.51f, "Total number of bolts 5 * 6", "Bolt diameter (mm) 52.00 49.51"},
        {6, 1, 52, "Total number of bolts 6 6", "Bolt diameter (mm) 52.00 * 52.00"},
        {6, 1, kNaN, "Total number of bolts 6 6", "Bolt diameter (mm) 52.00 * ***"},
    };
    for (const Case& c : cases) {
        Reset();
        SetBolts(c.bolts);
        results.FlangeResult.BoltCountRatio = c.countRatio;
        // FlangeBoltDia keeps its 49.51, so a last column of 52.00 shows that the row prints
        // RuleBoltDia.
        results.FlangeResult.RuleBoltDia = c.ruleDiameter;
        const QString text = Print();
        EXPECT_EQ(LineOf(text, "Total number of bolts"), c.countRow);
        EXPECT_EQ(LineOf(text, "Bolt diameter (mm)"), c.diameterRow);
        EXPECT_TRUE(HasText(text, "* not allowable")) << c.countRow;
    }
}

TEST_F(FlangePageTest, EdgeDistanceAtTheRuleValuePassesBelowItIsNotAllowable)
{
    // 59.41 over itself is exactly 1 and passes, while 59.41 / 55 is about 1.08 and fails.
    // Equality is enough here, unlike for the bolt diameter, which must exceed its rule value.
    results.FlangeResult.EdgeChecks(1) = {59.41f, 59.41f, 1};
    results.FlangeResult.EdgeChecks(2) = {55, 59.41f, 59.41f / 55};
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "1"), "1 59.41 59.41");
    EXPECT_EQ(LineOf(text, "2"), "2 55.00 * 59.41");
    EXPECT_TRUE(HasText(text, "* not allowable"));
}

TEST_F(FlangePageTest, WeldedFlangeNotesAndShoulderRadius)
{
    const QString plain = Print();
    EXPECT_EQ(LineOf(plain, "Rule Flange thickness"), "Rule Flange thickness 50.00 (mm)");
    EXPECT_TRUE(HasText(plain, "rudder stock and the coupling flange. This radius is to be not less then 45.00 (mm)."));
    EXPECT_FALSE(HasText(plain, "increased by 10%"));

    // 0.35 m is exactly the 350 mm limit and does not bring the extra note; 0.4 m does.
    for (Single diameter : {0.35f, 0.4f}) {
        Reset();
        project.RudderData.Coupling.Flange.Welded = kTrue;
        project.RudderData.DSto(1) = diameter;
        const QString welded = Print();
        // The thickness is still printed as the 50.00 held in the results: welding adds the mark
        // and the note, but the page does not apply the 10% itself.
        EXPECT_EQ(LineOf(welded, "Rule Flange thickness"), "Rule Flange thickness 50.00 (**) (mm)");
        EXPECT_TRUE(HasText(welded, "(**) Coupling flange thickness is increased by 10%, because flange is welded "
                                    "onto the stock"));
        EXPECT_EQ(HasText(welded, "does not exceed 350 mm. Actual rudder stock diameter is 400.00 (mm)."),
                  diameter > 0.35f);
        // The shoulder radius belongs to the flange that is not welded, so its text must disappear
        // here.
        EXPECT_FALSE(HasText(welded, "shoulder radius"));
    }
}

TEST_F(FlangePageTest, StandardMaterialRowsAlwaysFollowAndMissingMaterialsSaySo)
{
    // The stock has its material from Reset and the bolts have none, so one page shows both kinds
    // of row.
    project.RudderData.Coupling.Flange.iMat = steel;
    const QString text = Print();
    EXPECT_EQ(LineOf(text, "Stock material (Yield / Tensile)"), "Stock material (Yield / Tensile) 235 / 400 (N/mm2)");
    EXPECT_EQ(LineOf(text, "Flange material (Yield / Tensile)"),
              "Flange material (Yield / Tensile) 235 / 400 (N/mm2)");
    EXPECT_EQ(LineOf(text, "Bolt material (Yield / Tensile)"), "Bolt material (Yield / Tensile) No material!");
    // The standard rows are expected for stock and flange too, although both have a material of
    // their own.
    for (const char* part : {"Stock", "Flange", "Bolt"})
        EXPECT_EQ(LineOf(text, QStringLiteral("%1 standard material (Yield)").arg(part)),
                  QStringLiteral("%1 standard material (Yield) 235 (N/mm2)").arg(part));
}

TEST_F(FlangePageTest, NoBlockRunsIntoTheFooter)
{
    // Twelve bolts, all failing, on a welded flange of a large stock.
    SetBolts(12);
    results.FlangeResult.BoltCountRatio = 1.2f;
    // The edge table grows with its entries, so it needs one for each of the twelve bolts. 59.41 /
    // 50 is about 1.19, which marks each row.
    results.FlangeResult.EdgeChecks.ReDim(1, 12);
    for (int i = 1; i <= 12; ++i)
        results.FlangeResult.EdgeChecks(i) = {50, 59.41f, 59.41f / 50};
    project.RudderData.Coupling.Flange.Welded = kTrue;
    project.RudderData.DSto(1) = 0.4f;
    EXPECT_EQ(WordsInTheFooter([this](PrintTarget& target) { PrintCouplingResults(target, project, results); }),
              QStringList());
}

TEST_F(FlangePageTest, VerticalFlangeAndContinuousStockPrintNothing)
{
    // The results are still those of the passing flange, so an empty page is due to the coupling
    // type alone. Not even a heading may remain.
    for (Long type : {codes::kVerticalFlange, codes::kContinuousStock}) {
        Reset();
        project.RudderData.eCouplingType = type;
        EXPECT_TRUE(Print().trimmed().isEmpty()) << type;
    }
}

} // namespace
