#include "Valuna.h"

#include "KeptNumber.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A box shows no more decimals than a number is written with in fixed point.
constexpr qint16 kMaxPrecision = kMostFixedDecimals;

// Where the number at the start of the text lies: blanks skipped, an
// optional sign, digits with at most one ".", and an exponent only when
// digits follow its "e". Empty when the text does not begin with a number.
struct NumberSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    bool IsEmpty() const { return end == start; }
};

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

qsizetype SkipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

NumberSpan LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    NumberSpan span{i, i};
    if (i < text.size() && IsSign(text[i]))
        ++i;
    const qsizetype intStart = i;
    i = SkipDigits(text, i);
    qsizetype digits = i - intStart;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype fracStart = ++i;
        i = SkipDigits(text, i);
        digits += i - fracStart;
    }
    if (digits == 0)
        return span;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && IsSign(text[j]))
            ++j;
        const qsizetype expEnd = SkipDigits(text, j);
        if (expEnd > j)
            i = expEnd;
    }
    span.end = i;
    return span;
}

// True when the whole text, blanks around it aside, is one number.
bool IsNumberText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const NumberSpan span = LeadingNumber(trimmed);
    return !span.IsEmpty() && span.start == 0 && span.end == trimmed.size();
}

float ToSingle(double value)
{
    // Beyond the single range the value is an infinity, which the bounds
    // then catch.
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return float(value);
}

