/*
 * Holds the helpers the input forms share for lists, captions, focus, window placement, greyed
 * colours and numeric boxes. Forms build rows with NewFieldBox and AddFieldRow, which take
 * caption, unit, decimals and lower limit from a ValueField. Lists of codes work as a pair:
 * SelectCodeItem shows a stored code, adding a marked item if the list lacks it, and ChosenIndex
 * reports that item as no choice. Typing stays pending in a box until it is committed or reverted,
 * and the hooks set by InstallRefusalMessages turn a refusal into a message.
 */
#include "FormTools.h"

#include "Valuna.h"
#include "core/ColourContrast.h"
#include "core/DisplayNames.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageTexts.h"
#include "kernel/BoundedValues.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

// ---- Lists whose items carry a number

void AddItemData(QComboBox* list, const QString& text, Long number)
{
    list->addItem(text, QVariant(number));
}

int FindItemData(const QComboBox* list, Long number)
{
    // The isValid test matters for number 0: an item without data converts to 0 and would
    // otherwise match.
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).isValid() && list->itemData(i).toInt() == number)
            return i;
    return -1;
}

void SelectItemData(QComboBox* list, Long number)
{
    // A number that no item carries gives -1, which clears the selection.
    SetListIndex(list, FindItemData(list, number));
}

QVariant GetItemData(const QComboBox* list)
{
    if (list->currentIndex() < 0)
        return QVariant();
    return list->currentData();
}

void SetListIndex(QComboBox* list, int index)
{
    // With three items, -1 to 2 are taken as they are, while 3 or -2 clears the selection.
    list->setCurrentIndex(index >= -1 && index < list->count() ? index : -1);
}

void FillMaterialList(QComboBox* list, const TY_ShipData& ship)
{
    list->clear();
    // Material k becomes item k - 1, the order SelectMaterialItem relies on.
    for (Long k = 1; k <= ship.Materials.Count(); ++k)
        list->addItem(MaterialComboText(k, ship));
    // Qt selects the first item added to an empty list by itself, which would look like a chosen
    // material.
    list->setCurrentIndex(-1);
}

namespace {

const char* const kMaterialListMark = "zodozeMaterialList";

}  // namespace

QComboBox* NewMaterialList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    // The mark is how FillMaterialCombos tells material lists from other lists in a window.
    list->setProperty(kMaterialListMark, true);
    // Filled after the form is first shown, and again as materials change.
    FitListToItems(list);
    return list;
}

void FillMaterialCombos(QWidget* window, const TY_ShipData& ship)
{
    // Refilling drops each marked list's selection, so the caller has to select the stored
    // materials again.
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (list->property(kMaterialListMark).toBool())
            FillMaterialList(list, ship);
}

// ---- Inputs and focus

void EnableInput(QWidget* input, bool enable)
{
    // Emptying happens on disabling alone; enabling leaves the contents as they are, so a value
    // cleared here has to be filled in again by the form.
    if (!enable) {
        if (auto* box = qobject_cast<Valuna*>(input))
            box->SetText(QString());
        else if (auto* line = qobject_cast<QLineEdit*>(input))
            line->clear();
        else if (auto* list = qobject_cast<QComboBox*>(input))
            list->setCurrentIndex(-1);
    }
    input->setEnabled(enable);
}

bool CanTakeFocus(const QWidget* input)
{
    // isVisible is also false for an input inside a hidden frame or on a tab page that is not
    // showing, so those are passed over.
    if (!input->isEnabled() || !input->isVisible() || !(input->focusPolicy() & Qt::TabFocus))
        return false;
    const auto* line = qobject_cast<const QLineEdit*>(input);
    return !line || !line->isReadOnly();
}

