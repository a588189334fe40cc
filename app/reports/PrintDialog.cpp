/*
 * Builds the print dialog and moves values between its controls, the caller's print settings and
 * the current printer shared by the reports. The constructor creates the controls and then fills
 * them; the caller adds the report items afterwards. Ok and Preview both read the controls through
 * ReadChoice, which writes the settings only once the numbers and the page width have passed. Ok
 * then checks the margins and, for a PDF file, its path, working on the values just stored. Cancel
 * closes without reading the controls.
 */
#include "PrintDialog.h"

#include "Dll_Printer.h"
#include "NumberFormat.h"
#include "PageWidth.h"
#include "PrinterChoice.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/ValueBounds.h"
#include "core/MessageTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {


// A number box and what it accepts.
struct NumberRange {
    const char* name;  // as its label reads
    // Both ends belong to the range: ReadNumber accepts a left margin of exactly 0 or 10.
    double low;
    double high;
};

// The index is that of margins_: 0 left, 1 bottom, 2 foot. The labels, FillControls and
// GetControls count in the same order, so a change here must be made there too.
constexpr NumberRange kMarginRange[3] = {{"Left (cm)", 0, 10}, {"Bottom (cm)", 0, 10}, {"Foot (cm)", 0, 10}};
constexpr NumberRange kStartPageRange = {"Start page", 0, 32000};
constexpr NumberRange kFontSizeRange = {"Font size", kSmallestFontSize, kLargestFontSize};

// The box's number, or none (with a message naming the box and the focus in
// it) when the box holds no number in range.
std::optional<double> ReadNumber(QLineEdit* box, const NumberRange& range)
{
    bool isNumber = false;
    // The C locale reads "2.5" as two and a half whatever the language of the system. An empty box
    // leaves isNumber false and ends in the message.
    const double value = QLocale::c().toDouble(box->text().trimmed(), &isNumber);
    if (isNumber && value >= range.low && value <= range.high)
        return value;
    WarningBox(OutOfRangeMessage(QStringLiteral("\"%1\"").arg(QString::fromLatin1(range.name)),
                                 ValueRange{range.low, range.high, ""}));
    box->setFocus();
    box->selectAll();
    return std::nullopt;
}

// The buddy link lets the access key in the label's text move the focus to the control: Alt+L of
// "&Left (cm) :" leads to the left margin box.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QLineEdit* NumberBox(const char* name, const char* accessibleName)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    // Limits the width on screen to about nine digits, not the length of the text that can be
    // typed.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    return box;
}

QComboBox* FontList(const char* name)
{
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    // An editable list can show and keep a font that is named in the settings but not installed
    // here, because FillControls sets the text and not an index.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::InsertAlphabetically);
    list->addItems(QFontDatabase::families());
    return list;
}

// The sketch beside the margins: the foot of a page with its last body
// line above the bottom margin and the footer line above the foot margin.
QPixmap MarginSketch(const QPalette& palette)
{
    QPixmap sketch(96, 88);
    sketch.fill(palette.color(QPalette::Button));
    QPainter painter(&sketch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette.color(QPalette::Dark));
    painter.setBrush(palette.color(QPalette::Base));
    // The top edge at -1 falls outside the pixmap, so that the sheet looks cut off and only its
    // foot shows. The lower edge lies at -1 + 80 = 79.
    painter.drawRect(QRectF(8, -1, 60, 80));
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 2));
    for (int y : {12, 20, 28, 36})
        painter.drawLine(14, y, 62, y);
    painter.drawLine(30, 66, 50, 66);
    painter.setPen(QPen(palette.color(QPalette::ButtonText), 1));
    auto arrow = [&painter](int x, int top, int bottom) {
        painter.drawLine(x, top, x, bottom);
        painter.drawLine(x - 3, top + 4, x, top);
        painter.drawLine(x + 3, top + 4, x, top);
        painter.drawLine(x - 3, bottom - 4, x, bottom);
        painter.drawLine(x + 3, bottom - 4, x, bottom);
    };
    // Both arrows end at 79, the lower edge of the page. B starts at 40, just below the last body
    // line at 36, and F at 68, just below the footer line at 66, so the sketch shows both margins
    // measured from the page edge.
    arrow(74, 40, 79);
    arrow(86, 68, 79);
    painter.setFont(QFont(painter.font().family(), 6));
    painter.drawText(QPointF(70, 36), QStringLiteral("B"));
    painter.drawText(QPointF(83, 64), QStringLiteral("F"));
    return sketch;
}

