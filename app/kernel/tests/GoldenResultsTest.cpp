// Every fixture project of tests/data computed with all assessments chosen:
// the whole results record against its reviewed reference in golden/, and
// the rudder force, torque and stock diameters derived once more here from
// the rule formulas, so that the references are checked, not only recorded.
#include "DriverTestSupport.h"
#include "ResultsDump.h"

#include "core/CodeTables.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCResults.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Same build, same numbers; the margin covers another compiler's rounding.
bool Close(double expected, double actual, double relative = 1e-5)
{
    // Two NaN values count as a match and a NaN against a number as a difference; the comparison
    // below is false for NaN and would reject a pair that agrees.
    if (std::isnan(expected) || std::isnan(actual))
        return std::isnan(expected) && std::isnan(actual);
    // The margin scales with the larger magnitude, and the added 1e-7 lets values near zero pass:
    // 0 against 5e-8 would fail on the relative part alone.
    return std::fabs(expected - actual) <= relative * std::max(std::fabs(expected), std::fabs(actual)) + 1e-7;
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    // Text mode turns Windows line ends into plain newlines, so a reference saved with either
    // compares alike. A file that cannot be opened gives an empty list, which the comparing test
    // asserts against.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns what follows the key on matching lines, in file order, so comparing two lists also
// checks the number and order of the messages.
QStringList CommentValues(const QStringList& lines, const QString& key)
{
    QStringList values;
    for (const QString& line : lines)
        if (line.startsWith(key))
            values << line.mid(key.size());
    return values;
}

struct Computed {
    TY_Rudder project;
    TY_ResRudder results;
    RunRecord record;
};

class FixtureRun : public ::testing::TestWithParam<QString> {
protected:
    // gtest builds a new fixture object for every test, so the project is computed afresh each
    // time and no test sees another's changes. A failed assertion here skips the test body.
    void SetUp() override { ASSERT_TRUE(ComputeFixture(GetParam(), run.project, run.results, run.record)); }
    Computed run;
};

// Not parameterized on purpose of coverage: with no fixture names the suite below would have no
// cases, while this test fails on the empty list.
TEST(GoldenFiles, EveryFixtureHasItsReference)
{
    const QStringList names = FixtureFileNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(GoldenFilePath(name))) << qPrintable(name) << ": run driver_golden";
}

TEST_P(FixtureRun, ResultsMatchTheReviewedReference)
{
    const QStringList golden = ReadLines(GoldenFilePath(GetParam()));
    ASSERT_FALSE(golden.isEmpty()) << qPrintable(GoldenFilePath(GetParam()));
    // The fresh run is turned into the same text as the reference and read back by the same
    // parser, so both sides lose the same digits on the way.
    const QStringList now = GoldenText(GetParam(), run.results, run.record);

    // Messages are compared as exact text, since the numeric margin applies to the parsed fields
    // alone.
    EXPECT_EQ(CommentValues(golden, QStringLiteral("# box: ")), CommentValues(now, QStringLiteral("# box: ")));
    EXPECT_EQ(CommentValues(golden, QStringLiteral("# error: ")), CommentValues(now, QStringLiteral("# error: ")));

    QStringList bad;
    const std::map<QString, double> expected = ParseDump(golden, &bad);
    EXPECT_TRUE(bad.isEmpty()) << qPrintable(bad.join(QLatin1Char('\n')));
    const std::map<QString, double> actual = ParseDump(now);
    for (const auto& [field, value] : expected) {
        const auto found = actual.find(field);
        if (found == actual.end())
            ADD_FAILURE() << qPrintable(field) << " is no longer in the results";
        else
            EXPECT_TRUE(Close(value, found->second))
                << qPrintable(field) << ": reference " << value << ", computed " << found->second;
    }
    // The loop above visits the reference's fields, so a field new in the results would go
    // unnoticed without this pass the other way.
    for (const auto& [field, value] : actual)
        EXPECT_TRUE(expected.count(field)) << qPrintable(field) << " is not in the reference";
}