void NextFocus(QWidget* form)
{
    QWidget* start = form->window()->focusWidget();
    // With the focus outside the form, the search begins at the form itself.
    if (!start || !form->isAncestorOf(start))
        start = form;
    // The focus chain is a ring through the whole window, so widgets outside the form are skipped
    // and the walk ends back at its start. If nothing else can take the focus, it stays where it
    // is.
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
        if (form->isAncestorOf(next) && CanTakeFocus(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ---- Windows

void CenterForm(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    // The screen's own origin is added so that the window stays on its monitor when that one does
    // not begin at 0.
    window->move(screen.x() + (screen.width() - size.width()) / 2,
                 screen.y() + (screen.height() - size.height()) / 2);
}

void CenterFormHigh(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    // Centres in the upper three quarters: on a screen 800 high, a window of 400 gets y = (600 -
    // 400) / 2 = 100, where CenterForm gives 200.
    window->move(screen.x() + (screen.width() - size.width()) / 2,
                 screen.y() + (screen.height() * 3 / 4 - size.height()) / 2);
}

// ---- Building forms

void Highlight(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Highlight));
    widget->setPalette(colours);
}

QLabel* NewFormTitle(const QString& text, QWidget* parent)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("Label11"));
    QPalette colours = title->palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(colours);
    title->setAutoFillBackground(true);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setContentsMargins(6, 3, 6, 3);
    return title;
}

// Removes the keyboard marks for screen readers: "Rudder &Shaft" becomes "Rudder Shaft" and "&&"
// becomes "&". A lone "&" at the very end is kept.
QString AccessibleCaption(const QString& caption)
{
    QString plain;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption.at(k) == QLatin1Char('&') && k + 1 < caption.size())
            ++k;
        plain += caption.at(k);
    }
    return plain.trimmed();
}

QLabel* AddInputRow(QGridLayout* grid, const QString& caption, QWidget* input, const QString& unit)
{
    // The captions take the room left, so the inputs of a form line up
    // at its right edge.
    grid->setColumnStretch(0, 1);
    const int row = grid->rowCount();
    // The label needs no parent here, as the grid hands its widgets to the form once it belongs to
    // one.
    QLabel* label = NewCaptionOf(input, caption, nullptr);
    grid->addWidget(label, row, 0);
    grid->addWidget(input, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit), row, 2);
    return label;
}

QLabel* NewCaptionOf(QWidget* input, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    // The buddy link lets the caption's "&" key focus the input, and SetCaption and SetListName
    // use it to find their partner.
    label->setBuddy(input);
    input->setAccessibleName(AccessibleCaption(caption));
    return label;
}

void SetListName(QComboBox* list, const QString& name)
{
    QLabel* caption = nullptr;
    // Looks among the direct children of the list's parent, so the list must have a parent. If no
    // caption points to the list, a hidden label is made and linked, which the next call then
    // finds and renames.
    for (QLabel* sibling : list->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (sibling->buddy() == list)
            caption = sibling;
    if (!caption) {
        caption = new QLabel(list->parentWidget());
        caption->hide();
        caption->setBuddy(list);
    }
    caption->setText(name);
    list->setAccessibleName(name);
}

void SetCaption(QLabel* caption, const QString& text)
{
    caption->setText(text);
    if (QWidget* input = caption->buddy())
        input->setAccessibleName(AccessibleCaption(text));
}

int TwipsToPixels(const QWidget* widget, Long twips)
{
    // A twip is 1/1440 inch, and adding 0.5 rounds to the nearest pixel for sizes from 0 up: 100
    // twips at 96 dpi are 6.67, giving 7.
    return int(double(twips) * widget->logicalDpiX() / 1440.0 + 0.5);
}

int WidthToShow(const QLineEdit* box, const QString& text)
{
    // Besides its text margins, a line edit keeps 2 px clear on each side
    // of its text and a pixel for the cursor.
    constexpr int kTextMargin = 2;
    constexpr int kCursor = 1;
    QStyleOptionFrame option;
    option.initFrom(box);
    // A box without a frame gets line width 0, so that the style is not told of a border that is
    // not drawn.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins textMargins = box->textMargins();
    const QMargins contents = box->contentsMargins();
    const int inner = box->fontMetrics().horizontalAdvance(text) + 2 * kTextMargin + kCursor + textMargins.left()
                      + textMargins.right() + contents.left() + contents.right();
    // The style adds its own frame to the inner size, so the result is the full widget width and
    // not just the room for text.
    return box->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box->fontMetrics().height()), box)
        .width();
}

