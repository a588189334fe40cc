// The numeric input box as a user types into it and a host writes it: the
// character filter, formatting and bounds, the commit and its events, Escape,
// refusals of texts that are not numbers, pastes, and the keys it keeps.
#include "Valuna.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "numericinput_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A shown window with the box and a second field that takes the focus away;
// the box's events are recorded in order and refusals are collected.
class ValunaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    void SetUp() override
    {
        window = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(window.get());
        box = new Valuna;
        other = new QLineEdit;
        layout->addWidget(box);
        layout->addWidget(other);
        QObject::connect(box, &Valuna::Change, [this] { events << "Change"; });
        QObject::connect(box, &Valuna::Escape, [this] { events << "Escape"; });
        QObject::connect(box, &Valuna::EnterKey, [this] { events << "EnterKey"; });
        QObject::connect(box, &Valuna::KeyDown, [this](int, Qt::KeyboardModifiers) { events << "KeyDown"; });
        QObject::connect(box, &Valuna::KeyPress, [this](QChar c) { events << QStringLiteral("KeyPress ") + c; });
        Valuna::SetRefusalReporter([this](Valuna&, const QString& message) { refusals << message; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
    }

    void TearDown() override
    {
        Valuna::SetRefusalReporter({});
        window.reset();
    }

    void MakeNumeric(qint16 precision = 3, float minimum = -1e38f)
    {
        box->SetNumeric(true);
        box->SetPrecision(precision);
        box->SetMinSingle(minimum);
    }

    // Replaces the whole text by typing.
    void TypeOver(const QString& keys)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }

    int Count(const QString& event) const { return int(events.count(event)); }

    std::unique_ptr<QDialog> window;
    Valuna* box = nullptr;
    QLineEdit* other = nullptr;
    QStringList events;
    QStringList refusals;
};

TEST_F(ValunaTest, NewBoxHasTheDefaults)
{
    EXPECT_EQ(box->Precision(), 3);
    EXPECT_EQ(box->MaxSingle(), 1e38f);
    EXPECT_EQ(box->MinSingle(), -1e38f);
    EXPECT_TRUE(box->SelectOnFocus());
    EXPECT_FALSE(box->Numeric());
    EXPECT_EQ(box->Align(), 0);
    EXPECT_EQ(box->CaseStyle(), 0);
    EXPECT_FALSE(box->Locked());
    EXPECT_EQ(box->Text(), "");
    // The text is the box's default value, as for a line edit.
    EXPECT_EQ(box->metaObject()->userProperty().name(), QByteArray("Text"));
}

