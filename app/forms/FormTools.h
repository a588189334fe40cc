// Tools the input forms and dialogs share: lists whose items carry a number,
// enabling and focusing inputs, placing a window on the screen, showing a
// stored value in a numeric box, and typing not yet committed.
//
// List indexes count from 0; -1 is no item.
#pragma once

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "core/ValueField.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QVariant>

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class Valuna;

// ---- Lists whose items carry a number

// Appends the text as an item carrying the number.
void AddItemData(QComboBox* list, const QString& text, Long number);
// The first item carrying the number; -1 when none does.
int FindItemData(const QComboBox* list, Long number);
// Selects the first item carrying the number; no item when none does.
void SelectItemData(QComboBox* list, Long number);
// The number of the selected item; an invalid value when none is selected.
QVariant GetItemData(const QComboBox* list);
// Selects the index when -1 <= index < the item count, otherwise no item.
void SetListIndex(QComboBox* list, int index);

// Fills the list with the project's materials in collection order (item
// k - 1 is material k), each as MaterialComboText shows it; no item is
// selected afterwards.
void FillMaterialList(QComboBox* list, const TY_ShipData& ship);
// A list of the project's materials, as every form makes its material lists:
// FillMaterialCombos finds it and refills it when the table changes.
QComboBox* NewMaterialList(QWidget* parent);
// Refills every material list of the window's forms that exist (a form made
// later fills its own when it is first shown). The lists lose their
// selection: each form selects again in its own refresh, where a material
// number that names no material of the table shows no choice.
void FillMaterialCombos(QWidget* window, const TY_ShipData& ship);

// ---- Inputs and focus

// Enables the input; disabling also empties it (a box's text, a list's
// selection), so a disabled input never shows a value that does not apply.
void EnableInput(QWidget* input, bool enable = true);
// True when the input is enabled, visible, takes the focus by Tab and is
// not read-only.
bool CanTakeFocus(const QWidget* input);
// Gives the focus to the next input of the form, in tab order, that can
// take it; after the last one the search goes on from the first. Without
// such an input the focus stays where it is.
void NextFocus(QWidget* form);

// ---- Windows

// Centres the window on its screen.
void CenterForm(QWidget* window);
// Centres the window across its screen and in the upper three quarters of
// its height.
void CenterFormHigh(QWidget* window);

// ---- Building forms

// The title bar across the top of an input form, white on blue.
QLabel* NewFormTitle(const QString& text, QWidget* parent);

// Writes a frame title or a caption in the highlight colour.
void Highlight(QWidget* widget);
// Adds a row to a label-input-unit grid: the caption (the input's buddy and
// its accessible name), the input and the unit. Returns the caption, for
// forms that change it.
QLabel* AddInputRow(QGridLayout* grid, const QString& caption, QWidget* input, const QString& unit = QString());
// The unit beside a length in metres.
inline const QString kMetres = QStringLiteral("m");
// A caption for an input placed apart from it (a list with long entries
// under its caption): the input's buddy, and its accessible name.
QLabel* NewCaptionOf(QWidget* input, const QString& caption, QWidget* parent);
// A caption as assistive technology reads it: without the access-key mark
// ("&Ship Name" reads "Ship Name", "&&" reads "&") and outer blanks.
QString AccessibleCaption(const QString& caption);
// Names a list that has no caption of its own on the screen (a list in a
// table row, the error list): its accessible name, and a caption kept
// hidden that assistive technology reads as the list's label, as it reads
// the caption of every other list.
void SetListName(QComboBox* list, const QString& name);
// Changes a caption and the accessible name of the input it labels.
void SetCaption(QLabel* caption, const QString& text);
// A length given in twips (1/1440 inch), in the widget's pixels.
int TwipsToPixels(const QWidget* widget, Long twips);
// The width a line edit needs to show the text whole, with its frame and
// margins, at its font.
int WidthToShow(const QLineEdit* box, const QString& text);
// Makes the list always as wide as its longest item needs at its font, as
// items come and go.
void FitListToItems(QComboBox* list);

// ---- Fields (core/ValueField.h)

