// A row of the material table: the values a type enables, what a type
// change keeps, the no-value mark, the decimals shown, and the typing the
// cells refuse.
#include "forms/UC_Material.h"

#include "Valuna.h"

#include "FormsTestApplication.h"
#include "core/tests/TextPrinting.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class UC_MaterialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }

    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (int k = 0; k < 4; ++k)
            enabled.push_back(row->Cell(k)->isEnabled());
        return enabled;
    }

    std::unique_ptr<UC_Material> row = std::make_unique<UC_Material>();
};

TEST_F(UC_MaterialTest, TheTypeEnablesTheValuesItUses)
{
    EXPECT_EQ(row->TypeList()->currentText(), "");
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false}));
    const struct {
        const char* type;
        std::vector<bool> enabled;  // yield, Young, butt weld, tensile
    } cases[] = {{"1 - Steel", {true, false, false, true}},
                 {"2 - Stainless steel", {true, true, false, true}},
                 {"3 - Aluminium rolled", {true, true, true, true}},
                 {"4 - Aluminium extruded", {true, true, true, true}},
                 {"", {false, false, false, false}}};
    QSignalSpy clicks(row.get(), &UC_Material::Click);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        row->TypeList()->setCurrentIndex(row->TypeList()->findText(QString::fromLatin1(c.type)));
        EXPECT_EQ(Enabled(), c.enabled);
    }
    EXPECT_EQ(clicks.count(), 5);
    EXPECT_EQ(row->Mat(), 0);
}

TEST_F(UC_MaterialTest, ATypeChangeKeepsTheValuesShown)
{
    row->SetMat(3);
    row->SetYield(100);
    row->SetYoung(70000);
    row->SetBWCoef(0.9f);
    row->SetTensile(235);
    row->SetMat(0);
    EXPECT_EQ(row->Cell(0)->Text(), "100.0");
    EXPECT_EQ(row->Cell(1)->Text(), "70000.0");
    EXPECT_EQ(row->Cell(2)->Text(), "0.900");
    EXPECT_EQ(row->Cell(3)->Text(), "235.0");
    EXPECT_EQ(row->BWCoef(), 0.9f);

    // The no-value mark empties a cell, which reads 0.
    row->SetYoung(kNoValue);
    EXPECT_EQ(row->Cell(1)->Text(), "");
    EXPECT_EQ(row->Young(), 0);
}

TEST_F(UC_MaterialTest, TypingInACell)
{
    row->SetMat(1);
    row->SetYield(235);
    row->show();
    QSignalSpy changes(row.get(), &UC_Material::Change);
    Valuna* yield = row->Cell(0);
    yield->setFocus();
    yield->selectAll();
    // A minus sign reaches the cell as typed, for the material's edit to
    // refuse: dropped, -1e3 once read 1000.
    QTest::keyClicks(yield, "-1e3");
    QTest::keyClick(yield, Qt::Key_Return);
    EXPECT_EQ(yield->Text(), "-1000.0");
    EXPECT_EQ(row->Yield(), -1000);
    yield->selectAll();
    QTest::keyClicks(yield, "1e3");
    QTest::keyClick(yield, Qt::Key_Return);
    EXPECT_EQ(yield->Text(), "1000.0");
    EXPECT_EQ(row->Yield(), 1000);
    EXPECT_EQ(changes.count(), 2);
}

}  // namespace
