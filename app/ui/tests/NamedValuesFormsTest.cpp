// Every value the opening and the run check, on every fixture project, in
// the real window. A value its field's description refuses is named by the
// check, shown in the box the description gives (its form, its box, the row
// or section of its place; a box the project does not use otherwise appears
// for it, a code out of its list shows its number), and choosing or typing
// the value the fixture held there corrects it and changes nothing else.
// Each box is captioned as the description names the field and shows its
// decimals, and a value typed at the ends of its range, or just beyond them,
// is refused exactly when the description refuses it. The values the check
// names are judged in the data file, for every number of every fixture, by
// the every-number test (kernel/tests/EveryNumberTest.cpp).
#include "MainWindowFixture.h"

#include "core/BladeFields.h"
#include "core/CouplingFields.h"
#include "core/GeneralDataFields.h"
#include "core/HornFields.h"
#include "core/MaterialValueFields.h"
#include "forms/FM_DirectCalc_Particular.h"
#include "forms/FormTools.h"
#include "forms/InputForm.h"
#include "forms/MaterialTable.h"
#include "forms/PagedGrid.h"
#include "forms/UC_Material.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/BoundedValues.h"
#include "kernel/DCFields.h"
#include "kernel/DCModelRows.h"
#include "kernel/HornSectionList.h"
#include "kernel/RunInputChecks.h"
#include "kernel/tests/DriverTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

bool IsMaterialValue(const ValueField* field)
{
    for (const MaterialValueField& value : MaterialValueFields())
        if (field == &value.field)
            return true;
    return field == &fields::kMaterialType;
}

// A yes or no of a data file reads as -1 or 0: it holds no other value.
bool IsFlag(const ValueField& field)
{
    return field.kind == FieldKind::Code && field.range.low == kTrue && field.range.high == kFalse;
}

// The place numbers of a value, as the walk names it: found by the name it
// is given out of range.
std::pair<int, int> PlaceNumbers(const ValueField& field, const QString& name)
{
    for (int first = 0; first <= 200; ++first)
        for (int second = 0; second <= 30; ++second)
            if (FieldName(field, first, second) == name)
                return {first, second};
    return {0, 0};
}

// Whether the field is a value of the beam model that the project takes from
// a section or a diameter.
bool IsDerivedDCValue(const ValueField& field)
{
    const TY_DCData& dc = Project.RudderData.DC;
    for (const DCModelRow& row : DCModelRows(Project.RudderData.eRudderType))
        if (&field == &row.valueField)
            return IsDCValueDerived(dc, row.kind);
    return false;
}

// The project with the picks of another: which node, section, web, plate
// or bolt is the current one is where the form stands, not a value.
TY_Rudder WithPicksOf(TY_Rudder project, const TY_Rudder& other)
{
    TY_Blade& blade = project.RudderData.Blade;
    const TY_Blade& otherBlade = other.RudderData.Blade;
    blade.Contour.CurNode = otherBlade.Contour.CurNode;
    blade.CurStiffener = otherBlade.CurStiffener;
    blade.CurPlate = otherBlade.CurPlate;
    blade.CurSection = otherBlade.CurSection;
    for (int s = 1; s <= std::min(blade.Sections.UBound(), otherBlade.Sections.UBound()); ++s) {
        blade.Sections(s).CurNode = otherBlade.Sections(s).CurNode;
        blade.Sections(s).CurWeb = otherBlade.Sections(s).CurWeb;
    }
    TY_HornData& horn = project.RudderData.Horn;
    const TY_HornData& otherHorn = other.RudderData.Horn;
    horn.CurHornSection = otherHorn.CurHornSection;
    for (int s = 1; s <= std::min(horn.HornSectH.UBound(), otherHorn.HornSectH.UBound()); ++s) {
        horn.HornSectH(s).CurNode = otherHorn.HornSectH(s).CurNode;
        horn.HornSectH(s).CurWeb = otherHorn.HornSectH(s).CurWeb;
    }
    for (int s = 1; s <= std::min(horn.HornSectV.UBound(), otherHorn.HornSectV.UBound()); ++s) {
        horn.HornSectV(s).CurNode = otherHorn.HornSectV(s).CurNode;
        horn.HornSectV(s).CurWeb = otherHorn.HornSectV(s).CurWeb;
    }
    TY_Flange& flange = project.RudderData.Coupling.Flange;
    flange.CurFlangeNode = other.RudderData.Coupling.Flange.CurFlangeNode;
    flange.Bolts.CurBolt = other.RudderData.Coupling.Flange.Bolts.CurBolt;
    return project;
}

