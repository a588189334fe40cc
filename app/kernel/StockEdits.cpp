#include "StockEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/BladePreparation.h"

#include <cmath>

namespace {

constexpr Long kBearingMaterials = 4;

}  // namespace

StockValues StockValuesOf(const TY_RudderData& rudder)
{
    StockValues values;
    values.X = rudder.X;
    values.iMat = rudder.iMat;
    values.ZMid = rudder.ZMid;
    values.DSto = rudder.DSto;
    values.HBear = rudder.HBear;
    values.DiBear = rudder.DiBear;
    values.BearMat = rudder.BearMat;
    values.ZCCMid = rudder.ZCCMid;
    return values;
}

QString StockValuesProblem(const StockValues& values, Long materialCount)
{
    // The data file refuses values outside these ranges: a project holding
    // one could be saved but not opened again.
    if (!std::isfinite(values.X) || !std::isfinite(values.ZCCMid))
        return QStringLiteral("A level of the stock is not a number.");
    if (!bounds::kLevel.Contains(values.X) || !bounds::kLevel.Contains(values.ZCCMid))
        return QStringLiteral("A level of the stock must lie within %1.").arg(bounds::kLevel.Text());
    for (int i = 1; i <= 2; ++i) {
        const QString bearing = i == 1 ? QStringLiteral("lower") : QStringLiteral("upper");
        if (!std::isfinite(values.ZMid(i)))
            return QStringLiteral("The level of the %1 stock bearing is not a number.").arg(bearing);
        if (!bounds::kLevel.Contains(values.ZMid(i)))
            return QStringLiteral("The level of the %1 stock bearing must lie within %2.")
                .arg(bearing, bounds::kLevel.Text());
        const struct {
            Single value;
            const char* name;
        } sizes[] = {{values.DSto(i), "stock diameter"},
                     {values.HBear(i), "bearing height"},
                     {values.DiBear(i), "bearing inner diameter"}};
        for (const auto& size : sizes) {
            if (!(size.value >= 0) || !std::isfinite(size.value))
                return QStringLiteral("The %1 at the %2 stock bearing must be a number of 0 or more.")
                    .arg(QString::fromLatin1(size.name), bearing);
            if (!bounds::kMetres.Contains(size.value))
                return QStringLiteral("The %1 at the %2 stock bearing must lie within %3.")
                    .arg(QString::fromLatin1(size.name), bearing, bounds::kMetres.Text());
        }
    }
    if (values.iMat < 0 || values.iMat > materialCount)
        return QStringLiteral("The stock material %1 does not exist.").arg(values.iMat);
    if (values.BearMat < 0 || values.BearMat > kBearingMaterials)
        return QStringLiteral("The bearing material %1 does not exist.").arg(values.BearMat);
    return QString();
}

bool StoreStockValues(const StockValues& values)
{
    const QString problem = StockValuesProblem(values, Project.ShipData.Materials.Count());
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    DataChanged(QStringLiteral("Stock data changes"));
    TY_RudderData& rudder = Project.RudderData;
    const bool axisMoved = values.X != rudder.X;
    rudder.X = values.X;
    rudder.iMat = values.iMat;
    rudder.ZMid = values.ZMid;
    rudder.DSto = values.DSto;
    rudder.HBear = values.HBear;
    rudder.DiBear = values.DiBear;
    rudder.BearMat = values.BearMat;
    rudder.ZCCMid = values.ZCCMid;
    if (axisMoved)
        UpdateContourFields(rudder, kFalse);
    return true;
}