// Whether a fixed-point text reads 0 ("0", "0.000").
bool ShowsZero(const QString& fixed)
{
    return std::all_of(fixed.begin(), fixed.end(),
                       [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
}

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

void ShowRefusalBox(Valuna& box, const QString& message)
{
    QMessageBox::warning(box.window(), QApplication::applicationDisplayName(), message);
}

QPointer<Valuna>& CommittingBox()
{
    static QPointer<Valuna> box;
    return box;
}

Valuna::RefusalReporter& Reporter()
{
    static Valuna::RefusalReporter reporter = ShowRefusalBox;
    return reporter;
}

}  // namespace

Valuna::Valuna(QWidget* parent) : QLineEdit(parent)
{
    // Every change the user makes to the text, by typing, pasting (keys or
    // menu), cutting or dropping, is an edit to be committed.
    connect(this, &QLineEdit::textEdited, this, [this] { TypedByUser(); });
}

void Valuna::SetRefusalReporter(RefusalReporter reporter)
{
    Reporter() = reporter ? std::move(reporter) : RefusalReporter(ShowRefusalBox);
}

// ---- Properties

void Valuna::SetAlign(qint16 align)
{
    align_ = align;
    const Qt::Alignment horizontal = align == 1 ? Qt::AlignRight : align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void Valuna::SetNumeric(bool numeric)
{
    numeric_ = numeric;
    edited_ = false;
    Reformat();
}

void Valuna::SetPrecision(qint16 precision)
{
    precision_ = precision;
    Reformat();
}

void Valuna::SetMaxSingle(float value)
{
    maxSingle_ = value;
    Reformat();
}

void Valuna::SetMinSingle(float value)
{
    minSingle_ = value;
    Reformat();
}

void Valuna::SetGroupDigits(bool group)
{
    groupDigits_ = group;
    Reformat();
}

void Valuna::SetCaseStyle(qint16 style)
{
    caseStyle_ = style;
}

// ---- Value and text

QString Valuna::NumberText(const QString& text) const
{
    if (!groupDigits_)
        return text;
    QString number = text;
    number.remove(QLatin1Char(' '));
    return number;
}

double Valuna::DoubleValue() const
{
    const QString shown = NumberText(text());
    const NumberSpan span = LeadingNumber(shown);
    if (span.IsEmpty())
        return 0;
    return QStringView(shown).sliced(span.start, span.end - span.start).toString().toDouble();
}

float Valuna::SingleValue() const
{
    return ToSingle(DoubleValue());
}

void Valuna::SetSingleValue(float value)
{
    if (!std::isfinite(value))
        value = value > 0 ? maxSingle_ : minSingle_;
    ShowNumber(value);
}

void Valuna::ShowNumber(float value)
{
    if (precision_ > kMaxPrecision)
        precision_ = kMaxPrecision;
    const KeptNumber kept = KeptNumberOf(value);
    int decimals = std::max<int>(precision_, 0);
    // A number is never shown as 0 when it is not: 0.5 in a box of whole
    // numbers shows "0.5", the value a warning names.
    if (kept.value != 0 && ShowsZero(FixedPointText(kept.value, decimals)))
        decimals = kept.decimals;
    if (UsesExponentForm(kept.value, decimals))
        SetText(kept.exponentForm);
    else
        ShowFixed(kept.value, decimals);
}

void Valuna::ShowFixed(double value, int decimals)
{
    const QString fixed = FixedPointText(value, decimals);
    SetText(groupDigits_ ? GroupedText(fixed) : fixed);
}

void Valuna::SetText(const QString& text)
{
    if (text == QLineEdit::text())
        return;
    setText(text);
    committed_ = QLineEdit::text();
    edited_ = false;
}

void Valuna::Reformat()
{
    if (!numeric_ || text().isEmpty() || !IsNumberText(NumberText(text())))
        return;
    const QString kept = committed_;
    SetSingleValue(SingleValue());
    committed_ = kept;
}

void Valuna::RoundTyped()
{
    if (!numeric_ || text().isEmpty() || !IsNumberText(NumberText(text())))
        return;
    const double value = DoubleValue();
    if (!(std::fabs(value) < kLargestFixed) || (keepsFractions_ && value != std::trunc(value)))
        return;
    const QString kept = committed_;
    ShowFixed(value, std::clamp<int>(precision_, 0, kMaxPrecision));
    committed_ = kept;
}

void Valuna::Commit()
{
    if (!edited_)
        return;
    edited_ = false;
    const QString typed = text();
    const QString kept = committed_.isEmpty() ? QStringLiteral("its empty value") : committed_;
    if (numeric_ && !typed.isEmpty() && !IsNumberText(NumberText(typed))) {
        Refuse(QStringLiteral("%1 must be a number: \"%2\" is not one; it keeps %3.").arg(FieldName(), typed, kept));
        return;
    }
    if (numeric_ && refusesEmpty_ && typed.isEmpty() && !committed_.isEmpty()) {
        Refuse(QStringLiteral("%1 cannot be left empty: it keeps %2.").arg(FieldName(), kept));
        return;
    }
    RoundTyped();
    const QString current = text();
    const bool rounded =
        numeric_ && !typed.isEmpty() && NumberText(typed).toDouble() != NumberText(current).toDouble();
    roundedFrom_ = rounded ? typed.trimmed() : QString();
    // The committed text is taken before Change goes out, so that a value
    // the host writes from its handler becomes the committed text.
    const bool changed = current != committed_;
    committed_ = current;
    if (!changed)
        return;
    const QPointer<Valuna> outer = CommittingBox();
    CommittingBox() = this;
    emit Change();
    CommittingBox() = outer;
}

Valuna* Valuna::Committing()
{
    return CommittingBox();
}

void Valuna::Revert()
{
    edited_ = false;
    SetText(committed_);
    edited_ = false;
}

void Valuna::Refuse(const QString& message)
{
    Revert();
    Reporter()(*this, message);
}

QString Valuna::FieldName() const
{
    if (!fieldName_.isEmpty())
        return fieldName_;
    QString name = accessibleName().trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name.isEmpty() ? QStringLiteral("The field") : name;
}

void Valuna::TypedByUser()
{
    edited_ = true;
    const QString shown = text();
    const QString read = AsTyped(shown);
    if (read == shown)
        return;
    const int cursor = int(AsTyped(shown.left(cursorPosition())).size());
    setText(read);
    setCursorPosition(cursor);
}

QString Valuna::AsTyped(const QString& text) const
{
    QString typed;
    typed.reserve(text.size());
    for (QChar character : text) {
        if (numeric_ && character == QLatin1Char(','))
            typed += QLatin1Char('.');
        else if (!numeric_ || !character.isSpace() || (groupDigits_ && character == QLatin1Char(' ')))
            typed += character;
    }
    if (caseStyle_ == 1)
        return typed.toLower();
    return caseStyle_ == 2 ? typed.toUpper() : typed;
}

QChar Valuna::Filtered(QChar character) const
{
    if (character == QLatin1Char('\r'))
        return QChar();
    if (!numeric_)
        return character;
    if (character.unicode() < 32 || character.unicode() == 127 || IsDigit(character))
        return character;
    if (character == QLatin1Char(','))
        character = QLatin1Char('.');
    // The point and the sign always reach the text, whatever the decimals
    // shown and the bounds: dropped, they would turn 0.5 into 5 and -5 into
    // 5, and the commit would take that other number without a word.
    if (character == QLatin1Char('.') || character == QLatin1Char('-'))
        return character;
    if (character == QLatin1Char('E') || character == QLatin1Char('e') || character == QLatin1Char('+'))
        return character;
    return QChar();
}

// ---- Keys

bool Valuna::event(QEvent* event)
{
    // The window's own undo takes Ctrl+Z: it drops pending typing and undoes
    // the last change to the data.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void Valuna::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    event->accept();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Commit();
        emit EnterKey();
        emit KeyDown(key, modifiers);
        return;
    }
    if (key == Qt::Key_Escape) {
        if (edited_) {
            Revert();
            emit Escape();
        }
        emit KeyDown(key, modifiers);
        return;
    }
    edited_ = true;
    emit KeyDown(key, modifiers);

    const QString typed = event->text();
    const bool command = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    if (command || typed.isEmpty() || typed.front().unicode() < 32 || typed.front().unicode() == 127) {
        // Backspace, the clipboard shortcuts and keys without a character
        // go to the line edit as they are.
        if (!typed.isEmpty())
            emit KeyPress(typed.front());
        QLineEdit::keyPressEvent(event);
    } else {
        QString passed;
        for (QChar character : typed) {
            const QChar kept = Filtered(character);
            if (kept.isNull())
                continue;
            emit KeyPress(kept);
            passed += kept;
        }
        if (passed.isEmpty())
            return;
        QKeyEvent filtered(event->type(), key, modifiers, passed, event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&filtered);
    }
    if (IsNavigationKey(key))
        event->accept();
}

void Valuna::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit KeyUp(event->key(), event->modifiers());
    if (IsNavigationKey(event->key()))
        event->accept();
}

// ---- Focus and mouse

void Valuna::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The click that brings the focus selects the text when the button
    // comes up; a click into the focused box places the caret.
    clicked_ = event->reason() == Qt::MouseFocusReason;
    if (selectOnFocus_)
        selectAll();
}

void Valuna::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu or a menu opened over the box leaves the typing
    // pending: a paste from it is still to come.
    if (event->reason() != Qt::PopupFocusReason)
        Commit();
}

void Valuna::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Valuna::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    emit MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void Valuna::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        if (selectOnFocus_ && clicked_)
            selectAll();
        clicked_ = false;
    }
    const QPoint at = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
    if (rect().contains(at))
        emit Click();
}

void Valuna::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}