// ---- The rule formulas, written out once more

// Shoelace area of the blade contour.
double ContourArea(const ZArray<TY_PointUV>& nodes)
{
    double twice = 0;
    const int n = nodes.UBound();
    for (int k = 1; k <= n; ++k) {
        const TY_PointUV& a = nodes(k);
        // The last node joins back to the first. If the contour already repeats its first node at
        // the end, that extra edge adds zero.
        const TY_PointUV& b = nodes(k == n ? 1 : k + 1);
        twice += double(a.u) * b.v - double(b.u) * a.v;
    }
    // The sum is negative for nodes listed clockwise, hence the absolute value. A unit square sums
    // to 2 and gives area 1.
    return std::fabs(twice) / 2;
}

double RuleAheadSpeed(const TY_ShipData& ship)
{
    const double v = ship.AhSpeed;
    // The inland minimum is 8 km/h, written in knots: 8 / 1.852 is about 4.32.
    if (ship.RuleSet == codes::kInland)
        return std::max(8 / 1.852, v);
    // Slow ships are computed with a raised speed: 7 knots gives 27 / 3 = 9. Both branches give 10
    // at 10 knots, so there is no jump.
    return v >= 10 ? v : (v + 20) / 3;
}

double NavigationCoefficient(const TY_ShipData& ship)
{
    if (ship.RuleSet == codes::kInland) {
        const bool tug = ship.ServiceNotation == 18;
        // A tug is computed as range 1 whatever range it holds, with X at least 1.2; an X of 0
        // thus gives 0.165 * 1.2 = 0.198.
        const int range = tug ? 1 : ship.INRange;
        const double x = tug ? std::max(1.2, double(ship.INXRange)) : ship.INXRange;
        return range == 0 ? 0.099 : 0.165 * x;
    }
    const double byNotation[] = {0, 1.0, 0.95, 0.85, 0.85, 0.75};
    // The leading 0 in the table lets the notation index it directly. A notation outside 1 to 5
    // gives 0, and with it a zero force in RudderForce.
    return ship.Navigation >= 1 && ship.Navigation <= 5 ? byNotation[ship.Navigation] : 0;
}

double ProfileCoefficient(const TY_RudderData& rudder, int condition)
{
    struct Row { Long profile; double ahead, astern; };
    const Row table[] = {{1, 1.1, 0.8}, {2, 1.35, 0.9}, {3, 1.1, 0.9}, {4, 1.7, 1.3},
                         {5, 1.4, 0.8}, {6, 1.0, 1.0}, {8, 1.21, 0.9}};
    // Profile 7 has no row in the table; its two factors come from the project itself.
    if (rudder.eProfilType == 7)
        return condition == 1 ? rudder.R2Ahead : rudder.R2Astern;
    for (const Row& row : table)
        if (row.profile == rudder.eProfilType)
            return condition == 1 ? row.ahead : row.astern;
    // A profile without a row makes the derived force zero, so the comparison fails against a
    // nonzero computed force.
    return 0;
}

double LocationCoefficient(Long propeller)
{
    return propeller == 1 ? 0.8 : propeller == 2 ? 1.15 : 1.0;
}

// The speed C_R of the normal set is computed with, condition 1 ahead, 2
// astern.
double ForceSpeed(const TY_ShipData& ship, int condition)
{
    const double factor = ship.RuleSet == codes::kYachts ? 0.85 : 1.0;
    const double ahead = RuleAheadSpeed(ship);
    // The astern speed is at least half the rule ahead speed, not half the entered one, and the
    // yacht factor comes last. A yacht with 12 knots ahead and 4 astern gets 0.85 * max(6, 4) =
    // 5.1 astern.
    return factor * (condition == 1 ? ahead : std::max(0.5 * ahead, double(ship.AsSpeed)));
}

