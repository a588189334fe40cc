/*
 * Maps an input object's number to a newly constructed form, so that callers need the InputForm
 * interface but not the form classes. Each call with a known number makes another form and nothing
 * is kept here, so the caller holds the pointer to show it again.
 */
#include "InputForms.h"

#include "FM_BladeSec.h"
#include "FM_Coupling.h"
#include "FM_DirectCal.h"
#include "FM_GenData.h"
#include "FM_HornSec.h"
#include "FM_Nodes.h"
#include "FM_Pintle.h"
#include "FM_Stiff.h"
#include "FM_Stock.h"

#include "core/InputObjects.h"

InputForm* CreateInputForm(Long object, QWidget* parent)
{
    switch (object) {
    case kGeneralDataObject: return new FM_GenData(parent);
    case kStockObject: return new FM_Stock(parent);
    case kBladeGeometryObject: return new FM_Nodes(parent);
    case kStiffeningObject: return new FM_Stiff(parent);
    case kBladeSectionObject: return new FM_BladeSec(parent);
    case kHornSectionObject: return new FM_HornSec(parent);
    case kDirectCalculationObject: return new FM_DirectCal(parent);
    case kCouplingObject: return new FM_Coupling(parent);
    case kPintleObject: return new FM_Pintle(parent);
    default: return nullptr;  // an object that has no form
    }
}
