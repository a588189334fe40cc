/*
 * Reads, checks and stores single values of the rudder stock in the global Project. Each store
 * function takes the same path: it leaves when the value is already held, refuses one that has a
 * problem, then changes one field on a copy of the rudder data and commits that copy through
 * CommitStock. Reads and stores both find their field through StockNumberIn, so the two cannot
 * drift apart.
 */
#include "StockEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "kernel/BladePreparation.h"
#include "kernel/SectionLinks.h"
#include "kernel/ProjectCommit.h"

namespace {

const QString kStockLabel = QStringLiteral("Stock data changes");

bool IsBearingNumber(StockNumber number)
{
    return number != StockNumber::AxisX && number != StockNumber::ConeLevel;
}

// Where the number lies in the rudder data (StockNumberOf reads it).
Single& StockNumberIn(TY_RudderData& rudder, StockNumber number, int bearing)
{
    // Whatever is not 2 counts as bearing 1, which keeps the index within the two bearings.
    const int i = bearing == 2 ? 2 : 1;
    switch (number) {
    case StockNumber::AxisX: return rudder.X;
    case StockNumber::Level: return rudder.ZMid(i);
    case StockNumber::Diameter: return rudder.DSto(i);
    case StockNumber::BearingHeight: return rudder.HBear(i);
    case StockNumber::BearingDiameter: return rudder.DiBear(i);
    case StockNumber::ConeLevel: return rudder.ZCCMid;
    }
    // Reached only with a value outside the enumeration; a reference has to be returned even then.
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

const ValueField& StockNumberField(StockNumber number, int bearing)
{
    // The rudder type is read from the project at each call, so the description follows a change
    // of type.
    const fields::StockBearingFields& bearingFields =
        fields::StockBearingFieldsOf(Project.RudderData.eRudderType, bearing == 2 ? 2 : 1);
    switch (number) {
    case StockNumber::AxisX: return fields::kStockAxisX;
    case StockNumber::Level: return bearingFields.level;
    case StockNumber::Diameter: return bearingFields.diameter;
    case StockNumber::BearingHeight: return bearingFields.height;
    case StockNumber::BearingDiameter: return bearingFields.innerDiameter;
    case StockNumber::ConeLevel: return fields::kConeLevel;
    }
    return fields::kStockAxisX;
}

QString StockNumberProblem(StockNumber number, int bearing, Single value)
{
    return FieldProblem(StockNumberField(number, bearing), value, Project.ShipData);
}

bool StoreStockNumber(StockNumber number, int bearing, Single value)
{
    // This must come first: StockNumberIn would take a bearing 3 for bearing 1, and the edit would
    // overwrite the lower bearing's value.
    if (IsBearingNumber(number) && bearing != 1 && bearing != 2)
        return false;
    // Comparing before the range check lets a value already held pass without a message, even one
    // that could not be typed, such as a new project's diameter of 0.
    if (StockNumberOf(Project.RudderData, number, bearing) == value)
        return false;
    if (Refused(StockNumberProblem(number, bearing, value)))
        return false;
    // The project still holds the old values when the copy is committed, so the state before the
    // change is there to be recorded.
    TY_RudderData changed = Project.RudderData;
    StockNumberIn(changed, number, bearing) = value;
    CommitStock(changed);
    return true;
}

bool StoreStockMaterial(Long material)
{
    // The order matters: an unchanged material ends the test before Refused can show a message.
    if (material == Project.RudderData.iMat || Refused(ChoiceProblem(fields::kStockMaterial, material, Project.ShipData)))
        return false;
    TY_RudderData changed = Project.RudderData;
    changed.iMat = material;
    CommitStock(changed);
    return true;
}

bool StoreBearingMaterial(Long material)
{
    if (material == Project.RudderData.BearMat
        || Refused(ChoiceProblem(fields::kStockBearingMaterial, material, Project.ShipData)))
        return false;
    TY_RudderData changed = Project.RudderData;
    changed.BearMat = material;
    CommitStock(changed);
    return true;
}
