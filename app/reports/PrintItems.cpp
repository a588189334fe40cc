/*
 * Gives the items of both reports their names and decides whether a result item can be printed.
 * Data names are indexed by item number, result entries by item number less one, because the front
 * page has no entry there. Outside the known numbers the name functions answer an end marker.
 */
#include "PrintItems.h"

#include "core/Messages.h"
#include "core/MessageTexts.h"

namespace {

// RunPrintCommand counts up from 0 until it meets this text, so no item may carry it as its name.
const QString kEndOfList = QStringLiteral("Cancel");

struct ResultItemNeeds {
    const char* name;
    int askedFlag;    // StatusFlags element set when the user asked for it
    int runFlag;      // StatusFlags element set when the run's step succeeded, -1 none
    Message missing;
};

// Items 1 to 7 of the result report.
const ResultItemNeeds kResultItems[] = {
    {"Blade - Geometry & Forces", kAskStock, -1, Message::kRudderForceNotComputed},
    {"Stock Diameter", kAskStock, kFlagStockBeamModel, Message::kStockDiameterNotComputed},
    {"Blade Plating", kAskPlating, kFlagPlating, Message::kBladePlatingNotComputed},
    {"Blade Sections", kAskSections, kFlagSections, Message::kNoBladeSectionComputed},
    {"Horn Sections", kAskHornSections, -1, Message::kNoHornSectionComputed},
    {"Coupling", kAskCoupling, -1, Message::kCouplingNotComputed},
    {"Pintles", kAskPintles, -1, Message::kNoPintleComputed},
};

const char* const kDataItems[kDataItemCount] = {
    "Front Page",        "Rudder General Data", "Blade Geometry",     "Blade Stiffening & Reinforcement",
    "Blade Sections",    "Horn / Solepiece Sections", "Couplings",    "Direct Calculation",
    "Pintles",
};

} // namespace

QString DataPrintItemName(int item)
{
    return item >= 0 && item < kDataItemCount ? QString::fromLatin1(kDataItems[item]) : kEndOfList;
}

QString ResultPrintItemName(int item)
{
    if (item == kResultFrontPage)
        return QStringLiteral("Front Page");
    // Item 2, "Stock Diameter", is read from element 1.
    return item > 0 && item < kResultItemCount ? QString::fromLatin1(kResultItems[item - 1].name) : kEndOfList;
}

QString PrintItemName(ReportKind kind, int item)
{
    return kind == ReportKind::Data ? DataPrintItemName(item) : ResultPrintItemName(item);
}

bool IsItemChosen(const TY_PrintSettings& settings, int item)
{
    // An item beyond the end of PrintItems counts as not chosen.
    return item >= 0 && item < settings.PrintItems.size() && settings.PrintItems[item] != 0;
}

bool CheckResultAvailable(int item, const TY_ResRudder& results)
{
    if (item <= kResultFrontPage || item >= kResultItemCount)
        return false;
    const ResultItemNeeds& needs = kResultItems[item - 1];
    // With a runFlag of -1 the asked flag alone decides, and StatusFlags is not called with -1.
    const bool available = results.StatusFlags(needs.askedFlag) != kFalse
                           && (needs.runFlag < 0 || results.StatusFlags(needs.runFlag) != kFalse);
    if (!available)
        WarningBox(MessageText(Message::kResultsMissing).arg(MessageText(needs.missing)));
    return available;
}
