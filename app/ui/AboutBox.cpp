/*
 * Builds the dialog in its constructor from child widgets that Qt's parent ownership deletes with
 * the window. The title is a pair of overlaid labels placed by hand, while the rest sits in nested
 * box layouts with the logo on the left. The texts are read during construction, so an open dialog
 * does not follow a later change of the project. A line edit has no double-click signal, so the
 * dialog installs itself as event filter on the address box and keeps that pointer for eventFilter
 * to compare against.
 */
#include "AboutBox.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Messages.h"
#include "core/Globals.h"
#include "reports/ProgramLogo.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// The title in dark red above its grey shadow, one pixel lower.
QWidget* ShadowedTitle(const QString& text, QWidget* parent)
{
    // The holder gets no layout, because a layout would set the two labels side by side instead of
    // one over the other.
    auto* holder = new QWidget(parent);
    QFont font(QStringLiteral("Arial"), 18);
    font.setBold(true);
    font.setItalic(true);
    auto makeLabel = [&](const char* name, const QColor& colour) {
        auto* label = new QLabel(text, holder);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        return label;
    };
    QLabel* shadow = makeLabel("LB_Title_0", QApplication::palette().color(QPalette::Dark));
    QLabel* title = makeLabel("LB_Title_1", QColor(0xB0, 0x00, 0x2D));
    const QSize size = title->sizeHint();
    // With no layout to report a size, the holder states its own minimum. A title of 200 by 30
    // gives 202 by 32, and the shadow, one pixel lower, reaches down to 31.
    holder->setMinimumSize(size + QSize(2, 2));
    title->setGeometry(0, 0, size.width(), size.height());
    shadow->setGeometry(0, 1, size.width(), size.height());
    title->raise();
    return holder;
}

}  // namespace

FM_AboutRud::FM_AboutRud(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FM_AboutRud"));
    setWindowTitle(QStringLiteral("About Helvora"));

    auto* outer = new QHBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("IM_Zarn"));
    logo->setPixmap(LogoPixmap(121));
    outer->addWidget(logo, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout;
    outer->addLayout(layout, 1);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("PIC_Icon"));
    // Without a parent the icon of the application is shown instead.
    const QIcon windowIcon = parent ? parent->windowIcon() : QApplication::windowIcon();
    icon->setPixmap(windowIcon.pixmap(32, 32));
    top->addWidget(icon);
    top->addWidget(ShadowedTitle(ApplicationTitle() + QStringLiteral(" v") + VersionText(), this), 1);
    layout->addLayout(top);

    QString edition = RuleSetLabel(Project.ShipData.RuleSet, 1);
    // The label breaks its text at line feeds, so each carriage return is turned into one.
    edition.replace(kCarriageReturn, QChar(10));
    auto* ruleEdition = new QLabel(edition, this);
    ruleEdition->setObjectName(QStringLiteral("LB_RuleEdition"));
    ruleEdition->setAlignment(Qt::AlignCenter);
    layout->addWidget(ruleEdition);

    // WordSize is fixed when the program is built: a 32-bit build says 32 on a 64-bit system too.
    auto* wordSize = new QLabel(QStringLiteral("%1-bit edition").arg(QSysInfo::WordSize), this);
    wordSize->setObjectName(QStringLiteral("Label2"));
    wordSize->setAlignment(Qt::AlignCenter);
    layout->addWidget(wordSize);

    auto* contact = new QHBoxLayout;
    auto* contactLabel = new QLabel(QStringLiteral("Contact:"), this);
    contactLabel->setObjectName(QStringLiteral("Label1"));
    contact->addWidget(contactLabel);
    auto* address = new QLineEdit(QString::fromLatin1(kSupportAddress), this);
    address->setObjectName(QStringLiteral("Text2"));
    address->setReadOnly(true);
    address->setFrame(false);
    QFont addressFont = address->font();
    addressFont.setPointSize(12);
    addressFont.setUnderline(true);
    address->setFont(addressFont);
    // The whole address shows, however narrow the layout would make it.
    address->setMinimumWidth(QFontMetrics(addressFont).horizontalAdvance(address->text()) + 16);
    address->setToolTip(QStringLiteral("Double click to send e-mail"));
    address->installEventFilter(this);
    addressBox_ = address;
    contact->addWidget(address, 1);
    layout->addLayout(contact);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("BT_Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

bool FM_AboutRud::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == addressBox_ && event->type() == QEvent::MouseButtonDblClick) {
        SendMail(QStringLiteral("Request for assistance"), QString::fromLatin1(kSupportAddress), QString());
        // Returning true keeps the double click from the line edit, which would select a word of
        // the address. Single clicks still pass through, so the address can be marked and copied.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
