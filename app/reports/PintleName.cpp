/*
 * Names pintles by the count the rudder type has, but prints the page head by the count the record
 * holds; the two come from different fields and are limited separately.
 */
#include "PintleName.h"

#include "ReportBlock.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"

#include <algorithm>

QString PintleName(const TY_RudderData& rudder, int pintle)
{
    const int count = codes::RudderTypePintleCount(rudder.eRudderType);
    if (pintle < 1 || pintle > count)
        return {};
    // A single pintle has no name on the form; the page calls it "Pintle".
    return count == 1 ? QStringLiteral("Pintle") : PintleNames(count).value(pintle - 1);
}

int PrintPintlePageHead(PrintTarget& target, const TY_RudderData& rudder, double right)
{
    constexpr int kMostPintles = 3;
    ReportBlock head;
    head.AddTitle(target, QStringLiteral("PINTLES"), right, 1);
    head.AddEmpty(2);
    head.Print(target);
    // A negative count becomes 0 and prints the line for no pintle; 5 becomes 3.
    const int count = std::clamp<int>(rudder.NbPintles, 0, kMostPintles);
    if (count == 0)
        PrintAtColumn(target, 1, QStringLiteral("No pintle for this type of rudder"), true);
    return count;
}
