// Valuna: the numeric input box of the program's forms.
//
// A line edit that filters the characters typed into a number ("," becomes
// ".", whatever the desktop's locale), keeps a committed text and commits on
// Enter or when it loses the focus, raising Change only when the committed
// text differs from the one before. Escape puts the committed text back. The
// host writes numbers through SetSingleValue and texts through SetText;
// neither ever raises Change.
//
// A number the host writes is shown as the data file keeps it, never brought
// within MinSingle and MaxSingle: a value a file brought from outside its
// field's range is seen as it is, and can be corrected. A text pasted or
// dropped into the box is read as its characters would be typed.
//
// A number the user commits is rounded to Precision decimals but never
// brought within the bounds: a value beyond them, or beyond what a single
// holds, reaches the host as typed (DoubleValue keeps every digit typed), so
// that the field's own check refuses it with the field's message rather
// than the box storing another number.
//
// A committed text that is not a number is refused: the box shows its
// committed text again, raises no Change and tells the user why through the
// refusal reporter. So is an emptied text, in a box that refuses empty texts
// (RefusesEmpty). Arrows, Home, End, Enter and Escape stay in the box, so
// no dialog button or window shortcut takes them; Ctrl+Z and Ctrl+Y go to
// the window's own undo when it has one.
#pragma once

#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>

#define VALUNA_EXPORT __attribute__((visibility("default")))

class VALUNA_EXPORT Valuna : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(qint16 Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool Numeric READ Numeric WRITE SetNumeric)
    Q_PROPERTY(float SingleValue READ SingleValue WRITE SetSingleValue)
    Q_PROPERTY(qint16 Precision READ Precision WRITE SetPrecision)
    Q_PROPERTY(float MaxSingle READ MaxSingle WRITE SetMaxSingle)
    Q_PROPERTY(float MinSingle READ MinSingle WRITE SetMinSingle)
    Q_PROPERTY(bool SelectOnFocus READ SelectOnFocus WRITE SetSelectOnFocus)
    Q_PROPERTY(qint16 CaseStyle READ CaseStyle WRITE SetCaseStyle)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(bool GroupDigits READ GroupDigits WRITE SetGroupDigits)
    Q_PROPERTY(bool RefusesEmpty READ RefusesEmpty WRITE SetRefusesEmpty)
    Q_PROPERTY(bool KeepsFractions READ KeepsFractions WRITE SetKeepsFractions)
    // The box's value as text; also its default value.
    Q_PROPERTY(QString Text READ Text WRITE SetText USER true)

