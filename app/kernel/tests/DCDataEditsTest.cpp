// The beam model's rows by rudder type, and the typed values of the
// direct-calculation form: stored into the row's record as one undo step,
// forgetting their source, and refused whole when no rudder can have them.
#include "kernel/DCDataEdits.h"
#include "kernel/DCModelRows.h"

#include "DCFixtures.h"
#include "EditTest.h"

#include <functional>
#include <limits>

namespace {

// The rows as "frame: length name, value name, kind" lines.
QStringList RowTexts(Long rudderType)
{
    // Empty parts keep their separators: a horn row without a length name reads "Horn:  none" with
    // two spaces, and a row without value name and unit reads "L10,  , 0".
    QStringList texts;
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        // A derived length is left unmarked; only a typed or an absent one adds a word, with its
        // own leading space.
        const char* length = row.length == DCLengthSource::Typed     ? " typed"
                             : row.length == DCLengthSource::Derived ? ""
                                                                     : " none";
        // The five strings go in with one call, which fills %1 to %5 in a single pass, so a
        // percent sign inside a text is not taken for a marker. The number then takes the one
        // marker left, %6.
        texts << QStringLiteral("%1: %2%3, %4 %5, %6")
                     .arg(row.frame, row.lengthName, QString::fromLatin1(length), row.valueName, row.unit)
                     .arg(int(row.kind));
    }
    return texts;
}

// Starts each test from rudder type 2 with a source already set on several records, so that a test
// can see a typed value clear it.
class DCDataEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Project = dcfixture::Project(2);
        TY_DCData& dc = Project.RudderData.DC;
        // The shared fixture leaves every section number at 0, the very value a typed input must
        // leave behind. Without a number here the clearing would pass unnoticed.
        dc.BBlad(1).idSec = 2;
        dc.BStock(1).InertiaFromDiam = kTrue;
        dc.SoleBeam.idSec = 1;
        dc.SoleBeam.isLink = kTrue;
        dc.HornBeam.idSec = 3;
        // Value 7 from section 1, linked. Typing 5 must give 5 and section 0 with the link flag
        // still set.
        dc.J2h = {7, 1, kTrue};
        DeriveProject();
    }
};

}  // namespace

