// The input objects: what TraceInfo.CurrentObject names, each with its
// form and its button on the object bar.
#pragma once

#include "RecordTypes.h"

enum InputObject : Long {
    kNoObject = 0,
    kGeneralDataObject = 1,
    kStockObject = 2,
    kBladeGeometryObject = 3,
    kStiffeningObject = 4,
    kBladeSectionObject = 5,
    kHornSectionObject = 6,
    kDirectCalculationObject = 7,
    kCouplingObject = 8,
    kPintleObject = 9,
};
