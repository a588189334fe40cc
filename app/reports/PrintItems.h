// The items of the two reports and whether the results behind a result
// item exist.
#pragma once

#include "core/PrintSettings.h"
#include "core/results/TY_ResRudder.h"

#include <QString>

enum class ReportKind { Data, Result };

// Data report items; the number is the index into PrintSettings.PrintItems.
enum DataItem : int {
    kDataFrontPage = 0,
    kDataGeneral = 1,
    kDataBladeGeometry = 2,
    kDataBladeStiffening = 3,
    kDataBladeSections = 4,
    kDataHornSections = 5,
    kDataCouplings = 6,
    kDataDirectCalculation = 7,
    kDataPintles = 8,
    kDataItemCount = 9,
};

enum ResultItem : int {
    kResultFrontPage = 0,
    kResultBladeGeometryForces = 1,
    kResultStockDiameter = 2,
    kResultBladePlating = 3,
    kResultBladeSections = 4,
    kResultHornSections = 5,
    kResultCoupling = 6,
    kResultPintles = 7,
    kResultItemCount = 8,
};

// The item's name in the print dialog; "Cancel" after the last item.
QString DataPrintItemName(int item);
QString ResultPrintItemName(int item);
QString PrintItemName(ReportKind kind, int item);

// True when the item is ticked in the settings' PrintItems.
bool IsItemChosen(const TY_PrintSettings& settings, int item);

// True when the item's results were asked in the last computation and, for
// the stock diameter, the blade plating and the blade sections, when that
// step of the run succeeded. Otherwise a warning box names the missing
// results ("Stock diameter not computed: Associated results cannot be
// printed!") and the answer is false. The front page and unknown items are
// not available.
bool CheckResultAvailable(int item, const TY_ResRudder& results);