// The value of a beam model's row as another project holds it: a section or
// diameter chosen in the link wizard gives the row its value afresh.
void TakeServedValue(TY_DCData& dc, const TY_DCData& other, DCLinkKind kind)
{
    if (IsHornValueKind(kind))
        HornValueOf(dc, kind).Value = HornValueOf(other, kind).Value;
    else if (IsStockBeamKind(kind))
        StockBeamOf(dc, kind).Inertia = StockBeamOf(other, kind).Inertia;
    else
        BladeBeamOf(dc, kind).Inertia = BladeBeamOf(other, kind).Inertia;
}

class NamedValuesFormsTest : public MainWindowFixture, public ::testing::WithParamInterface<QString> {
protected:
    void OpenFixture(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1280, 900);
        Activate();
        boxes.clear();
    }

    // The fields the check reads in the project, each once, in the order
    // of the walk; a yes or no of a data file reads as -1 or 0, and holds
    // no other value. A value of the beam model taken from a section or a
    // diameter is corrected there, and derived again.
    static std::vector<const ValueField*> CheckedFields()
    {
        std::vector<const ValueField*> fields;
        for (const OutOfRangeValue& value : ValuesChecked(Project.ShipData, Project.RudderData))
            if (!IsFlag(*value.description) && !IsDerivedDCValue(*value.description)
                && std::find(fields.begin(), fields.end(), value.description) == fields.end())
                fields.push_back(value.description);
        return fields;
    }

    // The first value of the field the check reads in the project.
    static OutOfRangeValue CheckedValue(const ValueField& field)
    {
        for (const OutOfRangeValue& value : ValuesChecked(Project.ShipData, Project.RudderData))
            if (value.description == &field)
                return value;
        return {};
    }

    // The first value of the field the check names in the project.
    static std::optional<OutOfRangeValue> NamedValue(const ValueField& field)
    {
        for (const OutOfRangeValue& value : ValuesOutOfRange(Project.ShipData, Project.RudderData))
            if (value.description == &field)
                return value;
        return std::nullopt;
    }

    // Sets the value out of its field's range: below its range, or a code
    // above those its list offers. Returns the value set.
    static Single SetOutOfRange(const OutOfRangeValue& value)
    {
        const ValueField& field = *value.description;
        const Single below = Single(field.range.low - 2 * std::max(1.0, std::fabs(field.range.low)));
        if (IsMaterialValue(&field)) {
            auto* material = static_cast<CMat*>(const_cast<void*>(value.place));
            if (&field == &fields::kMaterialType) {
                material->SetStoredType(kMatAluExtruded + 7);
                return Single(kMatAluExtruded + 7);
            }
            std::array<Single, 4> values{material->Yield(), material->Young(), material->BWCoef(), material->Tensile()};
            for (const MaterialValueField& kind : MaterialValueFields())
                if (&kind.field == &field)
                    values[size_t(kind.value)] = below;
            material->SetStoredValues(values[0], values[1], values[2], values[3]);
            return below;
        }
        if (field.kind == FieldKind::Number) {
            *static_cast<Single*>(const_cast<void*>(value.place)) = below;
            return below;
        }
        const std::vector<Long> codes = FieldCodes(field, Project.ShipData);
        const Long above = (codes.empty() ? 0 : *std::max_element(codes.begin(), codes.end())) + 7;
        *static_cast<Long*>(const_cast<void*>(value.place)) = above;
        return Single(above);
    }

    // Makes the row or section of the value's place the current one, as a
    // pick would, then fills the form.
    void MakePlaceCurrent(const ValueField& field, int first, int second)
    {
        InputForm* form = window->GetInputForm(field.object);
        if (field.object == kBladeSectionObject) {
            MakeBladeSectionCurrent(Integer(*field.place && second != 0 ? second : first));
            if (&field == &fields::kBladeSectionWebHole)
                MakeSectionWebCurrent(Integer(first));
        } else if (field.object == kHornSectionObject && QByteArray(field.place).contains("section S")) {
            // A horn section is named by its place in the horn's section list.
            MakeHornSectionCurrent(Integer(second != 0 ? second : first));
        }
        form->RefreshControls();
    }

    // The widget that shows the value: the box, list or table cell the
    // description gives, on its page, its row in view.
    QWidget* ShownInput(const ValueField& field, std::pair<int, int> place)
    {
        const auto [first, second] = place;
        InputForm* form = window->GetInputForm(field.object);
        const QString box = QString::fromUtf8(field.box);
        // A page is built on its first show: every page is shown once.
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->isTabVisible(page))
                    tabs->setCurrentIndex(page);
        MakePlaceCurrent(field, first, second);
        QWidget* input = nullptr;
        if (IsMaterialValue(&field)) {
            input = form->findChild<MaterialTable*>("MaterialTable")->Row(first)->findChild<QWidget*>(box);
        } else {
            for (QWidget* candidate : form->findChildren<QWidget*>(box))
                if (!input || candidate->isVisibleTo(form))
                    input = candidate;
        }
        if (!input)
            return nullptr;
        ShowPageOf(input, form);
        if (&field == &fields::kReinforcements[0].type || &field == &fields::kReinforcements[0].thickness
            || &field == &fields::kReinforcements[1].type || &field == &fields::kReinforcements[1].thickness)
            SelectPlate(form, first);
        if (auto* grid = qobject_cast<PagedGrid*>(input)) {
            grid->ShowElement(Integer(first));
            for (int i = 1; i <= grid->NbRows(); ++i)
                if (grid->Row(i)->Ind() == first && grid->Row(i)->isVisible())
                    return field.cell == CT_CB ? static_cast<QWidget*>(grid->Row(i)->List())
                                               : static_cast<QWidget*>(grid->Row(i)->Cell(field.cell));
            return nullptr;
        }
        return input;
    }

    // Turns every tab widget around the input to the page that holds it.
    static void ShowPageOf(QWidget* input, QWidget* form)
    {
        for (QWidget* page = input; page && page != form; page = page->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget()
                                                                             : nullptr))
                for (int k = 0; k < tabs->count(); ++k)
                    if (tabs->widget(k)->isAncestorOf(input))
                        tabs->setCurrentIndex(k);
    }

    static void SelectPlate(QWidget* form, int plate)
    {
        auto* plates = form->findChild<QListWidget*>("LI_EPP");
        plates->clearSelection();
        plates->item(plate - 1)->setSelected(true);
    }

    // Chooses the item of the code in a list, as the user would.
    static void ChooseCode(QComboBox* list, const ValueField& field, Long code)
    {
        const std::vector<Long> codes = FieldCodes(field, Project.ShipData);
        const int index = int(std::find(codes.begin(), codes.end(), code) - codes.begin());
        // The wizard's sections and a material list have an item before
        // their first code.
        const int item = &field == &fields::kBladeSectionLocation                   ? FindItemData(list, code)
                         : IsMaterialValue(&field) || &field == &fields::kDCSection ? int(code)
                                                                                    : index;
        list->setCurrentIndex(item);
        emit list->activated(item);
    }

    // Checks that the input shows the named value open to correction, then
    // types or chooses the correction. Returns what went wrong.
    QString Correct(QWidget* input, const ValueField& field, const OutOfRangeValue& named, double correction)
    {
        if (!input || !input->isVisible() || !input->isEnabled())
            return named.field + QStringLiteral(": no box shows it open to correction");
        QString fault;
        if (auto* box = qobject_cast<Valuna*>(input)) {
            if (box->Text() != AsBoxWrites(box, named.shown))
                fault = named.field + QStringLiteral(": its box shows ") + box->Text();
            TypeInto(box, BoxText(field, correction));
        } else if (auto* list = qobject_cast<QComboBox*>(input)) {
            if (list->currentText() != QStringLiteral("%1 (not in the list)").arg(Long(named.value)))
                fault = named.field + QStringLiteral(": its list shows ") + list->currentText();
            ChooseCode(list, field, Long(correction));
        }
        return fault;
    }

    // The value as the box writes a value the project holds.
    static QString AsBoxWrites(const Valuna* box, double value)
    {
        Valuna writer;
        writer.SetPrecision(box->Precision());
        writer.SetGroupDigits(box->GroupDigits());
        writer.SetSingleValue(Single(value));
        return writer.Text();
    }

    // The link wizard's section and diameter, named for the value they
    // serve: corrected in the wizard of that value's row, then OK.
    static bool IsWizardField(const ValueField& field)
    {
        return &field == &fields::kDCSection || &field == &fields::kDCDiameter;
    }
    // The row of the beam model whose value the named section or diameter
    // serves.
    static std::optional<DCModelRow> ServedRow(const ValueField& field, const OutOfRangeValue& named)
    {
        for (const DCModelRow& row : DCModelRows(Project.RudderData.eRudderType))
            if (!row.valueName.isEmpty() && FieldName(field, row.valueName) == named.field)
                return row;
        return std::nullopt;
    }
    QString CorrectInWizard(const ValueField& field, const OutOfRangeValue& named, double correction)
    {
        const std::optional<DCModelRow> row = ServedRow(field, named);
        const QString valueName = row ? row->valueName : QString();
        auto* button = window->GetInputForm(kDirectCalculationObject)
                           ->findChild<QToolButton*>(QStringLiteral("BT_") + valueName.section(u' ', -1));
        if (valueName.isEmpty() || !button || !button->isVisible())
            return named.field + QStringLiteral(": no wizard shows it");
        QString fault;
        WhenShown<QDialog>(Watches(), QStringLiteral("FM_DirectCalc_Particular"), [&](QDialog* wizard) {
            fault = Correct(wizard->findChild<QWidget*>(QString::fromUtf8(field.box)), field, named, correction);
            wizard->findChild<QPushButton*>(QStringLiteral("BT_OK"))->click();
        });
        button->click();
        return fault;
    }

    // The ends of the field's range and the values just beyond them, as its
    // box writes them; a range without an upper end only at its lower.
    static std::vector<double> RangeProbes(const ValueField& field)
    {
        const double step = std::max(std::pow(10.0, -std::max(field.decimals, 0)), field.range.high * 1e-6);
        std::vector<double> probes{field.range.low, field.range.low - step};
        if (field.range.high < double(std::numeric_limits<float>::max()) / 2)
            probes.insert(probes.end(), {field.range.high, field.range.high + step});
        return probes;
    }

    // A value the field takes: the first of its list, or the middle of its
    // range.
    static double InRange(const ValueField& field)
    {
        if (field.kind == FieldKind::Code)
            return double(FieldCodes(field, Project.ShipData).front());
        return (field.range.low + field.range.high) / 2;
    }

    // The value's text as its box shows it.
    static QString BoxText(const ValueField& field, double value)
    {
        return QString::number(value, 'f', std::max(field.decimals, 0));
    }
};

}  // namespace