QString DefaultPdfFile()
{
    // A CurrentDB that names ship.dat gives ship.pdf. Without a project name the application title
    // takes its place, and without a work path the file goes to the home folder.
    const QString project = FileNameOfPath(StripExtension(PathSettings.CurrentDB));
    const QString folder = PathSettings.WorkPath.isEmpty() ? QDir::homePath() : PathSettings.WorkPath;
    return QDir(folder).absoluteFilePath((project.isEmpty() ? ApplicationTitle() : project) + QStringLiteral(".pdf"));
}

} // namespace

// The settings are held by reference: they must outlive the dialog, and GetControls writes
// straight into the caller's object.
FM_Print::FM_Print(TY_PrintSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("FM_Print"));
    setWindowTitle(QStringLiteral("Print"));
    const Boolean saved = BeginUpdating(IsFillingControls);

    // The widgets are made without a parent. The tab widget and the layouts hand them over to the
    // widget they end up in, so the dialog deletes them with itself.
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(CreateOptionsTab(), QStringLiteral("Options"));
    tabs->addTab(CreateMiscellaneousTab(), QStringLiteral("Miscellaneous"));

    auto* ok = new QPushButton(QStringLiteral("&Ok"));
    ok->setObjectName(QStringLiteral("BT_Ok"));
    ok->setDefault(true);
    auto* preview = new QPushButton(QStringLiteral("&Preview"));
    preview->setObjectName(QStringLiteral("BT_Preview"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("BT_Cancel"));
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(preview, &QPushButton::clicked, this, [this] { Preview(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(preview);
    buttons->addWidget(cancel);

    auto* top = new QHBoxLayout;
    top->addWidget(CreateItemPanel(), 1);
    top->addWidget(tabs, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Comes after the tabs are built, since FillControls uses their controls without a null check.
    FillControls();
    // Puts back what BeginUpdating returned instead of clearing the flag, so that a filling
    // already under way around this dialog is not ended by it.
    IsFillingControls = saved;
}

QWidget* FM_Print::CreateItemPanel()
{
    auto* panel = new QWidget;
    items_ = new QListWidget;
    items_->setObjectName(QStringLiteral("LI_Print"));
    auto* all = new QPushButton(QStringLiteral("&All"));
    all->setObjectName(QStringLiteral("BT_All_0"));
    auto* none = new QPushButton(QStringLiteral("&None"));
    none->setObjectName(QStringLiteral("BT_All_1"));
    connect(all, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { TickAll(false); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuddyLabel(QStringLiteral("Pr&int :"), items_, "Label1_4"));
    layout->addWidget(items_, 1);
    layout->addLayout(buttons);
    return panel;
}

QWidget* FM_Print::CreateOptionsTab()
{
    auto* tab = new QWidget;
    printer_ = new QComboBox;
    printer_->setObjectName(QStringLiteral("CB_Printer"));
    // The list is still empty here, so the signal cannot arrive before pdfFile_, browse_ and
    // paper_ exist; PrinterChosen uses all three.
    connect(printer_, &QComboBox::currentIndexChanged, this, [this] { PrinterChosen(); });
    pdfFile_ = new QLineEdit;
    pdfFile_->setObjectName(QStringLiteral("TX_PdfFile"));
    pdfFile_->setMinimumWidth(pdfFile_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28);
    browse_ = new QPushButton(QStringLiteral("Bro&wse..."));
    browse_->setObjectName(QStringLiteral("BT_PdfFile"));
    connect(browse_, &QPushButton::clicked, this, [this] { BrowsePdfFile(); });
    auto* pdfRow = new QHBoxLayout;
    pdfRow->addWidget(pdfFile_, 1);
    pdfRow->addWidget(browse_);
    paper_ = new QComboBox;
    paper_->setObjectName(QStringLiteral("CB_Paper"));
    // The paper's id is stored with its entry. FillControls and ChosenPrinter go by this id, so
    // the order of kPdfPapers can change freely.
    for (const QPageSize::PageSizeId paper : kPdfPapers)
        paper_->addItem(QPageSize::name(paper), int(paper));
    startPage_ = NumberBox("TX_StartPage", "Start page");

    auto* marginBox = new QGroupBox(QStringLiteral("Margins"));
    marginBox->setObjectName(QStringLiteral("SSFrame2"));
    auto* marginForm = new QFormLayout;
    const char* const marginLabels[3] = {"&Left (cm) :", "&Bottom (cm) :", "&Foot (cm) :"};
    for (int i = 0; i < 3; ++i) {
        // The byte array behind constData() lives until the end of the statement, and NumberBox
        // copies the name into a QString before that.
        margins_[i] = NumberBox(QStringLiteral("TX_Margin_%1").arg(i).toLatin1().constData(), kMarginRange[i].name);
        marginForm->addRow(BuddyLabel(QString::fromLatin1(marginLabels[i]), margins_[i],
                                      QStringLiteral("Label1_%1").arg(i).toLatin1().constData()),
                           margins_[i]);
    }
    auto* sketch = new QLabel;
    sketch->setObjectName(QStringLiteral("PIC_FootBot"));
    sketch->setPixmap(MarginSketch(palette()));
    auto* marginRow = new QHBoxLayout(marginBox);
    marginRow->addLayout(marginForm, 1);
    marginRow->addWidget(sketch, 0, Qt::AlignBottom);

    font_ = FontList("CB_Font");
    fontSize_ = NumberBox("TX_FontSize", "Font size");
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(font_, 1);
    fontRow->addWidget(fontSize_);

    auto* form = new QFormLayout(tab);
    form->addRow(BuddyLabel(QStringLiteral("P&rinter :"), printer_, "Label1_3"), printer_);
    form->addRow(BuddyLabel(QStringLiteral("PDF fil&e :"), pdfFile_, "LB_PdfFile"), pdfRow);
    form->addRow(BuddyLabel(QStringLiteral("PDF paper si&ze :"), paper_, "LB_Paper"), paper_);
    form->addRow(BuddyLabel(QStringLiteral("&Start page :"), startPage_, "LB_INode"), startPage_);
    form->addRow(marginBox);
    form->addRow(BuddyLabel(QStringLiteral("Font :"), font_, "LB_Font"), fontRow);
    return tab;
}

QWidget* FM_Print::CreateMiscellaneousTab()
{
    auto* tab = new QWidget;
    user_ = new QLineEdit;
    user_->setObjectName(QStringLiteral("TX_User_0"));
    organisation_ = new QLineEdit;
    organisation_->setObjectName(QStringLiteral("TX_User_1"));
    symbolFont_ = FontList("CB_Symbol");
    auto* form = new QFormLayout(tab);
    form->addRow(BuddyLabel(QStringLiteral("&User name :"), user_, "Label2_3"), user_);
    form->addRow(BuddyLabel(QStringLiteral("Or&ganisation :"), organisation_, "Label2_2"), organisation_);
    form->addRow(BuddyLabel(QStringLiteral("S&ymbol font name :"), symbolFont_, "Label2_0"), symbolFont_);
    return tab;
}

void FM_Print::AddItem(const QString& name, int item)
{
    // Giving the list as parent inserts the entry and makes the list its owner.
    auto* entry = new QListWidgetItem(name, items_);
    // The item number travels with the entry, so GetControls does not depend on the row the entry
    // stands in.
    entry->setData(Qt::UserRole, item);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Qt draws the check box only once a check state has been set.
    entry->setCheckState(Qt::Unchecked);
    // Every name shows whole.
    items_->setMinimumWidth(items_->sizeHintForColumn(0) + 2 * items_->frameWidth()
                            + items_->verticalScrollBar()->sizeHint().width());
}

// Leaves the item list alone: the ticks are not taken from the PrintItems of the settings.
void FM_Print::FillControls()
{
    FillPrinterList(*printer_);
    // The default is stored in the current printer as well as shown, so it remains there even when
    // the dialog is cancelled.
    if (CurrentPrinter().pdfFile.isEmpty())
        CurrentPrinter().pdfFile = DefaultPdfFile();
    pdfFile_->setText(CurrentPrinter().pdfFile);
    const int paper = paper_->findData(int(CurrentPrinter().pdfPaper));
    // findData gives -1 for a paper that is not in the list; A4 is then selected.
    paper_->setCurrentIndex(paper < 0 ? paper_->findData(int(QPageSize::A4)) : paper);
    // Called directly because the signal comes only when the index changes. A signal sent while
    // the list is still growing would also compare with an unfinished count: the first of three
    // entries is at that moment the last one too.
    PrinterChosen();
    startPage_->setText(QString::number(settings_.PageNumber));
    const Single margins[3] = {settings_.LeftMargin, settings_.BottomMargin, settings_.FootMargin};
    for (int i = 0; i < 3; ++i)
        margins_[i]->setText(VarToText(margins[i]));
    user_->setText(settings_.User);
    organisation_->setText(settings_.Organisation);
    symbolFont_->setEditText(settings_.SymbolFont);
    font_->setEditText(settings_.FontName);
    fontSize_->setText(QString::number(settings_.FontSize));
}

// Reads the numbers into local values and checks the page width first. From the first write to
// settings_ on there is no way to fail, so a refusal leaves the settings and the printer as they
// were.
bool FM_Print::GetControls()
{
    std::optional<double> margins[3];
    for (int i = 0; i < 3; ++i)
        if (!(margins[i] = ReadNumber(margins_[i], kMarginRange[i])))
            return false;
    const std::optional<double> startPage = ReadNumber(startPage_, kStartPageRange);
    if (!startPage)
        return false;
    const std::optional<double> fontSize = ReadNumber(fontSize_, kFontSizeRange);
    // The size is rounded as it is when stored, so the check sees the size that will be printed:
    // 9.6 is tested as 10.
    if (!fontSize || !FontSizeFits(int(std::lround(*fontSize)), *margins[0]))
        return false;

    // The flags reach up to the highest item number in the list: entries 0 to 8 give nine flags. A
    // number without an entry keeps kFalse, and an empty list gives a single kFalse.
    int last = 0;
    for (int i = 0; i < items_->count(); ++i)
        last = qMax(last, items_->item(i)->data(Qt::UserRole).toInt());
    settings_.PrintItems = QList<Integer>(last + 1, kFalse);
    for (int i = 0; i < items_->count(); ++i)
        settings_.PrintItems[items_->item(i)->data(Qt::UserRole).toInt()] =
            ToBoolean(items_->item(i)->checkState() == Qt::Checked);

    // Decimals pass the range check and are rounded here, halves upwards: 2.5 becomes page 3.
    settings_.PageNumber = Integer(std::lround(*startPage));
    settings_.LeftMargin = Single(*margins[0]);
    settings_.BottomMargin = Single(*margins[1]);
    settings_.FootMargin = Single(*margins[2]);
    CurrentPrinter() = ChosenPrinter();
    settings_.FontName = font_->currentText().trimmed();
    settings_.FontSize = Integer(std::lround(*fontSize));
    settings_.SymbolFont = symbolFont_->currentText().trimmed();
    settings_.User = user_->text().trimmed();
    settings_.Organisation = organisation_->text().trimmed();
    return true;
}

// Sets up a printer of its own from the controls, because GetControls calls this before it
// replaces the current printer. An empty problem text means that the pages fit.
bool FM_Print::FontSizeFits(int size, double leftMargin)
{
    const OwnedPrinter made;
    QPrinter& printer = *made;
    SetUpPrinter(printer, ChosenPrinter());
    const QString problem = PageWidthProblem(printer, font_->currentText().trimmed(), size, leftMargin);
    if (problem.isEmpty())
        return true;
    WarningBox(problem);
    fontSize_->setFocus();
    fontSize_->selectAll();
    return false;
}

void FM_Print::TickAll(bool ticked)
{
    for (int i = 0; i < items_->count(); ++i)
        items_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void FM_Print::PrinterChosen()
{
    // Relies on FillPrinterList putting the PDF file last: with two printers the list has three
    // entries, and only index 2 enables the PDF controls.
    const bool pdf = printer_->currentIndex() == printer_->count() - 1;
    pdfFile_->setEnabled(pdf);
    browse_->setEnabled(pdf);
    paper_->setEnabled(pdf);
}

PrinterChoice FM_Print::ChosenPrinter() const
{
    PrinterChoice choice = ChoiceFromList(*printer_, CurrentPrinter());
    // The path and the paper are taken over even when a real printer is chosen, so they stay with
    // the choice.
    choice.pdfFile = pdfFile_->text().trimmed();
    choice.pdfPaper = QPageSize::PageSizeId(paper_->currentData().toInt());
    return choice;
}

void FM_Print::BrowsePdfFile()
{
    // The file dialog does not ask about replacing a file, since PdfFileAccepted asks when Ok is
    // pressed. An empty answer means the user cancelled, and the box keeps its text.
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("PDF file"), pdfFile_->text(),
                                                        QStringLiteral("PDF (*.pdf)"), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        pdfFile_->setText(chosen);
}

bool FM_Print::AnyItemTicked() const
{
    for (int i = 0; i < items_->count(); ++i)
        if (items_->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// Judges the settings and the current printer, not the controls, so ReadChoice must have succeeded
// before.
bool FM_Print::MarginsAccepted()
{
    const OwnedPrinter made;
    QPrinter& printer = *made;
    SetUpPrinter(printer, CurrentPrinter());
    const QPageLayout page = printer.pageLayout();
    // The full height less the printable height, in cm with one decimal: 297 mm and 284 mm give 13
    // / 10 = 1.3. It is the top and the bottom strip together.
    const Single unprintable = RoundToDigits(
        Single((page.fullRect(QPageLayout::Millimeter).height() - page.paintRect(QPageLayout::Millimeter).height())
               / 10.0),
        1);
    auto goOn = [this](const QString& text) {
        const MsgAnswer answer = Ui().MessageBox(MessageText(Message::kPrintContinue).arg(text),
                                                 ApplicationTitle(), MsgButtons::OkCancel, MsgIcon::Exclamation);
        if (answer == MsgAnswer::Ok)
            return true;
        // Going back leads to the bottom margin box whichever of the two questions was asked.
        margins_[1]->setFocus();
        return false;
    };
    // With 1.3 cm unprintable a foot margin of 0.5 asks the user, while one of exactly 1.3 passes.
    // The question appears only when the comparison holds.
    if ((settings_.FootMargin < unprintable || settings_.BottomMargin < unprintable)
        && !goOn(MessageText(Message::kMarginsBelowFooter).arg(FormatNumber(unprintable, QStringLiteral("#0.0")))))
        return false;
    // A second, separate question: it can follow even when the first was answered with Ok. Equal
    // margins pass.
    if (settings_.BottomMargin < settings_.FootMargin
        && !goOn(MessageText(Message::kBottomBelowFoot)))
        return false;
    return true;
}

bool FM_Print::PdfFileAccepted()
{
    const QString path = CurrentPrinter().pdfFile;
    if (path.isEmpty()) {
        WarningBox(MessageText(Message::kNoPdfFileName));
        pdfFile_->setFocus();
        return false;
    }
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The folder must exist already, as it is not created here. A new file is judged by its
    // folder, an existing one by its own write permission as well.
    if (file.isDir() || !folder.isDir() || !folder.isWritable() || (file.exists() && !file.isWritable())) {
        WarningBox(MessageText(Message::kPdfNotWritable).arg(path));
        pdfFile_->setFocus();
        return false;
    }
    // Asked last, so that the user is not asked about replacing a file that is refused anyway.
    // Only Yes goes on.
    if (file.exists()
        && Ui().MessageBox(MessageText(Message::kPdfExists).arg(path),
                           ApplicationTitle(), MsgButtons::YesNo, MsgIcon::Question)
               != MsgAnswer::Yes) {
        pdfFile_->setFocus();
        return false;
    }
    return true;
}

bool FM_Print::ReadChoice()
{
    Ui().DoEvents();
    if (!GetControls())
        return false;
    // Comes after GetControls, so the settings and the printer have already been taken over when
    // this check refuses.
    if (!AnyItemTicked()) {
        WarningBox(MessageText(Message::kNoPrintItem));
        return false;
    }
    return true;
}

void FM_Print::Ok()
{
    if (!ReadChoice() || !MarginsAccepted())
        return;
    if (CurrentPrinter().IsPdfFile() && !PdfFileAccepted())
        return;
    Close(Answer::Ok);
}

// No margin is checked for a preview.
void FM_Print::Preview()
{
    // The PDF path is not checked either; that belongs to Ok alone.
    if (ReadChoice())
        Close(Answer::Preview);
}

void FM_Print::Cancel()
{
    Close(Answer::Cancel);
}

void FM_Print::Close(Answer answer)
{
    // Set before the dialog ends, so that the caller finds it after exec(). Esc does not pass
    // through here; answer_ then keeps the Cancel it was initialised with.
    answer_ = answer;
    if (answer == Answer::Cancel)
        reject();
    else
        accept();
}
