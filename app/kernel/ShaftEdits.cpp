/*
 * Maps each shaft number to its field, so that reading, checking and storing share one path for
 * all four. A store compares, then checks, then commits a changed copy of the rudder data.
 */
#include "ShaftEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageTexts.h"
#include "kernel/ProjectCommit.h"

#include <cmath>

namespace {

Single TY_Shaft::*ShaftNumberField(ShaftNumber number)
{
    switch (number) {
    case ShaftNumber::d: return &TY_Shaft::d;
    case ShaftNumber::a: return &TY_Shaft::a;
    case ShaftNumber::b: return &TY_Shaft::b;
    case ShaftNumber::l: return &TY_Shaft::l;
    }
    // Reached only by a value outside the enumeration, which is then treated as d.
    return &TY_Shaft::d;
}

QString ShaftNumberName(ShaftNumber number)
{
    switch (number) {
    case ShaftNumber::d: return MessageText(Message::kShaftDiameter);
    case ShaftNumber::a: return QStringLiteral("a");
    case ShaftNumber::b: return QStringLiteral("b");
    case ShaftNumber::l: return QStringLiteral("l");
    }
    return "";
}

}  // namespace

Single ShaftNumberOf(const TY_Shaft& shaft, ShaftNumber number)
{
    return shaft.*ShaftNumberField(number);
}

QString ShaftNumberProblem(ShaftNumber number, Single value)
{
    // Infinity would be written to the data file as a text no read accepts.
    if (std::isfinite(value))
        return QString();
    return MessageText(Message::kShaftValueNotANumber).arg(ShaftNumberName(number));
}

bool StoreShaftNumber(ShaftNumber number, Single value)
{
    // NaN equals nothing, not even a stored NaN, so it passes this test and is refused below.
    if (value == ShaftNumberOf(Project.RudderData.Shaft, number))
        return false;
    if (Refused(ShaftNumberProblem(number, value)))
        return false;
    // The change is made on a copy, so Project still holds the old values when the commit starts.
    TY_RudderData changed = Project.RudderData;
    changed.Shaft.*ShaftNumberField(number) = value;
    CommitRudderChange(std::move(changed), QStringLiteral("Shaft data changes"));
    return true;
}
