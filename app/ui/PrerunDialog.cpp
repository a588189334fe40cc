/*
 * Lets the user tick the assessments to run and then starts the computation. A changed box passes
 * through BoxClicked, which keeps the selection consistent, chiefly by tying the stock diameter to
 * the assessments that need its loads. Compute checks the selection and the ship against the rule
 * set, copies the ticks into the status flags of the global Results and runs the computation with
 * the dialog hidden. The shared IsFillingControls flag separates the user's clicks from the
 * changes the handler makes itself.
 */
#include "PrerunDialog.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "graphics/MessageIcons.h"
#include "kernel/ProjectComputation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by assessment number, which starts at 1, so entry 0 is only a filler. An ampersand marks
// the shortcut letter.
const char* const kBoxCaptions[FM_Prerun::kBoxCount + 1] = {
    "", "Stock &Diameter", "&Blade Plating", "Blade &Section", "&Horn Section", "Coup&ling ", "&Pintles",
};

// Yachts longer than this, or with more than 36 passengers, are computed
// under the steel-ship rules.
constexpr Single kYachtRulesMaxLength = 90.0f;

// The prefix is dropped because the sentence already has the word: a name "Rules ABC" would read
// "the ABC rules".
QString ScopeWarningText()
{
    QString ruleSet = QString::fromStdU16String(codes::RuleSetName(Project.ShipData.RuleSet));
    ruleSet.remove(QStringLiteral("Rules "));
    QString text = QStringLiteral("WARNING: The current rudder type chosen is outside the scope of the XXXX rules. "
                                  "Results are for information purpose only. ");
    return text.replace(QStringLiteral("XXXX"), ruleSet);
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a Qt dialog are auto-default; without this, Enter pressed on a check box would
    // click one of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FM_Prerun::FM_Prerun(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FM_Prerun"));
    setWindowTitle(QStringLiteral("Rudder Computation"));
    const TY_RudderData& rudder = Project.RudderData;

    auto* frame = new QGroupBox(QStringLiteral("ASSESSMENTS"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    for (int i = 1; i <= kBoxCount; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kBoxCaptions[i]), frame);
        box->setObjectName(QStringLiteral("OP_SelOp_%1").arg(i));
        frameLayout->addWidget(box);
        boxes_[size_t(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this, i] { BoxClicked(i); });
    }
    // A disabled box starts unticked and Follow passes it over, so its assessment is never
    // requested.
    Box(kHornSection)->setEnabled(rudder.HasHorn != kFalse);
    Box(kCoupling)->setEnabled(rudder.eCouplingType == codes::kHorizontalFlange
                               || rudder.eCouplingType == codes::kCone);
    Box(kPintles)->setEnabled(rudder.NbPintles != 0);

    QPushButton* checkAll = Button("BT_Checkall", "Check &All", this);
    QPushButton* uncheckAll = Button("BT_UncheckAll", "&Uncheck All", this);
    QPushButton* ok = Button("BT_Compute", "&Ok", this);
    QPushButton* cancel = Button("BT_Cancel", "&Cancel", this);
    connect(checkAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(uncheckAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(ok, &QPushButton::clicked, this, [this] { Compute(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    warningPicture_ = new QLabel(this);
    warningPicture_->setObjectName(QStringLiteral("PIC_Warning"));
    warningPicture_->setPixmap(MessageIcon(MsgIcon::Exclamation).pixmap(32, 32));
    scopeWarning_ = new QLabel(ScopeWarningText(), this);
    scopeWarning_->setObjectName(QStringLiteral("LB_Rules"));
    scopeWarning_->setWordWrap(true);
    QFont bold = scopeWarning_->font();
    bold.setBold(true);
    scopeWarning_->setFont(bold);
    // Judged once, as the dialog is built. It only shows the warning; Compute does not refuse a
    // type out of scope.
    const bool inScope = codes::RudderTypeInScope(rudder.eRudderType, Project.ShipData.RuleSet);
    warningPicture_->setVisible(!inScope);
    scopeWarning_->setVisible(!inScope);

    auto* sideButtons = new QVBoxLayout;
    sideButtons->addStretch();
    sideButtons->addWidget(checkAll);
    sideButtons->addWidget(uncheckAll);
    sideButtons->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(frame, 1);
    middle->addLayout(sideButtons);
    auto* bottomButtons = new QHBoxLayout;
    bottomButtons->addStretch();
    bottomButtons->addWidget(ok);
    bottomButtons->addStretch();
    bottomButtons->addWidget(cancel);
    bottomButtons->addStretch();
    auto* warning = new QHBoxLayout;
    warning->addWidget(warningPicture_);
    warning->addWidget(scopeWarning_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle);
    layout->addLayout(bottomButtons);
    layout->addLayout(warning);
}

// Brings the other boxes in line with the one just changed. Ticking the horn section ticks the
// stock; unticking it while the coupling is still ticked leaves the stock, and unticking the
// coupling as well then clears it. The comparisons and loops rely on the numbering, with
// everything that needs the stock's loads lying from kBladeSection to kPintles.
void FM_Prerun::BoxClicked(int assessment)
{
    if (IsFillingControls)
        return;
    // Each setChecked in Follow emits toggled and so calls this handler again; the flag makes
    // those nested calls return at once.
    const Boolean saved = BeginUpdating(IsFillingControls);
    const bool ticked = Box(assessment)->isChecked();
    if (assessment >= kBladeSection) {
        // Sections, horn, coupling and pintles need the stock's loads: the
        // stock stays ticked while one of them still needs it.
        if (ticked || !AnyNeedsStockLoads())
            Follow(kStockDiameter, ticked);
    } else if (assessment == kBladePlating && Project.ShipData.RuleSet != codes::kCsrBulk) {
        // Plating takes stock and pintles with it both ways. Unticking it therefore clears the
        // stock, and the loop below then clears a ticked section, horn or coupling too.
        Follow(kStockDiameter, ticked);
        Follow(kPintles, ticked);
    }
    // Nothing that needs the stock's loads stays ticked without the stock.
    if (!Box(kStockDiameter)->isChecked())
        for (int i = kBladeSection; i <= kPintles; ++i)
            Follow(i, false);
    IsFillingControls = saved;
}

bool FM_Prerun::AnyNeedsStockLoads() const
{
    for (int i = kBladeSection; i <= kPintles; ++i)
        if (Box(i)->isChecked())
            return true;
    return false;
}

void FM_Prerun::Follow(int assessment, bool ticked)
{
    if (Box(assessment)->isEnabled())
        Box(assessment)->setChecked(ticked);
}

// The guard flag is not raised here, so BoxClicked runs for each box that changes. The result
// still holds: when unticking, the stock goes first and takes its dependants along, and nothing
// ticks it again.
void FM_Prerun::CheckAll(bool ticked)
{
    for (int i = 1; i <= kBoxCount; ++i)
        Follow(i, ticked);
}

bool FM_Prerun::AnyTicked() const
{
    for (int i = 1; i <= kBoxCount; ++i)
        if (Box(i)->isChecked())
            return true;
    return false;
}

// A refused choice leaves the dialog open and Results untouched. Once accepted, box 1 goes to flag
// kAskStock, box 2 to the one after it, and so on, so those flags must stay consecutive and in box
// order.
void FM_Prerun::Compute()
{
    const TY_ShipData& ship = Project.ShipData;
    if (!AnyTicked()) {
        WarningBox(MessageText(Message::kChooseAnItem));
        return;
    }
    // The length limit itself still passes: 90.0 is accepted, 90.5 refused.
    if (ship.RuleSet == codes::kYachts && (ship.Length > kYachtRulesMaxLength || ship.MoreThan36Pax != kFalse)) {
        WarningBox(MessageText(Message::kRuleSetMustBeSteel));
        return;
    }
    // The choice is written only once it is accepted.
    for (int i = 1; i <= kBoxCount; ++i)
        Results.StatusFlags(kAskStock + i - 1) = ToBoolean(Box(i)->isChecked());
    // The computation occupies this thread, so the hiding is processed first and the main window
    // can repaint where the dialog stood.
    hide();
    Ui().DoEvents();
    Results.StatusFlags(kUseDirectCalculation) = kTrue;
    RunProjectComputation(Results);
    accept();
    Ui().DoEvents();
}
