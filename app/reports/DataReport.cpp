/*
 * Prints the chosen data items as one document, from the optional front page to EndDoc.
 * PrintDataItems walks the item numbers in ascending order and hands each chosen one to
 * PrintDataPage, which picks the printing function. The choices come from settings.PrintItems, and
 * page breaks depend on whether a later item is still chosen.
 */
#include "PrintDrivers.h"

#include "FrontPage.h"
#include "PageFlow.h"
#include "PrBladeGeometryData.h"
#include "PrBladeSectionsData.h"
#include "PrBladeStiffeningData.h"
#include "PrCouplingData.h"
#include "PrDirectCalculationData.h"
#include "PrGeneralData.h"
#include "PrHornSectionsData.h"
#include "PrPintleData.h"
#include "PrintItems.h"
#include "TextPrimitives.h"

#include "core/Globals.h"
#include "core/TitleBlockFill.h"

namespace {

struct DataReport {
    // References only: the project and both selections must outlive this struct, which here lasts
    // for one PrintDataItems call.
    const TY_Rudder& project;
    const ZArray<Integer>& bladeSelection;
    const ZArray<Integer>& hornSelection;
};

// The page of one data item.
void PrintDataPage(PrintTarget& target, int item, DataReport& report)
{
    switch (item) {
    case kDataGeneral: PrintGeneralData(target, report.project); break;
    case kDataBladeGeometry: PrintBladeGeometryData(target, report.project, TraceInfo); break;
    case kDataBladeStiffening: PrintBladeStiffeningData(target, report.project, TraceInfo); break;
    case kDataBladeSections:
        PrintBladeSectionsData(target, report.project, report.bladeSelection, TraceInfo);
        break;
    case kDataHornSections: PrintHornSectionsData(target, report.project, report.hornSelection, TraceInfo); break;
    case kDataCouplings: PrintCouplingData(target, report.project, TraceInfo); break;
    case kDataDirectCalculation: PrintDirectCalculationData(target, report.project); break;
    case kDataPintles: PrintPintleData(target, report.project); break;
    default: break;
    }
}

} // namespace

void PrintDataItems(PrintTarget& target, const TY_Rudder& project, TY_PrintSettings& settings,
                    const ZArray<Integer>& bladeSelection, const ZArray<Integer>& hornSelection)
{
    InitPrintTarget(target, settings);
    SetPageHeaderTexts(project, settings);
    // Whether anything beyond the front page is chosen. A front page printed alone gets no page
    // break after it, so no blank page trails the document.
    const bool more = !IsAllZero(settings.PrintItems, kDataGeneral);

    if (IsItemChosen(settings, kDataFrontPage)) {
        PrintFrontPage(target, project, settings, true);
        if (more)
            NewPageIfNeeded(target, kForcePageBreak, true);
    } else if (more) {
        PrintPageHeader(target);
    }

    DataReport report{project, bladeSelection, hornSelection};
    // Starts at kDataGeneral because the front page has been dealt with above.
    for (int item = kDataGeneral; item < kDataItemCount; ++item) {
        if (!IsItemChosen(settings, item))
            continue;
        PrintDataPage(target, item, report);

        // No section chosen: the next item follows on the same page.
        if (item == kDataBladeSections && !bladeSelection.IsDim())
            continue;
        PrintPageFooter(target);
        // Looks only at the items after this one. With two ordinary items chosen, a break follows
        // the first and none follows the second.
        if (!IsAllZero(settings.PrintItems, item + 1))
            NewPageIfNeeded(target, kForcePageBreak, true);
    }
    target.EndDoc();
}