// C_R of the normal set, condition 1 ahead, 2 astern.
double RudderForce(const TY_Rudder& project, const TY_ResRudder& results, int condition)
{
    const TY_ShipData& ship = project.ShipData;
    const BladeGeoResult& g = results.BladeGeoResult;
    const double v = ForceSpeed(ship, condition);
    // The aspect ratio is capped at 2, so k1 is at most 4/3. A mean height of 4 with AT 10 gives a
    // ratio of 1.6 and k1 = 1.2; a zero AT skips the division.
    const double k1 = g.AT == 0 ? 1.0 : (std::min(double(g.Hmean) * g.Hmean / g.AT, 2.0) + 2) / 3;
    const double k = k1 * ProfileCoefficient(project.RudderData, condition)
                     * LocationCoefficient(project.RudderData.Propeller);
    const double n = NavigationCoefficient(ship);
    if (ship.RuleSet == codes::kInland)
        return std::pow(1 + 5.15 * n, 0.15) * 28.86 * g.A * std::pow(1.852 * v, 2) * k;
    return 132 * n * g.A * v * v * k;
}

// The flag hollowCsr changes the astern value of an undivided blade only; for part 1 of a divided
// blade it has no effect.
double TorqueAlpha(int condition, bool part, bool hollowCsr)
{
    if (part)
        return condition == 1 ? 0.25 : 0.55;
    return condition == 1 ? 0.33 : (hollowCsr ? 0.75 : 0.66);
}

// Q_R of the normal set from the forces and the blade geometry.
double RudderTorque(const TY_Rudder& project, const TY_ResRudder& results, int condition)
{
    const BladeGeoResult& g = results.BladeGeoResult;
    // The force is the computed one, not RudderForce's, so an error in the force does not also
    // show up as an error in the torque.
    const double cr = results.NormalForces.CR(condition);
    const bool hollowCsr = project.ShipData.RuleSet == codes::kCsrBulk && project.RudderData.eProfilType == 2;
    if (!results.RuleData.HornFlag) {
        const double lever = (TorqueAlpha(condition, false, hollowCsr) - g.AF / g.A) * g.Bmean;
        // The lever has a floor. Ahead, with alpha 0.33, AF / A 0.25 and Bmean 3, the lever is
        // 0.24 and is raised to 0.1 * 3 = 0.3.
        return cr * std::max(lever, condition == 1 ? 0.1 * g.Bmean : 0.001);
    }
    double torque = 0;
    double chordAreas = 0;
    for (int part = 1; part <= 2; ++part) {
        const double area = g.APart(part);
        const double chord = g.BmeanPart(part);
        const double lever = (TorqueAlpha(condition, part == 1, hollowCsr) - g.AFPart(part) / area) * chord;
        // With a horn, the force is shared between the two parts by area, and each share acts on
        // its own part's lever. A part's lever may be negative and reduce the sum.
        torque += area * cr / g.A * lever;
        chordAreas += area * chord;
    }
    // The minimum applies to the summed torque and ahead only; its lever is a tenth of the
    // area-weighted mean of the parts' chords.
    return condition == 1 ? std::max(torque, 0.1 * cr * chordAreas / g.A) : torque;
}

double MaterialFactorOfStock(const TY_Rudder& project)
{
    const CMat* m = project.ShipData.Materials.Item(project.RudderData.iMat);
    if (!m || m->Yield() == 0)
        return 1.0;
    // The yield stress counts up to 0.7 of the tensile strength and up to 450. Yield 355 with
    // tensile 490 gives 343, and so a factor of (235 / 343) ^ 0.75, about 0.75.
    const double reh = std::min({double(m->Yield()), 0.7 * m->Tensile(), 450.0});
    const double e = reh > 235 ? 0.75 : 1.0;
    const double f = project.ShipData.RuleSet == codes::kYachts && m->MatType() == kMatStainless ? 0.9 : 1.0;
    return std::pow(f * 235 / reh, e);
}

