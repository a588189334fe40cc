#include "PintleName.h"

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