// The field's caption as its form shows it: the description's, with what
// the form puts after it (a colon, a footnote mark).
QString FieldCaption(const ValueField& field, const QString& after = QString());
// The unit the form writes beside the field's box: its range's, with "m2"
// written "m²".
QString FieldUnit(const ValueField& field);
// A numeric box for the field: its object name and decimals, and the field's
// name (with its place's numbers) in the box's own messages.
Valuna* NewFieldBox(QWidget* parent, const ValueField& field, int first = 0, int second = 0);
// Adds the field's row to a caption-input-unit grid (AddInputRow), the
// caption and the unit from the field.
QLabel* AddFieldRow(QGridLayout* grid, const ValueField& field, QWidget* input, const QString& after = QString());
// Shows or hides a row of a caption-input-unit grid with its input.
void SetRowVisible(QGridLayout* grid, QWidget* input, bool visible);
// Whether the value the project holds at the place (a field of its record)
// is one the opening and the run name: its box is then shown, and open to
// correction, even where the project does not use it otherwise.
bool IsNamed(const void* place);

// ---- Lists of codes

// Selects the list's item at `index`, the item of the code shown. A code
// the list does not offer (index -1) shows as an item of its own, "9 (not
// in the list)", until it is corrected; but none is selected for a code of
// 0 where the field takes 0 as none.
void SelectCodeItem(QComboBox* list, int index, Long code, bool noneAllowed);
// Selects the code in a list that offers the field's codes in their order
// (FieldCodes), as SelectCodeItem does.
void SelectFieldCode(QComboBox* list, const ValueField& field, Long code);
// The code of the item chosen in such a list; nothing for none or for the
// item of a code it does not offer.
std::optional<Long> ChosenFieldCode(const QComboBox* list, const ValueField& field);
// Selects the material the number names in a list of the project's
// materials; a number the table lacks shows as the item of a code the list
// does not offer, 0 as none.
void SelectMaterialItem(QComboBox* list, Long material);
// The index of the item chosen in the list, -1 for none or for the item of a
// code it does not offer, which stores nothing.
int ChosenIndex(const QComboBox* list);

// ---- Greyed and red values

// The greyed colour of the palette's text role, darkened just enough to be
// read on its background role: a value shown greyed (derived, or taken
// from elsewhere) is still read.
QColor ReadableGreyedText(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background);
// The same on a background drawn in the colour given.
QColor ReadableGreyedText(const QPalette& palette, QPalette::ColorRole text, const QColor& background);
// The colour the widget's text is drawn on when the widget fills no
// background of its own: the inside of the group box it stands in, which
// the style may shade apart from the window, or else the window's colour.
QColor TextBackground(const QWidget* widget);
// The colour (a red that calls out a value, say) darkened just enough to be
// read on the background given.
QColor ReadableText(const QColor& colour, const QColor& background);

// ---- Numeric boxes

// A numeric box as the forms use it: right-aligned, with the decimals and
// the lower bound given; a text the user empties is refused with a message
// naming the field, which keeps its value. Greyed, it shows its value in a
// grey that can be read.
Valuna* NewNumericBox(QWidget* parent, qint16 precision = 3, float minimum = -1e38f);
// Shows the value, or an empty box for the no-value mark.
void ShowValueOrBlank(Valuna* box, Single value);
// The number the box holds, typing not yet committed included: NaN for an
// empty text or one that is not a number, which an edit then refuses.
Single TypedValue(const Valuna* box);
// Puts the typing not yet committed in the box into value (as
// TypedValue reads it); false, and value untouched, when there is none.
bool TakeTyping(const Valuna* box, Single& value);

// Commits the typing not yet committed in the window's numeric boxes (each
// box refuses a text that is not a number). The main window calls it before
// a command that reads or replaces the project: save, run, print, a switch
// of object, a pick on a drawing, New, Open and closing.
void CommitPendingInput(QWidget* window);
// Drops the typing not yet committed in the window's numeric boxes (Undo).
void DiscardPendingInput(QWidget* window);
// What the box's last commit made of the typing, as a refusal tells it, for
// a number rounded to 0: "The field keeps 3 decimals: 0.0004 was rounded to
// 0.000."; empty when the number was taken as typed or kept its size.
QString RoundingNote(const Valuna& box);
// Boxes tell the user of a refused text in the program's message box, and a
// value refused as its box delivers it tells what the box rounded.
void InstallRefusalMessages();