// Rule stock diameter (mm) for the bending moment mb and the torque mt.
double StockDiameter(const TY_Rudder& project, const TY_ResRudder& results, double mb, double mt)
{
    const double c = project.ShipData.RuleSet == codes::kYachts ? 4.0 : 4.2;
    const double d0 = c * std::cbrt(mt * MaterialFactorOfStock(project));
    // Dividing by mt requires a nonzero torque. With mb = 0 this factor is 1, which is how the
    // test below gets the diameter for torsion alone.
    const double d = d0 * std::pow(1 + 4.0 / 3 * (mb / mt) * (mb / mt), 1.0 / 6);
    return results.RuleData.ServiceFlag ? 1.05 * d : d;
}

// The beam of a spade rudder is statically determinate: the stock moment at
// the lower bearing is the blade load times its lever.
double SpadeStockMoment(const TY_Rudder& project, const TY_ResRudder& results, int condition)
{
    const TY_RudderData& r = project.RudderData;
    const double cr = results.NormalForces.CR(condition);
    if (r.eRudderType == 11)
        return cr * (r.ZMid(1) - results.BladeGeoResult.Centroid.v);
    // Type 6: a trapezoidal load over the blade span, the lower bearing one
    // stock span above the blade top.
    const double l1 = r.DC.BBlad(1).Length;
    const double p = r.DC.C1;
    const double q = r.DC.C2;
    // Measured from the end where the load is p: equal loads give l1 / 2. With l1 = 6, p = 1 and q
    // = 2 it is 6 * 5 / 9 = 3.33, so a stock span of 1 leaves a lever of 3.67.
    const double centroidFromBottom = l1 * (p + 2 * q) / (3 * (p + q));
    return cr * (l1 + r.DC.BStock(1).Length - centroidFromBottom);
}

TEST_P(FixtureRun, RudderForceTorqueAndStockFollowTheRuleFormulas)
{
    const TY_Rudder& project = run.project;
    const TY_ResRudder& results = run.results;
    const Long type = project.RudderData.eRudderType;
    SCOPED_TRACE(qPrintable(GetParam() + QStringLiteral(", rudder type ") + QString::number(type)));

    EXPECT_TRUE(Close(ContourArea(project.RudderData.Blade.Contour.Nodes), results.BladeGeoResult.A, 1e-4));
    EXPECT_TRUE(Close(RuleAheadSpeed(project.ShipData), results.RuleData.RuleSpeeds.VAhead));

    const StockResult& stock = results.StockNormalMat;
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c == 1 ? "ahead" : "astern");
        EXPECT_TRUE(Close(ForceSpeed(project.ShipData, c), results.NormalForces.Speed(c)));
        const double cr = RudderForce(project, results, c);
        EXPECT_TRUE(Close(cr, results.NormalForces.CR(c), 1e-4)) << cr << " " << results.NormalForces.CR(c);
        const double qr = RudderTorque(project, results, c);
        EXPECT_TRUE(Close(qr, results.NormalForces.QR(c), 1e-4)) << qr << " " << results.NormalForces.QR(c);

        // The other rudder types take the bending moment from the beam model's results; for types
        // 6 and 11 it is replaced by the one derived by hand, after the two are compared.
        double mb = results.NormalForces.MBBeam(c);
        if (type == 6 || type == 11) {
            const double spade = SpadeStockMoment(project, results, c);
            EXPECT_TRUE(Close(spade, mb, 1e-3)) << spade << " " << mb;
            mb = spade;
        }
        const double d = StockDiameter(project, results, mb, qr);
        EXPECT_TRUE(Close(d, stock.DBendDC(c), 1e-3)) << d << " " << stock.DBendDC(c);
        const double dt = StockDiameter(project, results, 0, qr);
        EXPECT_TRUE(Close(dt, stock.DTors(c), 1e-4)) << dt << " " << stock.DTors(c);
    }
    EXPECT_TRUE(Close(std::max(stock.DBendDC(1), stock.DBendDC(2)), stock.DMaxBendDC));
    // The diameters are in millimetres and DSto in metres, hence the factor 1000.
    EXPECT_TRUE(Close(stock.DMaxBendDC / (1000 * project.RudderData.DSto(1)), stock.RatioBendDC));
}