namespace {

// Qt's policy of measuring a list's items at every change builds the list's
// popup at once, which costs more than the rest of the list. Until the list
// is first shown, Qt's default policy measures the items at that show
// anyway; so the list is watched for its first show, and the policy is set
// at the first change of its items after it.
class FitAfterFirstShow : public QObject {
public:
    // Being a child of the list, the watcher is deleted with it and list_ cannot outlive its
    // target.
    explicit FitAfterFirstShow(QComboBox* list) : QObject(list), list_(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The filter goes at the first show; left in place, later shows would connect the same
            // signals again.
            list_->removeEventFilter(this);
            const QAbstractItemModel* items = list_->model();
            const auto fit = [this] { list_->setSizeAdjustPolicy(QComboBox::AdjustToContents); };
            connect(items, &QAbstractItemModel::rowsInserted, this, fit);
            connect(items, &QAbstractItemModel::rowsRemoved, this, fit);
            connect(items, &QAbstractItemModel::dataChanged, this, fit);
            connect(items, &QAbstractItemModel::modelReset, this, fit);
        }
        // Returning false lets the list handle the event as usual.
        return false;
    }

private:
    QComboBox* list_;
};

}  // namespace

void FitListToItems(QComboBox* list)
{
    new FitAfterFirstShow(list);
}

// ---- Greyed values

