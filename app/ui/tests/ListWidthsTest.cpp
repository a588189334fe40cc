// Lists and cells as a user reads them: on every form of four projects,
// each list is wide enough for its longest item and each numeric box for
// the value it shows, measured with the widget's own font; every list
// carries its label as its accessible name; a count shows as a whole
// number.
#include "MainWindowFixture.h"

#include "forms/FM_BoltWizard.h"
#include "forms/InputForm.h"

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>

namespace {

class ListWidthsTest : public MainWindowFixture {
protected:
    // Every page of every form of the project, shown in turn.
    void ForEveryPage(const std::function<void(QWidget* form, const std::string& where)>& check)
    {
        for (int object = 1; object <= 9; ++object) {
            if (!Action(qPrintable(QStringLiteral("SS_Objects_%1").arg(object - 1)))->isEnabled())
                continue;
            ChooseObject(object);
            // Forms are told apart by their class, which the meta-object
            // does not know.
            InputForm* form = nullptr;
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (auto* candidate = dynamic_cast<InputForm*>(widget); candidate && candidate->isVisible())
                    form = candidate;
            ASSERT_NE(form, nullptr) << object;
            const std::string where = "object " + std::to_string(object);
            check(form, where);
            ForEachTabPage(form, [&](const std::string& page) { check(form, where + page); });
        }
    }

    // Each list is named by its label: the caption beside it (a list may
    // name itself more fully, "Material of the massive part" for the
    // caption "Material"), or for a list in a table row the column's
    // caption and the row. Assistive technology on this desktop reads a
    // list's label through the caption it is related to.
    void ExpectListsNamedByTheirLabels(const std::string& where) const
    {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!list->isVisible())
                continue;
            const std::string what = where + ", " + list->objectName().toStdString();
            const QString label = AccessibleLabel(list).remove(QLatin1Char('&')).trimmed();
            EXPECT_FALSE(label.isEmpty()) << what;
            EXPECT_TRUE(list->accessibleName().startsWith(label))
                << what << ": " << list->accessibleName().toStdString() << " for " << label.toStdString();
        }
    }
};

// The room a list gives the text of its current item.
int TextRoom(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, list);
    // The label is drawn a pixel in from each side of the field.
    return field.width() - 2;
}

// The room a line edit gives its text.
int TextRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // Two pixels clear each side of the text, one for the cursor.
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

// The items of the list too long for it.
QStringList ItemsCut(const QComboBox* list)
{
    QStringList cut;
    for (int i = 0; i < list->count(); ++i)
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > TextRoom(list))
            cut << list->itemText(i);
    return cut;
}

void ExpectListsAndCellsWideEnough(QWidget* form, const std::string& where)
{
    for (QComboBox* list : form->findChildren<QComboBox*>()) {
        if (!OnScreen(list))
            continue;
        EXPECT_EQ(ItemsCut(list), QStringList()) << where << ", " << list->objectName().toStdString();
    }
    for (Valuna* box : form->findChildren<Valuna*>()) {
        if (!OnScreen(box))
            continue;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), TextRoom(box))
            << where << ", " << box->objectName().toStdString() << " showing " << box->text().toStdString();
    }
}

}  // namespace

TEST_F(ListWidthsTest, EveryListAndCellIsWideEnoughForWhatItShows)
{
    for (const char* fixture : {"semispade_cargo_120m.rud", "spade_container_200m.rud", "yacht_spade_42m.rud",
                                "coaster_3bearing_ice.rud"}) {
        SCOPED_TRACE(fixture);
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ForEveryPage(ExpectListsAndCellsWideEnough);
    }
}

TEST_F(ListWidthsTest, ARowNumberOfThreeDigitsFits)
{
    ASSERT_FALSE(Start('"' + CopyFixture("semispade_cargo_120m.rud") + '"'));
    ChooseObject(3);
    auto* number = Control<QLabel>("LB_Index");
    number->setText("999");
    EXPECT_GE(number->width(), number->minimumSizeHint().width());
}

TEST_F(ListWidthsTest, EveryListCarriesItsLabelAsItsAccessibleName)
{
    for (const char* fixture : {"semispade_cargo_120m.rud", "spade_container_200m.rud"}) {
        SCOPED_TRACE(fixture);
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ForEveryPage([this](QWidget*, const std::string& where) { ExpectListsNamedByTheirLabels(where); });
    }
}

TEST_F(ListWidthsTest, TheBoltWizardShowsTheCountAsAWholeNumber)
{
    ASSERT_FALSE(Start('"' + CopyFixture("semispade_cargo_120m.rud") + '"'));
    ASSERT_EQ(Project.RudderData.Coupling.Flange.Bolts.BoltsNb, 8);
    FM_BoltWizard wizard(window.get());
    EXPECT_EQ(wizard.BoltCountBox()->Text(), "8");
}