// The support forces the result pages print are those the run stored from
// the solved beam model of each force set.
TEST_P(FixtureRun, TheRunStoresTheSupportForcesOfEachForceSet)
{
    const TY_ResRudder& results = run.results;
    const Long type = run.project.RudderData.eRudderType;
    const auto check = [type](const DCCaseResults& dc, const ForceSet& forces) {
        // F counts supports from 0, while SupportForces counts them from 1. The comparison is
        // exact because both sides are to be the same stored numbers, with no rounding in between.
        SupportValues F[3];
        BearingForces(type, dc, forces, F[0], F[1], F[2]);
        for (int support = 1; support <= 3; ++support)
            for (int c = 1; c <= 2; ++c)
                EXPECT_EQ(dc.SupportForces(support)(c), F[support - 1](c)) << "FA" << support << ", condition " << c;
    };
    ASSERT_NE(results.StatusFlags(kUseDirectCalculation), 0);
    check(results.NormalDC, results.NormalForces);
    // Without this, a run that left every support force at zero could still pass the check above.
    EXPECT_NE(results.NormalDC.SupportForces, (Fixed<Fixed<Single, 1, 2>, 1, 3>{}));
    if (ComputesIceForceSet(run.project.ShipData))
        check(results.IceDC, results.IceForces);
}

// The ice set of the ship with an ice class: the ahead speed is raised to the
// class minimum, which sets k1 and k2 of the ahead condition to 1; the set
// with the larger rule diameter governs.
TEST_P(FixtureRun, IceForceSetFollowsTheRuleFormulas)
{
    const TY_Rudder& project = run.project;
    const TY_ResRudder& results = run.results;
    const double iceMinimum[] = {0, 20, 18, 16, 14, 14};
    const Long iceClass = project.ShipData.IceClass;
    // Outside the steel ship rules, or without a class from 1 to 5, the ice set must stay at its
    // default values and must not govern.
    if (iceClass < 1 || iceClass > 5 || project.ShipData.RuleSet != codes::kSteelShips) {
        EXPECT_EQ(results.IceForces, ForceSet{});
        EXPECT_FALSE(results.IceGoverns);
        return;
    }
    const double v = std::max(iceMinimum[iceClass], double(project.ShipData.AhSpeed));
    EXPECT_TRUE(Close(v, results.RuleData.RuleSpeeds.VIceAhead));
    const BladeGeoResult& g = results.BladeGeoResult;
    // Exact equality is sound here, as max returns one of its two operands. In class 3, a ship of
    // 14 knots is computed at 16 with both factors 1; one of 17.5 knots keeps its speed and the
    // normal set's factors.
    const bool atMinimum = v == iceMinimum[iceClass];
    const double k1 = atMinimum ? 1.0 : results.NormalForces.K1(1);
    const double k2 = atMinimum ? 1.0 : results.NormalForces.K2(1);
    const double cr = 132 * NavigationCoefficient(project.ShipData) * g.A * v * v * k1 * k2
                      * LocationCoefficient(project.RudderData.Propeller);
    EXPECT_TRUE(Close(cr, results.IceForces.CR(1), 1e-4)) << cr << " " << results.IceForces.CR(1);
    // On equal diameters the ice set governs.
    EXPECT_EQ(bool(results.IceGoverns), results.StockIceMat.DMaxBendDC >= results.StockNormalMat.DMaxBendDC);
}

QString TestName(const ::testing::TestParamInfo<QString>& info)
{
    QString name = info.param;
    // The extension goes first, or the replacement below would leave "_rud" at the end. gtest
    // accepts only letters, digits and underscores in these names and needs them unique, so two
    // fixtures must not differ in punctuation alone.
    name.remove(QStringLiteral(".rud"));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRun, ::testing::ValuesIn(FixtureFileNames()), [](const auto& info) {
    return TestName(info).toStdString();
});

} // namespace
