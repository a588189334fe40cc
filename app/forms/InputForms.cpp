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

InputForm* CreateInputForm(Long object, QWidget* parent)
{
    switch (object) {
    case 1: return new FM_GenData(parent);
    case 2: return new FM_Stock(parent);
    case 3: return new FM_Nodes(parent);
    case 4: return new FM_Stiff(parent);
    case 5: return new FM_BladeSec(parent);
    case 6: return new FM_HornSec(parent);
    case 7: return new FM_DirectCal(parent);
    case 8: return new FM_Coupling(parent);
    case 9: return new FM_Pintle(parent);
    default: return nullptr;  // an object that has no form
    }
}
