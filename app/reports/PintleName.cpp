#include "PintleName.h"

#include "PageFlow.h"
#include "TextPrimitives.h"

#include <algorithm>

QString PintleName(const TY_RudderData& rudder, int pintle)
{
    switch (rudder.eRudderType) {
    case 1:
        switch (pintle) {
        case 1: return QStringLiteral("Upper Pintle");
        case 2: return QStringLiteral("Middle Pintle");
        case 3: return QStringLiteral("Lower Pintle");
        default: return {};
        }
    case 2:
    case 4:
        switch (pintle) {
        case 1: return QStringLiteral("Upper Pintle");
        case 2: return QStringLiteral("Lower Pintle");
        default: return {};
        }
    case 3:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
        return pintle == 1 ? QStringLiteral("Pintle") : QString();
    default:  // 6 and 6 bis have no pintle
        return {};
    }
}

int PrintPintlePageHead(PrintTarget& target, const TY_RudderData& rudder, double right)
{
    constexpr int kMostPintles = 3;
    NewPageIfNeeded(target, 4);
    PrintTitle(target, QStringLiteral("PINTLES"), right, 1);
    NewLines(target, 2);
    const int count = std::clamp<int>(rudder.NbPintles, 0, kMostPintles);
    if (count == 0)
        PrintAtColumn(target, 1, QStringLiteral("No pintle for this type of Zodoze"), true);
    return count;
}