TEST_F(ValunaTest, TypedCharactersAreFiltered)
{
    struct Case {
        bool numeric;
        qint16 precision;
        float minimum;
        QString keys;
        QString shown;
    };
    const Case cases[] = {
        {true, 3, -1e38f, "1,5", "1.5"},
        // The point and the sign reach the text whatever the decimals shown
        // and the bounds: dropped, they made 0.5 read 5 and -2 read 2.
        {true, 0, -1e38f, "1.5", "1.5"},
        {true, 0, -1e38f, "1,5", "1.5"},
        {true, 3, 0, "-2", "-2"},
        {true, 3, -1, "-2e+3", "-2e+3"},
        {true, 3, -1e38f, "a 1x/", "1"},
        {false, 3, 0, "ab,-c", "ab,-c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        box->SetNumeric(c.numeric);
        box->SetPrecision(c.precision);
        box->SetMinSingle(c.minimum);
        TypeOver(QString());
        events.clear();
        QTest::keyClicks(box, c.keys);
        EXPECT_EQ(box->Text(), c.shown);
        // Only the characters that reach the text raise KeyPress.
        QStringList passed;
        for (QChar character : c.shown)
            passed << QStringLiteral("KeyPress ") + character;
        EXPECT_EQ(events.filter("KeyPress"), passed);
        EXPECT_EQ(Count("Change"), 0);
    }
}

// A value the host writes is shown as the data file keeps it, whatever the
// bounds: a value a file brought from outside its field's range is seen as
// it is, and can be corrected. The bounds once brought -3.81 to 0.000, and
// 0.5 showed as 0 in a box of whole numbers, while the warning named them.
TEST_F(ValunaTest, WrittenValuesAreShownAsTheFileKeepsThem)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        qint16 precision;
        float minimum;
        float maximum;
        float value;
        QString shown;
        qint16 precisionAfter;
    };
    const Case cases[] = {
        {3, 0, 100, 4.5f, "4.500", 3},
        {12, -1e38f, 1e38f, 5, "5.0000000000", 10},
        {0, -1e38f, 1e38f, 3, "3", 0},       // no decimal point at precision 0
        {3, 0, 1e38f, 0.1f, "0.100", 3},     // the single's own digits beyond the seventh are not the file's
        // Beyond the bounds, as it is.
        {3, -1e38f, 100, 250, "250.000", 3},
        {3, 0, 100, -3.81f, "-3.810", 3},
        {3, 0, 1e38f, -0.01f, "-0.010", 3},
        {0, 0, 1e38f, -1.28e8f, "-128000000", 0},
        {1, 5, 1, 3, "3.0", 1},
        {2, -1e38f, 1e38f, 12.346f, "12.35", 2},
        {0, 0, 1e38f, 2.5f, "2", 0},
        {-2, -1e38f, 1e38f, 7.25f, "7", -2},
        // Never 0 for a value that is not: the decimals its digits need.
        {0, 0, 1e38f, 0.5f, "0.5", 0},
        {3, 0, 1e38f, 0.0004f, "0.0004", 3},
        {3, 0, 1e38f, -0.0001f, "-0.0001", 3},
        // Seven significant digits, as a save writes them and an open reads
        // them back: the single typed as 123456789 is 123456792.
        {0, 0, 1e38f, 123456789.0f, "123456800", 0},
        {0, 0, 1e38f, 1e12f, "1000000000000", 0},
        {0, 0, 1e38f, 1e13f, "10000000000000", 0},
        {3, 0, 1e38f, 1234.56789f, "1234.568", 3},
        // From 1E+15 on, and below what ten decimals show, the file's form.
        {1, 0, 1e38f, 1e30f, "1E+30", 1},
        {3, 0, 1e38f, -1e30f, "-1E+30", 3},
        {0, 0, 1e38f, 1.5e15f, "1.5E+15", 0},
        {3, 0, 1e38f, 1.234567e-5f, "1.234567E-05", 3},
        // What is not a number shows the lower bound; an infinity its bound.
        {3, 0, 100, nan, "0.000", 3},
        {3, 0, 100, kInfinity, "100.000", 3},
        {3, -5, 100, -kInfinity, "-5.000", 3},
        {3, 0, 1e38f, -0.0f, "0.000", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        box->SetPrecision(c.precision);
        box->SetMinSingle(c.minimum);
        box->SetMaxSingle(c.maximum);
        box->SetSingleValue(c.value);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(box->Precision(), c.precisionAfter);
    }
    EXPECT_EQ(Count("Change"), 0);
}

TEST_F(ValunaTest, SingleValueReadsTheNumberTheTextBeginsWith)
{
    struct Case {
        QString text;
        float value;
    };
    const Case cases[] = {
        {"", 0}, {"12abc", 12}, {"1e3", 1000}, {"abc", 0}, {"1e", 1}, {" -2.5e-1x", -0.25f}, {".5", 0.5f},
        {"+7", 7}, {"-", 0}, {".", 0},
    };
    for (const Case& c : cases) {
        box->SetText(c.text);
        EXPECT_EQ(box->SingleValue(), c.value) << c.text.toStdString();
    }
    box->SetText("1e39");
    EXPECT_TRUE(std::isinf(box->SingleValue()));
}

// Grouped digits: written in groups of three, and a grouped text the user
// edits in place reads as one number ("96 000" is 96000, not 96).
TEST_F(ValunaTest, GroupedDigitsAreWrittenAndReadWhole)
{
    MakeNumeric(0, 0);
    box->SetGroupDigits(true);
    const struct {
        qint16 precision;
        float value;
        QString shown;
        float read;
    } cases[] = {
        {0, 0, "0", 0}, {0, 999, "999", 999}, {0, 1000, "1 000", 1000}, {0, 39760.78f, "39 761", 39761},
        {0, 1e6f, "1 000 000", 1e6f}, {2, 1234567.5f, "1 234 568.00", 1234568},
        {0, -1.28e8f, "-128 000 000", -1.28e8f}, {0, 123456789.0f, "123 456 800", 123456800},
    };
    for (const auto& c : cases) {
        box->SetPrecision(c.precision);
        box->SetSingleValue(c.value);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(box->SingleValue(), c.read) << c.shown.toStdString();
    }

    box->SetPrecision(0);
    box->SetSingleValue(95000);
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "6");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "96 000");
    EXPECT_EQ(box->SingleValue(), 96000);
    EXPECT_EQ(Count("Change"), 1);
    EXPECT_TRUE(refusals.isEmpty());

    // Typed without blanks, it is grouped on commit; the same number is no change.
    TypeOver("96000");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "96 000");
    EXPECT_EQ(Count("Change"), 1);

    // Without grouping, a blank left in the text is dropped at the next
    // edit, as a typed blank is: the number is read as it is then shown.
    box->SetGroupDigits(false);
    EXPECT_EQ(box->Text(), "96 000");
    box->setCursorPosition(1);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "9000");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->SingleValue(), 9000);
    EXPECT_TRUE(refusals.isEmpty());
}

