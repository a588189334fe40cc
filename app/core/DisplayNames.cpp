/*
 * Turns the project's codes into display text and regroups ship types and ice classes. Most names
 * go the same way: a function in codes maps the code to a text id, and RudderText fetches the
 * text. IceClassName works out its ids itself. The service and ice names also branch on the global
 * IsInlandRules, so the rule flags must match the project before they are called. Section labels
 * are built in layers, the short label first and then the level, and horn sections take their
 * number from HornListPosition.
 */
#include "DisplayNames.h"

#include "CodeTables.h"
#include "GeneralTools.h"
#include "Globals.h"
#include "HornSectionNumbers.h"
#include "Messages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The number as text with a blank reserved for its sign.
QString SignedNumberText(Long number)
{
    // The sign is written apart from the magnitude, so 3 and -3 take the same number of
    // characters.
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(number < 0 ? -number : number);
}

bool IsOneOf(Long value, std::initializer_list<Long> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

QString ShipTypeName(Long serviceNotation)
{
    const QString text = RudderText(codes::ServiceNotationTextId(serviceNotation));
    if (!IsInlandRules)
        return text;
    // The inland wording is looked up from the library's text, not from the code, so a change to
    // that text can also change the result here.
    return QString::fromStdU16String(codes::InlandServiceNotationText(text.toStdU16String()));
}

QString NavigationName(Long navigation)
{
    return RudderText(codes::NavigationTextId(navigation));
}

QString IceClassName(Long iceClass)
{
    if (IsInlandRules) {
        // The inland codes are not contiguous: a class from the sea-going list, such as 8, has no
        // name here and gives an empty string.
        switch (iceClass) {
        case 0: return RudderText(525);
        case 1: return QStringLiteral("ICE");
        case 20: return QStringLiteral("ICE-30");
        case 21: return QStringLiteral("ICE-40");
        case 22: return QStringLiteral("ICE-40+");
        default: return QString();
        }
    }
    if (iceClass == 0)
        return RudderText(525);
    // Texts 526 to 530 follow the class number, so class 3 reads text 528.
    if (iceClass >= 1 && iceClass <= 5)
        return QStringLiteral("ICE CLASS ") + RudderText(525 + iceClass);
    // The number runs from 1 to 7 and SignedNumberText puts its own blank before it: class 8 gives
    // text 531, two blanks and 3.
    if (iceClass >= 6 && iceClass <= 12)
        return RudderText(531) + QLatin1Char(' ') + SignedNumberText(iceClass - 5);
    // The count starts again at 1 for this series: 13 gives 1 and 19 gives 7.
    if (iceClass >= 13 && iceClass <= 19)
        return RudderText(532) + QLatin1Char(' ') + SignedNumberText(iceClass - 12);
    return QStringLiteral("ICE CLASS ") + RudderText(0);
}

QString MaterialName(const CMat& material)
{
    return RudderText(codes::MaterialTypeTextId(material.MatType()));
}

QString MaterialShortName(const CMat& material)
{
    return RudderText(codes::MaterialShortNameTextId(material.MatType()));
}

QString MaterialComboText(Long position, const TY_ShipData& ship)
{
    // A position of 0 or below never reaches Item. Without a material the type is kMatNone and the
    // yield 0, so neither prefix nor suffix is set.
    const CMat* material = position > 0 ? ship.Materials.Item(position) : nullptr;
    const Long type = material ? material->MatType() : kMatNone;
    const long yield = material ? std::lround(material->Yield()) : 0;
    QString prefix;
    QString suffix;
    switch (type) {
    case kMatSteel: prefix = QStringLiteral("ST"); break;
    case kMatStainless: prefix = QStringLiteral("SS"); break;
    case kMatAluRolled: prefix = QStringLiteral("AL"); suffix = QStringLiteral("ROL"); break;
    case kMatAluExtruded: prefix = QStringLiteral("AL"); suffix = QStringLiteral("EXT"); break;
    default: break;
    }
    // Three is a minimum width filled with zeros: a yield of 94.6 is rounded to 95 and shown as
    // 095, while 1000 keeps its four digits.
    return prefix + QStringLiteral("%1").arg(yield, 3, 10, QLatin1Char('0')) + suffix;
}

QString BearingMaterialName(Long bearingMaterial)
{
    return RudderText(codes::BearingMaterialTextId(bearingMaterial));
}

QString RudderTypeName(Long rudderType)
{
    return RudderText(codes::RudderTypeTextId(rudderType));
}

QString ReinforcementName(Long reinforcement)
{
    return RudderText(codes::ReinforcementTextId(reinforcement));
}

QString BladeProfileName(Long profileType)
{
    return RudderText(codes::ProfileTypeTextId(profileType));
}

QString BladeLocationName(Long location)
{
    return RudderText(codes::PropellerLocationTextId(location));
}

QString BladeTypeName(Long bladeType)
{
    return RudderText(codes::BladeTypeTextId(bladeType));
}

QString CouplingTypeName(Long couplingType)
{
    return RudderText(codes::CouplingTypeTextId(couplingType));
}

QString StiffenerPositionName(Long orientation)
{
    return RudderText(codes::StiffenerOrientationTextId(orientation));
}

QString SectionKindName(Long location)
{
    return RudderText(codes::SectionLocationTextId(location));
}

// The lists do not overlap, so the order of the tests does not matter. A type in none of them
// stands for itself: 2 stays 2.
Long ShipTypeGroup(Long shipType)
{
    if (IsOneOf(shipType, {1, 14, 19, 23}))
        return 1;
    if (IsOneOf(shipType, {3, 4}))
        return 3;
    if (IsOneOf(shipType, {5, 17, 24}))
        return 5;
    if (IsOneOf(shipType, {7, 20, 22}))
        return 7;
    if (IsOneOf(shipType, {6, 8, 9, 10, 21}))
        return 10;
    if (IsOneOf(shipType, {15, 16}))
        return 15;
    return shipType;
}

// The lists repeat those of ShipTypeGroup apart from type 23, so a change to one function must be
// carried to the other. The group has to be a representative: with 14, the default case matches
// type 14 alone instead of group 1.
bool IsSameShipTypeGroup(Long group, Long shipType)
{
    switch (group) {
    case 1: return IsOneOf(shipType, {1, 14, 19});
    case 3: return IsOneOf(shipType, {3, 4});
    case 5: return IsOneOf(shipType, {5, 17, 24});
    case 7: return IsOneOf(shipType, {7, 20, 22});
    case 10: return IsOneOf(shipType, {6, 8, 9, 10, 21});
    case 15: return IsOneOf(shipType, {15, 16});
    default: return shipType == group;
    }
}

Long AdaptIceClass(Long iceClass, Long newType, Long oldType, Integer reset)
{
    if (reset != 0)
        return 0;
    // Classes 13 to 19 lie 7 above their counterparts 6 to 12, so 15 becomes 8. Other classes pass
    // unchanged.
    if (oldType == codes::kIcebreaker)
        return iceClass >= 13 && iceClass <= 19 ? iceClass - 7 : iceClass;
    // Classes 0 to 6 all become 13, while 7 to 12 move up by 7, so 12 becomes 19. The step loses
    // detail: class 3 becomes 13 and, on leaving the icebreaker type again, 6 rather than 3.
    if (newType == codes::kIcebreaker) {
        if (iceClass >= 0 && iceClass <= 6)
            return 13;
        if (iceClass >= 7 && iceClass <= 12)
            return iceClass + 7;
    }
    return iceClass;
}

QString MetresText(Single metres)
{
    // QString::number ignores the user's locale, so the decimal sign is a point on every system.
    return QString::number(double(metres), 'f', 3);
}

QString SectionShortLabel(int index, const QString& name)
{
    return QStringLiteral("S ") + QString::number(index) + QStringLiteral(" - ") + name.trimmed();
}

QString SectionLabel(int index, Single z, const QString& name, bool capital)
{
    return SectionShortLabel(index, name) + QStringLiteral(" ( ") + (capital ? u'Z' : u'z') + QStringLiteral(" = ")
           + MetresText(z) + QStringLiteral("m )");
}

QString HornSectionShortLabel(const TY_HornData& horn, Integer h)
{
    return SectionShortLabel(HornListPosition(horn, h), RecordText(horn.HornSectH(h).Name));
}

QString HornSectionLabel(const TY_HornData& horn, Integer h)
{
    const TY_HornSectionH& section = horn.HornSectH(h);
    return SectionLabel(HornListPosition(horn, h), section.ZLoc, RecordText(section.Name), false);
}

QStringList SectionListLabels(SectionKind kind, const TY_RudderData& rudder, int count)
{
    QStringList labels;
    // Skipped sections make the list shorter than count, so a row of the list need not match a
    // section number.
    for (int i = 1; i <= count; ++i) {
        if (kind == SectionKind::Blade && rudder.Blade.Sections.InBounds(i)) {
            const TY_BladeSection& section = rudder.Blade.Sections(i);
            labels << SectionLabel(i, section.z, RecordText(section.Name), true);
        } else if (kind == SectionKind::HornHorizontal && rudder.Horn.HornSectH.InBounds(i)) {
            labels << HornSectionLabel(rudder.Horn, Integer(i));
        }
    }
    return labels;
}

QStringList PintleNames(int pintles)
{
    // Counts other than 2 and 3 give an empty list, so check its size before taking an item.
    switch (pintles) {
    case 3: return {QStringLiteral("Upper Pintle"), QStringLiteral("Middle Pintle"), QStringLiteral("Lower Pintle")};
    case 2: return {QStringLiteral("Upper Pintle"), QStringLiteral("Lower Pintle")};
    default: return {};
    }
}

QStringList BearingMaterialItems()
{
    return {QStringLiteral("1 - Lignum vitae"), QStringLiteral("2 - White metal, oil lubrificated"),
            QStringLiteral("3 - Synthetic material with hardness greater than 60 Shore D"),
            QStringLiteral("4 - Steel, bronze and hot-pressed bronze-graphite materials")};
}

QString RecordText(const ZText& text)
{
    return CutAtNul(QString::fromStdU16String(TextOf(text)));
}
