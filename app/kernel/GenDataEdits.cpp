#include "GenDataEdits.h"

#include "BladePreparation.h"
#include "MaterialIndexes.h"
#include "Pintles.h"
#include "RuleCoefficients.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderFileFormat.h"
#include "core/ValueBounds.h"

#include <cmath>

namespace {

constexpr Single kKmPerKnot = 1.852f;
constexpr Single kLowestInlandX = Single(bounds::kInlandX.low);
constexpr Single kHighestInlandX = Single(bounds::kInlandX.high);
using codes::kUserDefinedProfile;

// The characters of the text that the data file, written in Windows-1252,
// cannot hold.
QString CharactersNotStored(const QString& text)
{
    QString missing;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const bool pair = text.at(k).isHighSurrogate() && k + 1 < text.size();
        const QString character = text.mid(k, pair ? 2 : 1);
        if (rudfile::TextFromAnsi(rudfile::AnsiFromText(character).toStdString()) != character && !missing.contains(character))
            missing += character;
        if (pair)
            ++k;
    }
    return missing;
}

// A number of the form with the range it must lie in, as the message names it.
struct BoundedNumber {
    Single value;
    Single held;
    const ValueRange& range;
    const char* name;
    bool isSpeed = false;
};

// A speed's range as the form shows it: in km/h under the inland rules.
QString SpeedWording(Long ruleSet)
{
    if (ruleSet != codes::kInland)
        return bounds::kSpeed.Wording();
    return QStringLiteral("from %1 to %2 km/h")
        .arg(double(ShownSpeed(Single(bounds::kSpeed.low), ruleSet)))
        .arg(double(ShownSpeed(Single(bounds::kSpeed.high), ruleSet)));
}

}  // namespace

GenDataValues GenDataValuesOf(const TY_Rudder& project)
{
    const TY_ShipData& ship = project.ShipData;
    const TY_RudderData& rudder = project.RudderData;
    GenDataValues values;
    values.ShipName = QString::fromStdU16String(TextOf(ship.ShipName));
    values.Builder = QString::fromStdU16String(TextOf(ship.Builder));
    values.JobDescription = QString::fromStdU16String(TextOf(ship.JobDescription));
    values.Navigation = ship.Navigation;
    values.INRange = ship.INRange;
    values.INXRange = ship.INXRange;
    values.IceClass = ship.IceClass;
    values.Length = ship.Length;
    values.Draught = ship.Draught;
    values.AhSpeed = ship.AhSpeed;
    values.AsSpeed = ship.AsSpeed;
    values.GrHeight = ship.GrHeight;
    values.GrBreadth = ship.GrBreadth;
    values.MoreThan36Pax = ship.MoreThan36Pax;
    values.IsRudderData = ship.IsRudderData;
    values.eRudderType = rudder.eRudderType;
    values.eCouplingType = rudder.eCouplingType;
    values.Propeller = rudder.Propeller;
    values.eBladType = rudder.eBladType;
    values.eProfilType = rudder.eProfilType;
    values.R2Ahead = rudder.R2Ahead;
    values.R2Astern = rudder.R2Astern;
    values.AreaHP = rudder.AreaHP;
    values.Nozzle = project.NozzleData;
    return values;
}

QString GenDataValuesProblem(const GenDataValues& values, const TY_Rudder& project)
{
    const struct {
        const QString& text;
        const char* name;
    } texts[] = {{values.ShipName, "ship name"},
                 {values.Builder, "builder"},
                 {values.JobDescription, "description of the job"}};
    for (const auto& text : texts) {
        const QString missing = CharactersNotStored(text.text);
        if (!missing.isEmpty())
            return QStringLiteral("The %1 holds characters that the project file cannot store: %2. "
                                  "Please write them otherwise.")
                .arg(QString::fromLatin1(text.name), missing);
    }

    const GenDataValues held = GenDataValuesOf(project);
    const Long ruleSet = project.ShipData.RuleSet;
    const BoundedNumber numbers[] = {
        {values.Length, held.Length, bounds::kShipLength, "length"},
        {values.Draught, held.Draught, bounds::kDraught, "draught"},
        {values.AhSpeed, held.AhSpeed, bounds::kSpeed, "maximum ahead service speed", true},
        {values.AsSpeed, held.AsSpeed, bounds::kSpeed, "maximum astern speed", true},
        {values.INXRange, held.INXRange, bounds::kInlandX, "X of the navigation range IN(X)"},
        {values.GrHeight, held.GrHeight, bounds::kLevel, "height of the graphical bounds"},
        {values.GrBreadth, held.GrBreadth, bounds::kLevel, "breadth of the graphical bounds"},
        {values.R2Ahead, held.R2Ahead, bounds::kFactor, "r2 (ahead)"},
        {values.R2Astern, held.R2Astern, bounds::kFactor, "r2 (astern)"},
        {values.AreaHP, held.AreaHP, bounds::kArea, "area of rudder post or rudder horn"},
    };
    for (const BoundedNumber& number : numbers) {
        // A number the project holds stays as it is: a new project's length
        // of 0, not given yet, does not block the edit of another field.
        if (number.value == number.held || number.range.Contains(number.value))
            continue;
        const QString range = number.isSpeed ? SpeedWording(ruleSet) : number.range.Wording();
        return QStringLiteral("The %1 must be a number %2.").arg(QString::fromLatin1(number.name), range);
    }

    if (values.IsRudderData == kFalse) {
        const TY_NozzleData& nozzle = values.Nozzle;
        const Single nozzleValues[] = {nozzle.gd(0), nozzle.gd(1), nozzle.p(0), nozzle.p(1), nozzle.s(0),
                                       nozzle.s(1),  nozzle.s(2),  nozzle.s(3), nozzle.s(4), nozzle.s(5)};
        for (Single value : nozzleValues)
            if (!std::isfinite(value))
                return QStringLiteral("A value of the steering nozzle is not a number.");
    }
    return QString();
}