TEST_F(ValunaTest, EnterAfterAnEditRaisesChangeThenEnterKeyThenKeyDown)
{
    MakeNumeric();
    box->SetSingleValue(1);
    TypeOver("2");
    events.clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(events, QStringList({"Change", "EnterKey", "KeyDown"}));
    EXPECT_EQ(box->Text(), "2.000");

    // Enter without an edit commits nothing.
    events.clear();
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(events, QStringList({"EnterKey", "KeyDown"}));

    // The same value typed again is no change.
    TypeOver("2.0");
    events.clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "2.000");
    EXPECT_EQ(Count("Change"), 0);
}

TEST_F(ValunaTest, LeavingTheBoxCommitsAndFormats)
{
    MakeNumeric();
    // The host's text was "2"; a key press alone makes it an edit.
    box->SetText("2");
    QTest::keyClick(box, Qt::Key_Right);
    other->setFocus();
    EXPECT_EQ(box->Text(), "2.000");
    EXPECT_EQ(Count("Change"), 1);

    box->setFocus();
    TypeOver("7");
    other->setFocus();
    EXPECT_EQ(box->Text(), "7.000");
    EXPECT_EQ(Count("Change"), 2);
}

TEST_F(ValunaTest, EscapeRestoresTheCommittedTextWithoutChange)
{
    MakeNumeric();
    box->SetSingleValue(4);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(Count("Escape"), 0);

    TypeOver("7");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->Text(), "4.000");
    EXPECT_EQ(Count("Escape"), 1);
    QTest::keyClick(box, Qt::Key_Return);
    other->setFocus();
    EXPECT_EQ(Count("Change"), 0);
}

TEST_F(ValunaTest, HostWritesNeverRaiseChange)
{
    MakeNumeric();
    box->SetSingleValue(3);
    box->SetText("8");
    box->SetMaxSingle(5);
    box->SetNumeric(true);
    EXPECT_EQ(Count("Change"), 0);

    // A value the host writes while handling Change raises nothing more and
    // is what Escape later brings back.
    QObject::connect(box, &Valuna::Change, [this] { box->SetSingleValue(1); });
    TypeOver("2");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Count("Change"), 1);
    EXPECT_EQ(box->Text(), "1.000");
    TypeOver("4");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->Text(), "1.000");
}

TEST_F(ValunaTest, EachRefusalKeepsTheCommittedText)
{
    MakeNumeric();
    box->setAccessibleName("Bearing height:");
    for (const QString typed : {".", "-", "1e", "1.2.3", "e5", "1-2"}) {
        SCOPED_TRACE(typed.toStdString());
        box->SetSingleValue(7.5f);
        refusals.clear();
        TypeOver(typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Text(), "7.500");
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_EQ(refusals[0], "Bearing height must be a number: \"" + typed + "\" is not one; it keeps 7.500.");
    }
    // Leaving the box refuses as Enter does.
    TypeOver("1.2.3");
    other->setFocus();
    EXPECT_EQ(box->Text(), "7.500");
    EXPECT_EQ(refusals.size(), 2);
    EXPECT_EQ(Count("Change"), 0);
}

TEST_F(ValunaTest, PastesAreEditsCheckedLikeTyping)
{
    MakeNumeric();
    box->SetSingleValue(7.5f);
    QApplication::clipboard()->setText("12abc");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "7.500");
    EXPECT_EQ(refusals.size(), 1);

    // A paste from the context menu is an edit too.
    QApplication::clipboard()->setText("12");
    box->selectAll();
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste"))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    other->setFocus();
    EXPECT_EQ(box->Text(), "12.000");
    EXPECT_EQ(Count("Change"), 1);
}

