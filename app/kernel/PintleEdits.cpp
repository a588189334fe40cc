#include "kernel/PintleEdits.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"

#include <algorithm>

namespace {

constexpr Long kBearingMaterials = 4;
constexpr int kMostPintles = 3;

// The values with the material numbers the pintle already holds taken as
// none: a project file may name a material the table lacks (the list then
// shows no choice), and that must not block the pintle's other edits.
PintleValues ChangedMaterialsOnly(PintleValues values, const PintleValues& held)
{
    if (values.PintleMat == held.PintleMat)
        values.PintleMat = 0;
    if (values.GudgeonMat == held.GudgeonMat)
        values.GudgeonMat = 0;
    if (values.PintleBearMat == held.PintleBearMat)
        values.PintleBearMat = 0;
    return values;
}

}  // namespace

PintleValues PintleValuesOf(const TY_Pintle& pintle)
{
    return {pintle.PintleMat, pintle.dU,  pintle.tS,         pintle.d0, pintle.dG, pintle.dOuter,
            pintle.PintleBearMat, pintle.hm, pintle.GudgeonMat, pintle.ti, pintle.lc};
}

QString PintleValuesProblem(const PintleValues& values, Long materialCount)
{
    // The data file refuses sizes outside this range: a project holding one
    // could be saved but not opened again.
    const struct {
        Single value;
        const char* name;
    } sizes[] = {
        {values.dU, "dU"}, {values.tS, "tS"}, {values.ti, "ti"}, {values.d0, "d0"}, {values.dG, "dG"},
        {values.lc, "lc"}, {values.dOuter, "external diameter of the massive part"}, {values.hm, "bearing length"},
    };
    for (const auto& size : sizes)
        if (!bounds::kMillimetres.Contains(size.value))
            return QStringLiteral("The %1 of a pintle must be a number within %2.")
                .arg(QString::fromLatin1(size.name), bounds::kMillimetres.Text());
    if (values.PintleMat < 0 || values.PintleMat > materialCount)
        return QStringLiteral("The pintle material %1 does not exist.").arg(values.PintleMat);
    if (values.GudgeonMat < 0 || values.GudgeonMat > materialCount)
        return QStringLiteral("The gudgeon material %1 does not exist.").arg(values.GudgeonMat);
    if (values.PintleBearMat < 0 || values.PintleBearMat > kBearingMaterials)
        return QStringLiteral("The bearing material %1 does not exist.").arg(values.PintleBearMat);
    return QString();
}

bool StorePintleValues(int pintle, const PintleValues& values)
{
    if (pintle < 1 || pintle > kMostPintles)
        return false;
    TY_Pintle& target = Project.RudderData.Pintle(pintle);
    if (values == PintleValuesOf(target))
        return false;
    const QString problem = PintleValuesProblem(ChangedMaterialsOnly(values, PintleValuesOf(target)),
                                                Project.ShipData.Materials.Count());
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    DataChanged(QStringLiteral("Pintle data changes"));
    if (values.dU != target.dU)
        target.PintleDia = values.dU;
    target.PintleMat = values.PintleMat;
    target.dU = values.dU;
    target.tS = values.tS;
    target.d0 = values.d0;
    target.dG = values.dG;
    target.dOuter = values.dOuter;
    target.PintleBearMat = values.PintleBearMat;
    target.hm = values.hm;
    target.GudgeonMat = values.GudgeonMat;
    target.ti = values.ti;
    target.lc = values.lc;
    return true;
}

QStringList PintleFrameTitles(Long rudderType)
{
    const int count = std::clamp<int>(codes::RudderTypePintleCount(rudderType), 0, kMostPintles);
    QStringList titles = PintleNames(count);
    while (titles.size() < count)
        titles << QString();
    return titles;
}