bool StoreGenDataValues(const GenDataValues& values)
{
    const QString problem = GenDataValuesProblem(values, Project);
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    DataChanged(QStringLiteral("Main data changes"));
    TY_ShipData& ship = Project.ShipData;
    SetText(ship.ShipName, values.ShipName.toStdU16String());
    SetText(ship.Builder, values.Builder.toStdU16String());
    SetText(ship.JobDescription, values.JobDescription.toStdU16String());
    ship.Navigation = values.Navigation;
    ship.INRange = values.INRange;
    ship.INXRange = values.INXRange;
    ship.IceClass = values.IceClass;
    ship.Length = values.Length;
    ship.Draught = values.Draught;
    ship.AhSpeed = values.AhSpeed;
    ship.AsSpeed = values.AsSpeed;
    ship.GrHeight = values.GrHeight;
    ship.GrBreadth = values.GrBreadth;
    ship.MoreThan36Pax = values.MoreThan36Pax;
    ship.IsRudderData = values.IsRudderData;
    if (values.IsRudderData == kFalse) {
        Project.NozzleData = values.Nozzle;
        return true;
    }

    TY_RudderData& rudder = Project.RudderData;
    const bool newRudderType = values.eRudderType != rudder.eRudderType;
    rudder.eRudderType = values.eRudderType;
    rudder.eCouplingType = values.eCouplingType;
    rudder.Propeller = values.Propeller;
    rudder.eBladType = values.eBladType;
    rudder.eProfilType = values.eProfilType;
    rudder.R2Ahead = values.R2Ahead;
    rudder.R2Astern = values.R2Astern;
    rudder.AreaHP = values.AreaHP;

    if (newRudderType) {
        SetPintleCount(rudder);
        // The type decides which crossings of the stock axis are cut-outs.
        UpdateContourFields(rudder, kFalse);
    }
    ResetMaterialIndexes(Project, ship.Materials.Count());
    return true;
}

Single ShownSpeed(Single knots, Long ruleSet)
{
    return ruleSet == codes::kInland ? knots * kKmPerKnot : knots;
}

Single SpeedOfShown(Single shown, Single storedKnots, Long ruleSet)
{
    if (ruleSet != codes::kInland)
        return shown;
    // The box shows two decimals.
    if (std::fabs(shown - storedKnots * kKmPerKnot) < 0.005f)
        return storedKnots;
    return shown / kKmPerKnot;
}

Single InlandXOfRange(Long range)
{
    return range == 1 ? 0.31f : kLowestInlandX;
}

void TakeInlandX(GenDataValues& values, Single typed)
{
    if (typed == kLowestInlandX) {
        values.INRange = 0;
        values.INXRange = typed;
    } else if (typed < kLowestInlandX) {
        values.INRange = 0;
        values.INXRange = kLowestInlandX;
        WarningBox(QStringLiteral("The X of the navigation range IN(X) cannot be below 0.3 m: "
                                  "the range IN is taken."));
    } else if (!(typed <= kHighestInlandX)) {
        values.INRange = 1;
        values.INXRange = 1;
        WarningBox(QStringLiteral("The X of the navigation range IN(X) cannot be above 2 m: "
                                  "X is set to 1.00 m."));
    } else {
        values.INRange = 1;
        values.INXRange = typed;
    }
}

bool ShowsPassengerBox(const TY_ShipData& ship)
{
    return ship.RuleSet == codes::kYachts && ship.ServiceNotation == 24;
}

bool HasTypedR2(Long profileType)
{
    return profileType == kUserDefinedProfile;
}

Single ShownR2(const TY_RudderData& rudder, int condition)
{
    if (HasTypedR2(rudder.eProfilType))
        return condition == 1 ? rudder.R2Ahead : rudder.R2Astern;
    return ProfileCoefK2(Integer(rudder.eProfilType), Integer(condition));
}