// A paste is read as typing is: "," is the decimal point and blanks are
// dropped, so "1,5" pasted stores 1.5 as typed. Pasting "1,5" was refused
// as not a number. A character that typing would drop stays, for the
// commit to refuse the text rather than read another number from it.
TEST_F(ValunaTest, APasteIsReadAsTypingIs)
{
    const struct {
        bool grouped;
        QString pasted;
        QString shown;
        bool refused;
    } cases[] = {
        {false, "1,5", "1.500", false},
        {false, " -2,25\t\r\n", "-2.250", false},
        {false, "1 234,5", "1234.500", false},
        {false, QStringLiteral(u"1\u00a0234"), "1234.000", false},
        {true, "1 234 567,5", "1 234 567.500", false},
        {false, QStringLiteral(u"\u22125"), "7.000", true},
        {false, "12 m", "7.000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        MakeNumeric();
        box->SetGroupDigits(c.grouped);
        box->SetSingleValue(7);
        refusals.clear();
        events.clear();
        QApplication::clipboard()->setText(c.pasted);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(refusals.size(), c.refused ? 1 : 0);
        EXPECT_EQ(Count("Change"), c.refused ? 0 : 1);
    }

    // Pasted into the text before the caret, the caret stays after it.
    box->SetGroupDigits(false);
    box->SetText("5");
    box->setCursorPosition(0);
    QApplication::clipboard()->setText("1,");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "1.5");
    EXPECT_EQ(box->cursorPosition(), 2);

    // A text box takes the paste as it is.
    box->SetNumeric(false);
    box->SetText(QString());
    QApplication::clipboard()->setText("a, b");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "a, b");
}

TEST_F(ValunaTest, EmptiedBoxCommitsEmpty)
{
    MakeNumeric();
    box->SetSingleValue(3);
    TypeOver("");
    events.clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(events, QStringList({"Change", "EnterKey", "KeyDown"}));
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(box->SingleValue(), 0);
    EXPECT_TRUE(refusals.isEmpty());
}

// A box whose field needs a number refuses an emptied text as it refuses
// one that is not a number: one message naming the field, the committed text
// shown again, no Change.
TEST_F(ValunaTest, ABoxThatRefusesEmptyTextsKeepsItsValue)
{
    MakeNumeric();
    box->SetRefusesEmpty(true);
    box->setAccessibleName("Stock diameter at Z1:");
    box->SetSingleValue(3);
    TypeOver("");
    events.clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(events, QStringList({"EnterKey", "KeyDown"}));
    EXPECT_EQ(box->Text(), "3.000");
    EXPECT_FALSE(box->IsEdited());
    EXPECT_EQ(refusals, QStringList{"Stock diameter at Z1 cannot be left empty: it keeps 3.000."});

    // Leaving the box commits as Enter does; a box without a name says so.
    box->setAccessibleName(QString());
    TypeOver("");
    other->setFocus();
    EXPECT_EQ(box->Text(), "3.000");
    EXPECT_EQ(refusals.last(), "The field cannot be left empty: it keeps 3.000.");
    EXPECT_EQ(Count("Change"), 0);

    // A box the host left empty may stay so; a number typed is taken.
    box->SetText(QString());
    box->setFocus();
    TypeOver("");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(refusals.size(), 2);
    TypeOver("4");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "4.000");
    EXPECT_EQ(Count("Change"), 1);
}

TEST_F(ValunaTest, ALoweredBoundLeavesTheNumberShownAndTheCommittedText)
{
    MakeNumeric();
    box->SetSingleValue(50);
    box->SetMaxSingle(10);
    EXPECT_EQ(box->Text(), "50.000");
    TypeOver("3");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->Text(), "50.000");
    // A typed value beyond the bound is left for the host to refuse.
    TypeOver("250");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->Text(), "250.000");
    EXPECT_EQ(Count("Change"), 1);
}