namespace {

Long ColourValue(const QColor& colour)
{
    // Red sits in the lowest byte: the colour (0, 0, 128) gives 128 * 65536 = 8388608. ColourOf is
    // the inverse, and the two must change together.
    return Long(colour.red() + 256 * colour.green() + 65536 * colour.blue());
}

QColor ColourOf(Long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace

QColor ReadableGreyedText(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background)
{
    // The background role is also read from the disabled group, since the text is seen on a
    // disabled widget.
    return ReadableGreyedText(palette, text, palette.color(QPalette::Disabled, background));
}

QColor ReadableGreyedText(const QPalette& palette, QPalette::ColorRole text, const QColor& background)
{
    return ReadableText(palette.color(QPalette::Disabled, text), background);
}

QColor ReadableText(const QColor& colour, const QColor& background)
{
    return ColourOf(ReadableOn(ColourValue(colour), ColourValue(background), kReadableTextContrast));
}

QColor TextBackground(const QWidget* widget)
{
    const QWidget* box = widget;
    // Climbs to the nearest ancestor, or the widget itself, that is a group box, fills its own
    // background or is a window.
    while (box && !qobject_cast<const QGroupBox*>(box) && !box->autoFillBackground() && !box->isWindow())
        box = box->parentWidget();
    const auto* group = qobject_cast<const QGroupBox*>(box);
    if (!group)
        return widget->palette().color(QPalette::Window);
    // The group box's frame drawn on an image of the window's colour: a
    // point above the middle of its bottom edge lies inside it, below the
    // room the style keeps for the title.
    constexpr int kSide = 100;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(group->palette().color(QPalette::Window));
    QPainter painter(&image);
    QStyleOptionFrame frame;
    frame.initFrom(group);
    frame.rect = image.rect();
    frame.lineWidth = 1;
    group->style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, group);
    painter.end();
    // With a side of 100 this reads the point (50, 90).
    return image.pixelColor(kSide / 2, kSide - kSide / 10);
}

// ---- Fields

QString FieldCaption(const ValueField& field, const QString& after)
{
    return QString::fromUtf8(field.caption) + after;
}

QString FieldUnit(const ValueField& field)
{
    QString unit = QString::fromUtf8(field.range.unit);
    // An exact match is needed; other units pass through unchanged.
    if (unit == QStringLiteral("m2"))
        unit = QStringLiteral("m²");
    return unit;
}

Valuna* NewFieldBox(QWidget* parent, const ValueField& field, int first, int second)
{
    // The lower limit is raised to -1e38 at least, because a double below the float range, such as
    // minus infinity for an unbounded field, has to become a finite float.
    Valuna* box = NewNumericBox(parent, qint16(field.decimals), float(std::max(field.range.low, -1e38)));
    box->setObjectName(QString::fromUtf8(field.box));
    box->SetFieldName(FieldName(field, first, second));
    return box;
}

QLabel* AddFieldRow(QGridLayout* grid, const ValueField& field, QWidget* input, const QString& after)
{
    return AddInputRow(grid, FieldCaption(field, after), input, FieldUnit(field));
}

void SetRowVisible(QGridLayout* grid, QWidget* input, bool visible)
{
    int row = 0, column = 0, rows = 0, columns = 0;
    // The input must already lie in this grid, since its position is what names the row to switch.
    grid->getItemPosition(grid->indexOf(input), &row, &column, &rows, &columns);
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
            item->widget()->setVisible(visible);
}

bool IsNamed(const void* place)
{
    return IsNamedOutOfRange(Project, place);
}

// ---- Lists of codes

namespace {

// The role that marks the item of a code the list does not offer.
constexpr int kNotInListRole = Qt::UserRole + 1;

bool IsNotInListItem(const QComboBox* list, int index)
{
    // The index test covers an empty list, for which RemoveNotInListItem passes -1.
    return index >= 0 && list->itemData(index, kNotInListRole).toBool();
}

void RemoveNotInListItem(QComboBox* list)
{
    const int last = list->count() - 1;
    if (IsNotInListItem(list, last))
        list->removeItem(last);
}

}  // namespace

void SelectCodeItem(QComboBox* list, int index, Long code, bool noneAllowed)
{
    // The old marked item must go before the range check, or its index would count as an offered
    // code. It is looked for at the end of the list, where this function adds it.
    RemoveNotInListItem(list);
    if (index >= 0 && index < list->count()) {
        list->setCurrentIndex(index);
        return;
    }
    if (noneAllowed && code == 0) {
        list->setCurrentIndex(-1);
        return;
    }
    // An unknown code is shown and not replaced: code 7 appears as "7 (not in the list)", and the
    // stored value stays untouched.
    list->addItem(QStringLiteral("%1 (not in the list)").arg(code));
    list->setItemData(list->count() - 1, true, kNotInListRole);
    list->setCurrentIndex(list->count() - 1);
}

void SelectFieldCode(QComboBox* list, const ValueField& field, Long code)
{
    // The list's items must stand in the order of FieldCodes, because a code is selected by its
    // position: with codes 1, 2 and 5, code 5 selects item 2. ChosenFieldCode reads the same order
    // backwards.
    const std::vector<Long> codes = FieldCodes(field, Project.ShipData);
    const auto found = std::find(codes.begin(), codes.end(), code);
    SelectCodeItem(list, found == codes.end() ? -1 : int(found - codes.begin()), code, field.zeroNotGiven);
}

std::optional<Long> ChosenFieldCode(const QComboBox* list, const ValueField& field)
{
    const std::vector<Long> codes = FieldCodes(field, Project.ShipData);
    const int index = ChosenIndex(list);
    // Covers both no choice and a list longer than the codes now offered.
    if (index < 0 || index >= int(codes.size()))
        return std::nullopt;
    return codes[size_t(index)];
}

void SelectMaterialItem(QComboBox* list, Long material)
{
    // In a table of five, material 3 selects item 2, 0 leaves the list blank, and 7 gets a marked
    // item.
    const bool inTable = material >= 1 && material <= Project.ShipData.Materials.Count();
    SelectCodeItem(list, inTable ? int(material) - 1 : -1, material, true);
}

int ChosenIndex(const QComboBox* list)
{
    const int index = list->currentIndex();
    return IsNotInListItem(list, index) ? -1 : index;
}

// ---- Numeric boxes

Valuna* NewNumericBox(QWidget* parent, qint16 precision, float minimum)
{
    auto* box = new Valuna(parent);
    box->SetAlign(1);
    box->SetNumeric(true);
    box->SetPrecision(precision);
    box->SetMinSingle(minimum);
    // An emptied box is refused, with the field's name: a field's value is
    // never replaced by 0 unasked.
    box->SetRefusesEmpty(true);
    // Wide enough for a level or size in metres with its decimals; every box
    // of the forms has the same width, so they line up.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000.0000")) + 16);
    QPalette colours = box->palette();
    // Depends on the palette's current disabled colours, so it is worked out after the box exists;
    // the text of an enabled box keeps its colour.
    colours.setColor(QPalette::Disabled, QPalette::Text, ReadableGreyedText(colours, QPalette::Text, QPalette::Base));
    box->setPalette(colours);
    return box;
}

void ShowValueOrBlank(Valuna* box, Single value)
{
    // A real 0 is shown as a number; the blank is kept for kNoValue.
    if (value == kNoValue)
        box->SetText(QString());
    else
        box->SetSingleValue(value);
}

Single TypedValue(const Valuna* box)
{
    bool isNumber = false;
    // toFloat reads the C format, so "1.5" is a number while "1,5" and an empty text are not.
    // Those give NaN, which keeps them apart from a typed 0; test it with isnan, as NaN equals
    // nothing.
    const float value = box->Text().trimmed().toFloat(&isNumber);
    return isNumber ? value : std::numeric_limits<Single>::quiet_NaN();
}

bool TakeTyping(const Valuna* box, Single& value)
{
    // Without pending typing, value is left as the caller set it.
    if (!box->IsEdited())
        return false;
    value = TypedValue(box);
    return true;
}

void CommitPendingInput(QWidget* window)
{
    for (Valuna* box : window->findChildren<Valuna*>())
        if (box->IsEdited())
            box->Commit();
}

void DiscardPendingInput(QWidget* window)
{
    // The counterpart of CommitPendingInput: the typing is dropped and the boxes are put back.
    for (Valuna* box : window->findChildren<Valuna*>())
        if (box->IsEdited())
            box->Revert();
}

QString RoundingNote(const Valuna& box)
{
    // Only a number rounded to 0 reads as another slip than the one made;
    // any other keeps its size, and the message's range says what is wrong.
    if (box.RoundedFrom().isEmpty() || box.SingleValue() != 0)
        return QString();
    // A negative precision is treated as whole numbers.
    const int decimals = std::max<int>(box.Precision(), 0);
    const QString kept = decimals == 0   ? MessageText(Message::kWholeNumbers)
                         : decimals == 1 ? MessageText(Message::kOneDecimal)
                                         : MessageText(Message::kDecimals).arg(decimals);
    // The texts are, in order, the decimals kept, what was typed and what the box made of it.
    return MessageText(Message::kTypingRounded).arg(kept, box.RoundedFrom(), box.Text());
}

void InstallRefusalMessages()
{
    Valuna::SetRefusalReporter([](Valuna&, const QString& message) { WarningBox(message); });
    // A value refused while its box delivers it says what the box made of
    // the typing: 0.0004 refused as 0 reads as a mistake otherwise.
    SetTypingNote([] {
        // Committing gives null when no box is delivering a value, as with a refusal from
        // elsewhere, and the note is then empty.
        const Valuna* box = Valuna::Committing();
        return box ? RoundingNote(*box) : QString();
    });
}
