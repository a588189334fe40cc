#include "StockEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/BladePreparation.h"
#include "kernel/SectionLinks.h"
#include "kernel/ProjectCommit.h"

namespace {

const QString kStockLabel = QStringLiteral("Stock data changes");

bool IsBearingNumber(StockNumber number)
{
    return number != StockNumber::AxisX && number != StockNumber::ConeLevel;
}

bool IsLevel(StockNumber number)
{
    return number == StockNumber::AxisX || number == StockNumber::Level || number == StockNumber::ConeLevel;
}

// Where the number lies in the rudder data (StockNumberOf reads it).
Single& StockNumberIn(TY_RudderData& rudder, StockNumber number, int bearing)
{
    const int i = bearing == 2 ? 2 : 1;
    switch (number) {
    case StockNumber::AxisX: return rudder.X;
    case StockNumber::Level: return rudder.ZMid(i);
    case StockNumber::Diameter: return rudder.DSto(i);
    case StockNumber::BearingHeight: return rudder.HBear(i);
    case StockNumber::BearingDiameter: return rudder.DiBear(i);
    case StockNumber::ConeLevel: return rudder.ZCCMid;
    }
    return rudder.X;
}

// Stores the rudder data, changed on a copy, as one undo step: a moved axis
// also moves the blade's cut-out levels, and the inertias linked to a stock
// diameter follow it, in that step.
void CommitStock(const TY_RudderData& changed)
{
    CommitRudderChange(changed, kStockLabel);
}

}  // namespace

Single StockNumberOf(const TY_RudderData& rudder, StockNumber number, int bearing)
{
    // Only read: NumberIn names each field once for the read and the store.
    return StockNumberIn(const_cast<TY_RudderData&>(rudder), number, bearing);
}

QString StockNumberName(StockNumber number, int bearing)
{
    const QString z = QStringLiteral("Z%1").arg(bearing == 2 ? 2 : 1);
    switch (number) {
    case StockNumber::AxisX: return QStringLiteral("The X coordinate of the stock axis");
    case StockNumber::Level: return z + QStringLiteral(" at midspan");
    case StockNumber::Diameter: return QStringLiteral("The stock diameter at ") + z;
    case StockNumber::BearingHeight: return QStringLiteral("The bearing height at ") + z;
    case StockNumber::BearingDiameter: return QStringLiteral("The bearing inner diameter at ") + z;
    case StockNumber::ConeLevel: return QStringLiteral("Zcc at midspan");
    }
    return QString();
}

const ValueRange& StockNumberRange(StockNumber number)
{
    return IsLevel(number) ? bounds::kLevel : bounds::kStockSize;
}

QString StockNumberProblem(StockNumber number, int bearing, Single value)
{
    const ValueRange& range = StockNumberRange(number);
    if (range.Contains(value))
        return QString();
    return OutOfRangeMessage(StockNumberName(number, bearing), range);
}

bool StoreStockNumber(StockNumber number, int bearing, Single value)
{
    if (IsBearingNumber(number) && bearing != 1 && bearing != 2)
        return false;
    if (StockNumberOf(Project.RudderData, number, bearing) == value)
        return false;
    if (Refused(StockNumberProblem(number, bearing, value)))
        return false;
    TY_RudderData changed = Project.RudderData;
    StockNumberIn(changed, number, bearing) = value;
    CommitStock(changed);
    return true;
}

bool StoreStockMaterial(Long material)
{
    if (material == Project.RudderData.iMat)
        return false;
    if (material < 0 || material > Project.ShipData.Materials.Count()) {
        WarningBox(QStringLiteral("The stock material %1 does not exist.").arg(material));
        return false;
    }
    TY_RudderData changed = Project.RudderData;
    changed.iMat = material;
    CommitStock(changed);
    return true;
}

bool StoreBearingMaterial(Long material)
{
    if (material == Project.RudderData.BearMat)
        return false;
    if (!IsStorable(material, bounds::kBearingMaterials)) {
        WarningBox(QStringLiteral("The bearing material %1 does not exist.").arg(material));
        return false;
    }
    TY_RudderData changed = Project.RudderData;
    changed.BearMat = material;
    CommitStock(changed);
    return true;
}