// Each row designates its record by the kind the link wizard takes for it.
TEST(DCModelRows, RowsOfEachRudderType)
{
    // The last number of a row is its link kind, and the beam's number does not determine it: beam
    // 4 is kind 3 for type 2 but kind 4 for type 5. Types without a beam model, and numbers
    // outside the known types such as 0 and 12, give an empty list.
    const struct {
        Long type;
        QStringList rows;
    } cases[] = {
        {2, {"Solepiece: L50 typed, J50 cm4, 6", "Beam 1 (Pintle): L20 typed, J20 cm4, 7", "Beam 2: L10, J10 cm4, 0",
             "Beam 3: L30, J30 cm4, 1", "Beam 4: L40, J40 cm4, 3"}},
        {5, {"Solepiece: L50 typed, J50 cm4, 6", "Beam 1 (Pintle): L20 typed, J20 cm4, 7", "Beam 2: L10, J10 cm4, 0",
             "Beam 3: L30, J30 cm4, 3", "Beam 4: L40, J40 cm4, 4"}},
        {4, {"Beam 1: L10, J10 cm4, 0", "Beam 2: L20, J20 cm4, 1", "Beam 3: L30, J30 cm4, 2", "Beam 4: L40, J40 cm4, 3",
             "Horn:  none, Spring N/m, 5"}},
        {7, {"Beam 1: L10, J10 cm4, 0", "Beam 2: L20, J20 cm4, 1", "Beam 3: L30, J30 cm4, 3", "Beam 4: L40, J40 cm4, 4",
             "Horn:  none, Spring N/m, 5"}},
        {8, {"Beam 1: L10, J10 cm4, 0", "Beam 2: L20, J20 cm4, 1", "Beam 3: L30, J30 cm4, 2", "Beam 4: L40, J40 cm4, 4",
             "Horn:  none, Spring N/m, 5"}},
        {9, {"Beam 1: L10, J10 cm4, 0", "Beam 2: L20, J20 cm4, 1", "Beam 3: L30, J30 cm4, 3", "Beam 4: L40, J40 cm4, 4",
             "Horn:  none, Inertia J1h cm4, 8", "Horn:  none, Inertia J2h cm4, 9",
             "Horn:  none, Torsional stiffness factor Jth cm4, 10"}},
        {10, {"Beam 1: L10, J10 cm4, 0", "Beam 2: L20, J20 cm4, 1", "Beam 3: L30, J30 cm4, 2", "Beam 4: L40, J40 cm4, 4",
              "Horn:  none, Inertia J1h cm4, 8", "Horn:  none, Inertia J2h cm4, 9",
              "Horn:  none, Torsional stiffness factor Jth cm4, 10"}},
        {6, {"Beam 1: L10,  , 0", "Beam 2: L20,  , 3", "Beam 3: L30,  , 4"}},
        {11, {"Beam 1: L10,  , 0", "Beam 2: L20,  , 3"}},
        {1, {}},
        {3, {}},
        {0, {}},
        {12, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowTexts(c.type), c.rows) << "type " << c.type;
    // Types 6 and 11 both have rows without a value, so that alone does not tell which type has
    // spade positions.
    EXPECT_TRUE(HasSpadePositions(6));
    EXPECT_FALSE(HasSpadePositions(11));
}

TEST(DCModelRows, LengthValueAndLinkOfTheRecordOfEachKind)
{
    // The fixture fills the same record whatever the type, so the solepiece kinds can be read here
    // as well as the horn's.
    TY_DCData dc = dcfixture::Project(9).RudderData.DC;
    // Only one blade beam and one stock beam are linked, so reading a neighbour's flag would show
    // up as a wrong result.
    dc.BBlad(3).isLink = kTrue;
    dc.BStock(2).isLink = kTrue;
    dc.SoleBeam.isLink = kTrue;
    dc.SoleBeamPintle.isLink = kTrue;
    dc.Jth.isLink = kTrue;
    // The horn kinds have no length of their own and are expected to give 0.
    const struct {
        DCLinkKind kind;
        Single length;
        Single value;
        bool linked;
    } cases[] = {
        {kLinkBlade1, 1.0f, 5.0e5f, false},  {kLinkBlade2, 1.2f, 4.0e5f, false}, {kLinkBlade3, 0.8f, 3.0e5f, true},
        {kLinkStock1, 0.6f, 2.0e4f, false},  {kLinkStock2, 2.0f, 1.5e4f, true},  {kLinkHornSpring, 0, 5.0e7f, false},
        {kLinkSoleBeam, 3.0f, 8.0e4f, false}, {kLinkSolePintle, 0.5f, 3.0e3f, false},
        {kLinkJ1h, 0, 4.0e5f, false},        {kLinkJth, 0, 6.0e5f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DCRowLength(dc, c.kind), c.length) << c.kind;
        EXPECT_EQ(DCRowValue(dc, c.kind), c.value) << c.kind;
        // The solepiece values stay typable whatever their link data.
        EXPECT_EQ(IsDCValueLinked(dc, c.kind), c.linked) << c.kind;
    }
}

TEST_F(DCDataEditsTest, ATypedValueForgetsItsSourceAndIsOneUndoStep)
{
    const TY_DCData before = Project.RudderData.DC;
    // Each case edits a copy of the earlier record, and the whole record is then compared, so a
    // change to any other field fails too. Typing 96000 for the first blade beam, for example,
    // clears section 2 but keeps the length of 1.0. For C1 and C2 the kind plays no part in what
    // is expected.
    const struct {
        DCInput input;
        Single value;
        std::function<void(TY_DCData&)> expected;
    } cases[] = {
        {{DCInput::Value, kLinkBlade1}, 96000, [](TY_DCData& dc) { dc.BBlad(1).Inertia = 96000; dc.BBlad(1).idSec = 0; }},
        {{DCInput::Value, kLinkStock1}, 1.0e6f,
         [](TY_DCData& dc) { dc.BStock(1).Inertia = 1.0e6f; dc.BStock(1).InertiaFromDiam = kFalse; }},
        // The link flag stays: the next refresh of the links drops it.
        {{DCInput::Value, kLinkSoleBeam}, 12, [](TY_DCData& dc) { dc.SoleBeam.Inertia = 12; dc.SoleBeam.idSec = 0; }},
        // The greatest spring a horn may have.
        {{DCInput::Value, kLinkHornSpring}, 1e13f,
         [](TY_DCData& dc) { dc.HornBeam.Value = 1e13f; dc.HornBeam.idSec = 0; }},
        {{DCInput::Value, kLinkJ2h}, 5, [](TY_DCData& dc) { dc.J2h.Value = 5; dc.J2h.idSec = 0; }},
        {{DCInput::Length, kLinkSoleBeam}, 2.4f, [](TY_DCData& dc) { dc.SoleBeam.Length = 2.4f; }},
        {{DCInput::Length, kLinkSolePintle}, 0.45f, [](TY_DCData& dc) { dc.SoleBeamPintle.Length = 0.45f; }},
        {{DCInput::C1, kLinkBlade1}, 4.55f, [](TY_DCData& dc) { dc.C1 = 4.55f; }},
        {{DCInput::C2, kLinkBlade1}, 5.4f, [](TY_DCData& dc) { dc.C2 = 5.4f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Record, label and flag are reset for each case; otherwise what one case left behind
        // could satisfy the checks of the next.
        Project.RudderData.DC = before;
        UndoLabel.clear();
        IsModified = kFalse;
        ASSERT_TRUE(StoreDCInput(c.input, c.value));
        TY_DCData expected = before;
        c.expected(expected);
        EXPECT_TRUE(Project.RudderData.DC == expected);
        EXPECT_EQ(UndoLabel, "Direct Calculation data changes");
        EXPECT_EQ(IsModified, kTrue);
        // The undo copy must hold the record as it was before the edit, source included.
        EXPECT_TRUE(UndoCopy.RudderData.DC == before);
    }
}

// Refused whole with the field's name and range, never brought within it:
// a spring of 1E40 typed reaches the store as the box's greatest number.
TEST_F(DCDataEditsTest, ValuesNoRudderCanHaveAreRefused)
{
    // NaN compares false with both bounds, so a test for "below" or "above" alone would let it
    // through.
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    const Single infinity = std::numeric_limits<Single>::infinity();
    const QString inertias = QStringLiteral(" of the direct calculation must be a number from 1 to 1 000 000 000 000 cm4.");
    const QString positions = QStringLiteral(" of the direct calculation must be a number from 0 to 1 000 m.");
    // A span must be above zero, whereas a position may be 0: the two ranges share only their
    // upper end.
    const QString spans = QStringLiteral(" of the direct calculation must be a number from 0.001 to 1 000 m.");
    const QString springs = QStringLiteral(" of the direct calculation must be a number from 1 to 10 000 000 000 000 N/m.");
    const struct {
        DCInput input;
        // Held as a double because singles near 1e12 lie 65536 apart: 1000000000001 would be
        // rounded back to the bound before reaching the store.
        double value;
        // The name is that of the row for the current rudder type: the second blade beam is J30
        // for type 2, but J20 for type 4.
        QString message;
    } cases[] = {
        {{DCInput::Value, kLinkBlade1}, -1, "J10" + inertias},
        // One past the bound, though its single is the bound itself.
        {{DCInput::Value, kLinkStock1}, 1000000000001.0, "J40" + inertias},
        {{DCInput::Value, kLinkHornSpring}, 10000000000001.0, "Spring" + springs},
        {{DCInput::Value, kLinkStock1}, 0, "J40" + inertias},
        {{DCInput::Value, kLinkBlade2}, 1.5e12f, "J30" + inertias},
        {{DCInput::Value, kLinkSoleBeam}, nan, "J50" + inertias},
        {{DCInput::Value, kLinkSolePintle}, infinity, "J20" + inertias},
        {{DCInput::Value, kLinkHornSpring}, 1e38f, "Spring" + springs},
        {{DCInput::Length, kLinkSoleBeam}, 1001, "L50" + spans},
        {{DCInput::Length, kLinkSolePintle}, -0.1f, "L20" + spans},
        // A span of no length, or one its box would show as 0.000.
        {{DCInput::Length, kLinkSoleBeam}, 0, "L50" + spans},
        {{DCInput::Length, kLinkSolePintle}, 0.0004, "L20" + spans},
        {{DCInput::C2, kLinkBlade1}, nan, "C2" + positions},
    };
    // One copy serves all cases, since a refusal must leave the project as it was.
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        // Emptied for each case, so that the count below proves exactly one message per refusal.
        ui.boxes.clear();
        EXPECT_FALSE(StoreDCInput(c.input, c.value)) << c.message.toStdString();
        ExpectUnchanged(before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
    }
}