// A value named is shown in its box and corrected there, the project as the
// file held it again.
TEST_P(NamedValuesFormsTest, ANamedValueIsShownInItsBoxAndCorrectedThere)
{
    OpenFixture(GetParam());
    const TY_Rudder opened = Project;
    QStringList faults;
    for (const ValueField* field : CheckedFields()) {
        Project = opened;
        const OutOfRangeValue held = CheckedValue(*field);
        SetOutOfRange(held);
        const std::optional<OutOfRangeValue> named = NamedValue(*field);
        if (!named) {
            // A material's value its type neither offers nor the rules read.
            if (!IsMaterialValue(field))
                faults << FieldName(*field) + QStringLiteral(": set out of range, not named");
            continue;
        }
        const QString& name = named->field;
        SCOPED_TRACE(name.toStdString());
        // Corrected with the value the fixture held, or with one of its
        // range where the fixture held 0 for not given; in the box's unit.
        const double correction = FieldTakes(*field, held.value, Project.ShipData) ? held.value : InRange(*field);
        const double scale = named->value != 0 ? named->shown / named->value : 1;
        ChooseObject(int(field->object));
        if (IsWizardField(*field))
            faults << CorrectInWizard(*field, *named, correction);
        else
            faults << Correct(ShownInput(*field, PlaceNumbers(*field, name)), *field, *named, correction * scale);
        TY_Rudder unchanged = WithPicksOf(Project, opened);
        if (IsWizardField(*field))
            if (const std::optional<DCModelRow> served = ServedRow(*field, *named))
                TakeServedValue(unchanged.RudderData.DC, opened.RudderData.DC, served->kind);
        if (NamedValue(*field))
            faults << name + QStringLiteral(": still named once corrected");
        else if (!OutOfRangeFaults(Project).isEmpty())
            faults << name + QStringLiteral(": Compute refuses once corrected");
        else if (correction == held.value && scale == 1 && BoxText(*field, correction).toFloat() == Single(correction)
                 && !(unchanged == opened))
            faults << name + QStringLiteral(": its correction changed more than the value");
        boxes.clear();
    }
    faults.removeAll(QString());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

// Each number's box is captioned as its description names it, keeps its
// decimals, and takes a value typed at the ends of its range, or just beyond
// them, exactly when the description takes it.
TEST_P(NamedValuesFormsTest, ABoxTakesWhatItsDescriptionTakes)
{
    OpenFixture(GetParam());
    const TY_Rudder opened = Project;
    QStringList faults;
    for (const ValueField* field : CheckedFields()) {
        // An X typed beyond the inland range's takes the other range, as
        // its box tells.
        if (field->kind == FieldKind::Code || IsWizardField(*field) || field == &fields::kInlandX)
            continue;
        // The place of the value, as the check names it.
        Project = opened;
        const double heldValue = CheckedValue(*field).value;
        SetOutOfRange(CheckedValue(*field));
        const std::optional<OutOfRangeValue> named = NamedValue(*field);
        Project = opened;
        // A speed under the inland rules is typed in km/h.
        if (!named || named->shown != named->value)
            continue;
        const QString& name = named->field;
        const std::pair<int, int> place = PlaceNumbers(*field, name);
        ChooseObject(int(field->object));
        auto* box = qobject_cast<Valuna*>(ShownInput(*field, place));
        if (!box || !box->isVisible() || !box->isEnabled())
            continue;
        if (field->cell == 0 && !box->accessibleName().startsWith(QString::fromUtf8(field->caption).remove(u'&')))
            faults << name + QStringLiteral(": its box is captioned ") + box->accessibleName();
        if (box->Precision() != field->decimals)
            faults << name + QStringLiteral(": its box keeps %1 decimals").arg(box->Precision());
        for (const double probe : RangeProbes(*field)) {
            if (Single(probe) == Single(heldValue))
                continue;
            Project = opened;
            window->GetInputForm(field->object)->RefreshControls();
            box = qobject_cast<Valuna*>(ShownInput(*field, place));
            boxes.clear();
            TypeInto(box, BoxText(*field, probe));
            // Refused, the project is as it was.
            const bool refused = WithPicksOf(Project, opened) == opened;
            if (refused == FieldTakes(*field, probe, Project.ShipData))
                faults << name + (refused ? QStringLiteral(": refused ") : QStringLiteral(": took "))
                              + BoxText(*field, probe);
        }
    }
    boxes.clear();
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(EachFixture, NamedValuesFormsTest, ::testing::ValuesIn(FixtureFileNames().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.section('.', 0, 0).toStdString();
                         });
