/*
 * Prints the chosen result items as one document. The target and the page header texts are set up
 * first, then come the optional front page and the items in the order of their numbers, each
 * handed to its own page routine. Page breaks are forced between items rather than after them, so
 * each decision looks ahead at what is still chosen.
 */
#include "PrintDrivers.h"

#include "FrontPage.h"
#include "PageFlow.h"
#include "PrBladeGeometryForces.h"
#include "PrBladePlating.h"
#include "PrBladeSectionsResults.h"
#include "PrCoupling.h"
#include "PrHornSectionsResults.h"
#include "PrPintles.h"
#include "PrStockResults.h"
#include "PrintItems.h"
#include "TextPrimitives.h"

#include "core/TitleBlockFill.h"

namespace {

// Holds references only, so it must not outlive the arguments of PrintResultItems.
struct ResultReport {
    const TY_Rudder& project;
    const TY_ResRudder& results;
    const ZArray<Integer>& bladeSelection;
    const ZArray<Integer>& hornSelection;
};

// The page of one result item. Items without a line here print nothing yet.
void PrintResultPage(PrintTarget& target, int item, ResultReport& report)
{
    switch (item) {
    case kResultBladeGeometryForces: PrintBladeGeometryForces(target, report.results, report.project); break;
    case kResultStockDiameter: PrintStockResults(target, report.project, report.results); break;
    case kResultBladePlating: PrintBladePlating(target, report.project, report.results.PlatingResult); break;
    case kResultBladeSections:
        PrintBladeSectionsResults(target, report.project, report.results, report.bladeSelection);
        break;
    case kResultHornSections:
        PrintHornSectionsResults(target, report.project, report.results, report.hornSelection);
        break;
    case kResultCoupling: PrintCouplingResults(target, report.project, report.results); break;
    case kResultPintles: PrintPintleResults(target, report.project, report.results); break;
    default: break;
    }
}

// A section item with no section chosen prints nothing, and the next item
// follows on the same page.
bool PrintedNothing(int item, const ResultReport& report)
{
    return (item == kResultBladeSections && !report.bladeSelection.IsDim())
           || (item == kResultHornSections && !report.hornSelection.IsDim());
}

} // namespace

void PrintResultItems(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                      TY_PrintSettings& settings, const ZArray<Integer>& bladeSelection,
                      const ZArray<Integer>& hornSelection)
{
    InitPrintTarget(target, settings);
    SetPageHeaderTexts(project, settings);
    // True as well when nothing at all is chosen: then neither header nor footer is printed, and
    // only EndDoc is reached.
    const bool frontPageOnly = IsAllZero(settings.PrintItems, kResultBladeGeometryForces);

    if (IsItemChosen(settings, kResultFrontPage)) {
        PrintFrontPage(target, project, settings, false);
        if (!frontPageOnly)
            NewPageIfNeeded(target, kForcePageBreak, true);
    } else if (!frontPageOnly) {
        // Without a front page no forced break comes before the first item, so the header is
        // printed directly here.
        PrintPageHeader(target);
    }

    ResultReport report{project, results, bladeSelection, hornSelection};
    for (int item = kResultBladeGeometryForces; item < kResultItemCount; ++item) {
        if (!IsItemChosen(settings, item))
            continue;
        PrintResultPage(target, item, report);
        // The break needs a later chosen item. With the blade sections chosen but none ticked, the
        // page is still unused and the next item takes it.
        if (!PrintedNothing(item, report) && !IsAllZero(settings.PrintItems, item + 1))
            NewPageIfNeeded(target, kForcePageBreak);
    }
    if (!frontPageOnly)
        PrintPageFooter(target);
    target.EndDoc();
}