// A committed number is rounded to the decimals shown, and nothing more: a
// value beyond the bounds, or beyond what a single holds, reaches the host
// as typed, for the field's own check to refuse with the field's message.
TEST_F(ValunaTest, ACommittedNumberIsRoundedButNeverBounded)
{
    const struct {
        qint16 precision;
        float minimum;
        float maximum;
        bool grouped;
        QString typed;
        QString shown;
        float read;
    } cases[] = {
        {0, 0, 1e38f, true, "125663.7", "125 664", 125664},
        {0, 0, 1e38f, true, "0.1234567", "0", 0},
        {3, 0, 1e38f, false, "-5", "-5.000", -5},
        {3, 0, 100, false, "250", "250.000", 250},
        {1, 0, 1e38f, false, "1e39", "1e39", kInfinity},
        {1, 0, 1e38f, false, "-1e400", "-1e400", -kInfinity},
        {3, 0, 1e38f, false, "-0.0001", "0.000", 0},  // no sign on a zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        MakeNumeric(c.precision, c.minimum);
        box->SetMaxSingle(c.maximum);
        box->SetGroupDigits(c.grouped);
        box->SetSingleValue(7);
        events.clear();
        TypeOver(c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(box->SingleValue(), c.read);
        EXPECT_FALSE(std::signbit(box->SingleValue()) && box->SingleValue() == 0);
        EXPECT_EQ(Count("Change"), 1);
    }
    EXPECT_TRUE(refusals.isEmpty());
}

// The number typed reaches the host with every digit: 1E+12 + 1 read as a
// single is 1E+12, and a range tested on the single took it. The host that
// stores it writes the stored single back, as the data file keeps it.
TEST_F(ValunaTest, ACommittedNumberKeepsTheDigitsTyped)
{
    MakeNumeric(0, 0);
    box->SetGroupDigits(true);
    const struct {
        QString typed;
        QString shown;
        double read;
        QString stored;
    } cases[] = {
        {"1000000000001", "1 000 000 000 001", 1000000000001.0, "1 000 000 000 000"},
        {"10000000000001", "10 000 000 000 001", 10000000000001.0, "10 000 000 000 000"},
        {"123456789", "123 456 789", 123456789.0, "123 456 800"},
        {"123456789.6", "123 456 790", 123456790.0, "123 456 800"},
        {"1e15", "1e15", 1e15, "1E+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        box->SetSingleValue(7);
        TypeOver(c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(box->DoubleValue(), c.read);
        box->SetSingleValue(box->SingleValue());
        EXPECT_EQ(box->Text(), c.stored);
    }
    EXPECT_EQ(Count("Change"), 5);
}

// A box that keeps fractions (a count) leaves a fraction as typed, for the
// count's check to refuse; a whole number is written as the box shows it.
TEST_F(ValunaTest, ABoxThatKeepsFractionsLeavesThemAsTyped)
{
    MakeNumeric(0, 0);
    box->SetKeepsFractions(true);
    const struct {
        QString typed;
        QString shown;
    } cases[] = {{"2.5", "2.5"}, {"3,0", "3"}, {"1e39", "1e39"}, {"4", "4"}};
    for (const auto& c : cases) {
        box->SetSingleValue(8);
        TypeOver(c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Text(), c.shown) << c.typed.toStdString();
    }
    EXPECT_EQ(Count("Change"), 4);
    // The host's own writes are still rounded.
    box->SetSingleValue(2.5f);
    EXPECT_EQ(box->Text(), "2");
}

TEST_F(ValunaTest, EnterEscapeAndArrowsStayInTheBox)
{
    auto* button = new QPushButton("OK", window.get());
    button->setDefault(true);
    window->layout()->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    MakeNumeric();
    box->SetSingleValue(12);
    box->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                              Qt::Key_End, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(box, key);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(ValunaTest, CtrlZGoesToTheWindowsUndo)
{
    auto* undo = new QAction(window.get());
    undo->setShortcut(QKeySequence::Undo);
    window->addAction(undo);
    int undone = 0;
    QObject::connect(undo, &QAction::triggered, [&undone] { ++undone; });
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone, 1);
}

TEST_F(ValunaTest, CaseStyleLockAndAlignment)
{
    box->SetCaseStyle(2);
    QTest::keyClicks(box, "ab");
    EXPECT_EQ(box->Text(), "AB");
    box->SetCaseStyle(1);
    QTest::keyClicks(box, "C");
    EXPECT_EQ(box->Text(), "abc");

    box->SetLocked(true);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->Text(), "abc");
    box->SetSingleValue(2);
    EXPECT_EQ(box->Text(), "2.000");

    for (const auto& [align, expected] : {std::pair{qint16(1), Qt::AlignRight}, std::pair{qint16(2), Qt::AlignHCenter},
                                          std::pair{qint16(5), Qt::AlignLeft}}) {
        box->SetAlign(align);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, expected) << align;
    }
}

TEST_F(ValunaTest, TheClickThatBringsTheFocusSelectsTheText)
{
    box->SetText("123.000");
    other->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "123.000");
    // A click into the focused box places the caret.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_EQ(box->selectedText(), "");
}

}  // namespace