public:
    explicit Valuna(QWidget* parent = nullptr);

    // 0 left, 1 right, 2 centred; any other value is left.
    qint16 Align() const { return align_; }
    void SetAlign(qint16 align);
    // A numeric box filters what is typed and formats its number on commit.
    bool Numeric() const { return numeric_; }
    void SetNumeric(bool numeric);
    // Decimals written by SetSingleValue (cut to 10 when a value is written).
    qint16 Precision() const { return precision_; }
    void SetPrecision(qint16 precision);
    // What SetSingleValue shows for an infinity (MaxSingle, or MinSingle for
    // a negative one) and for a value that is not a number (MinSingle).
    float MaxSingle() const { return maxSingle_; }
    void SetMaxSingle(float value);
    float MinSingle() const { return minSingle_; }
    void SetMinSingle(float value);
    // The whole text is selected when the box gets the focus.
    bool SelectOnFocus() const { return selectOnFocus_; }
    void SetSelectOnFocus(bool select) { selectOnFocus_ = select; }
    // 0 as typed, 1 lower case, 2 upper case.
    qint16 CaseStyle() const { return caseStyle_; }
    void SetCaseStyle(qint16 style);
    // A locked box is read-only for the user; the host still writes it.
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }
    // The digits before the decimal point are written in groups of three,
    // a blank between groups ("1 000 000"), and the blanks are read as part
    // of the number, so a grouped text the user edits reads whole.
    bool GroupDigits() const { return groupDigits_; }
    void SetGroupDigits(bool group);
    // A numeric box that refuses empty texts does not commit a text the user
    // emptied: it shows its committed text again, as for a text that is not
    // a number, unless that text was empty too. Off by default: an emptied
    // box commits its empty text, which reads as 0.
    bool RefusesEmpty() const { return refusesEmpty_; }
    void SetRefusesEmpty(bool refuse) { refusesEmpty_ = refuse; }
    // A box that keeps fractions does not round a committed number that is
    // not whole: a count shows whole numbers, and a fraction typed into it
    // reaches the host as typed, for the count's check to refuse. Off by
    // default.
    bool KeepsFractions() const { return keepsFractions_; }
    void SetKeepsFractions(bool keep) { keepsFractions_ = keep; }

    // The number the text begins with ("." as the decimal point, an optional
    // exponent; blanks left out when digits are grouped): 0 for an empty text
    // or one that does not begin with a number, 12 for "12abc". Never brought
    // within the bounds.
    float SingleValue() const;
    // The same number with every digit of the text: a range a host tests on
    // it holds for the number typed, not for the nearest single.
    double DoubleValue() const;
    // Shows the value as the data file keeps it, seven significant digits,
    // in fixed point with Precision decimals; a value those decimals would
    // show as 0 with the decimals its digits need (0.5 in a box of whole
    // numbers shows "0.5"); from 1E+15 on, or where more than 10 decimals
    // would be needed, in the file's exponent form ("1E+30"). So 123456789
    // stored as a single (123456792) shows "123456800", the number a save
    // writes and an open reads back.
    void SetSingleValue(float value);
    QString Text() const { return text(); }
    // Shows the text as the committed text; pending typing is dropped.
    void SetText(const QString& text);

    // Commits pending typing now, as Enter would, without EnterKey: the
    // program calls it before a command that reads the project.
    void Commit();
    // Drops pending typing: the committed text comes back, no event.
    void Revert();
    // True while the box holds typing that is not committed yet.
    bool IsEdited() const { return edited_; }

    // The name the box's messages give its field: "The bearing height at
    // Z1". Without one, its accessible name without the colon of its
    // caption, or "The field".
    QString FieldName() const;
    void SetFieldName(const QString& name) { fieldName_ = name; }

    // The number the user last committed as typed, when the box rounded it
    // to its decimals ("0.0004" shown as "0.000"); empty when it was taken
    // as typed.
    QString RoundedFrom() const { return roundedFrom_; }
    // The box whose commit is being delivered, while its Change is under
    // way: what the host refuses there was typed into it. None otherwise.
    static Valuna* Committing();

    // Tells the user that a committed text was refused. The default shows a
    // warning box over the box's window; a program installs its own so that
    // its message boxes look alike. Passing an empty function restores the
    // default.
    using RefusalReporter = std::function<void(Valuna& box, const QString& message)>;
    static void SetRefusalReporter(RefusalReporter reporter);

signals:
    // A committed user edit changed the text.
    void Change();
    // Escape put the committed text back.
    void Escape();
    // Enter was pressed (after the commit and its Change).
    void EnterKey();
    // Every key down, after the box's own handling of it.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A typed character that passed the filter, as it reaches the text.
    void KeyPress(QChar character);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Writes the number of a numeric box again as SetSingleValue does,
    // keeping the committed text as it was.
    void Reformat();
    // The same for a number the user commits: only rounded to Precision
    // decimals, with the digits typed, and left as typed where rounding would
    // change what the host is to check (from 1E+15 on, or a fraction in a
    // box that keeps fractions).
    void RoundTyped();
    // Shows the value as SetSingleValue does, as the committed text.
    void ShowNumber(float value);
    // Shows the value in fixed point with the decimals given, grouped when
    // the box groups digits, as the committed text.
    void ShowFixed(double value, int decimals);
    // A text the user changed, read as its characters would be typed: in a
    // numeric box "," becomes "." and blanks are dropped (a box that groups
    // digits keeps the blanks between groups); any other character stays,
    // for the commit to refuse a text that is not a number rather than read
    // another number from what is left of it. Cased as CaseStyle says.
    QString AsTyped(const QString& text) const;
    // What a typed character becomes: itself, "." for ",", or nothing.
    QChar Filtered(QChar character) const;
    void TypedByUser();
    // Puts the committed text back and tells the user why.
    void Refuse(const QString& message);
    // The text as a number is read from it: without the group blanks.
    QString NumberText(const QString& text) const;

    bool edited_ = false;
    bool clicked_ = false;  // the click that brought the focus is under way
    QString committed_;
    qint16 align_ = 0;
    bool numeric_ = false;
    qint16 precision_ = 3;
    float maxSingle_ = 1e38f;
    float minSingle_ = -1e38f;
    bool selectOnFocus_ = true;
    qint16 caseStyle_ = 0;
    bool groupDigits_ = false;
    bool refusesEmpty_ = false;
    bool keepsFractions_ = false;
    QString fieldName_;
    QString roundedFrom_;
};
