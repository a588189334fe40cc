#include "kernel/ComputationDriver.h"

#include "HornSectionNumbers.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/LengthUnits.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BladeGeometry.h"
#include "kernel/BladePlating.h"
#include "kernel/BladePreparation.h"
#include "kernel/BladeSectionChecks.h"
#include "kernel/ConeCoupling.h"
#include "kernel/ConeKey.h"
#include "kernel/DCBeamModel.h"
#include "kernel/DCResults.h"
#include "kernel/FlangeCoupling.h"
#include "kernel/ForceAndTorque.h"
#include "kernel/HornSections.h"
#include "kernel/MissingMaterials.h"
#include "kernel/NotCalculable.h"
#include "kernel/Pintles.h"
#include "kernel/PolygonTools.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RunInputChecks.h"
#include "kernel/SectionProperties.h"
#include "kernel/StockDiameters.h"
#include "kernel/ValueUpdates.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <exception>

BeamInput GoverningBeamModel;

namespace {

constexpr Long kSectionInWayOfRecess = 3;

// How a step leaves the run.
enum class Outcome { Continue, Partial, Failed };

// Refuses a second run while one is under way: events let through during a
// run may bring another start command.
class RunGuard {
public:
    RunGuard() : acquired_(!underWay_) { underWay_ = true; }
    ~RunGuard()
    {
        if (acquired_)
            underWay_ = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    bool Acquired() const { return acquired_; }

private:
    static inline bool underWay_ = false;
    bool acquired_;
};

// The three ways a text reaches the error list.
void PostDirectLine(const QString& text)
{
    Ui().PostErrorLine(text);
}

void PostPlainLine(const QString& text)
{
    PostError(text);
}

void PostErrorLine(const QString& text)
{
    PostError(MessageText(Message::kErrorLine), {text});
}

bool IsSet(Boolean flag)
{
    return flag != kFalse;
}

// One computation run over the project's records.
class ComputationRun {
public:
    ComputationRun(const TY_Rudder& project, TY_ResRudder& results)
        : project_(project), ship_(project.ShipData), rudder_(project.RudderData), results_(results)
    {
    }

    Outcome Steps();
    void SuccessTail();
    // A stock step left unfinished by an unexpected error.
    void AbandonStockStep();
    // The checks of the chosen assessments that a run ended partly did not
    // reach read as not calculable.
    void MarkSkippedAssessments();
    // Values that are not finite numbers are posted as not calculable.
    void CheckResultsAreFinite();
    // Names the parts computed without a material in one warning line.
    void PostPartsWithoutMaterial();

private:
    Outcome ChoiceHasItsLoads();
    Outcome ValuesWithinRanges();
    Outcome MaterialsAndBlade();
    Outcome RuleDataAndAxis();
    Outcome BladeGeometryStep();
    Outcome ForceStep();
    Outcome StockStep();
    Outcome BeamModelsOfForceSet(ForceSet& forces, DCCaseResults& dc, Boolean ice, Fixed<BeamInput, 1, 2>& models);
    void StockDiametersOfForceSet(const ForceSet& forces, StockResult& reference, StockResult& withMaterial);
    Outcome FailStockStep();
    void DecideGoverningSet();
    void SectionStep();
    void HornSectionStep();
    Outcome CouplingStep();
    Outcome FlangeStep(const StockResult& stock, Single bendingDiameter);
    Outcome ConeStep(const StockResult& stock, Single torsionDiameter);
    bool ConeMomentFromBeamModel(Single& M);
    Outcome PintleStep();
    Outcome PlatingStep();
    void CheckMaterial(Long index, const QString& part);

    Single PlatingNavCoef() const;
    bool HasSections() const { return rudder_.Blade.Sections.UBound() > 0; }
    bool UsesBeamModel() const { return IsSet(results_.StatusFlags(kUseDirectCalculation)); }
    bool IsInlandTug() const
    {
        return ship_.RuleSet == codes::kInland && ship_.ServiceNotation == codes::kTug;
    }

    const TY_Rudder& project_;
    const TY_ShipData& ship_;
    const TY_RudderData& rudder_;
    TY_ResRudder& results_;
    bool iceCase_ = false;
    Integer forceStatus_ = kForceOk;
    bool stockStepOpen_ = false;
    // This run solved the beam model of the governing force set.
    bool beamModelSolved_ = false;
    bool bladeMaterialUsable_ = true;
    PartsWithoutMaterial withoutMaterial_;
    // The steps of the chosen assessments that the run reached.
    bool reachedStock_ = false;
    bool reachedSections_ = false;
    bool reachedCoupling_ = false;
    bool reachedPintles_ = false;
    Fixed<BeamInput, 1, 2> normalModels_;
    Fixed<BeamInput, 1, 2> iceModels_;
};

// Keeps the caller's choice (flags 10 to 20) and clears everything else.
void ResetResults(TY_ResRudder& results)
{
    const Fixed<Boolean, 0, 20> kept = results.StatusFlags;
    results = TY_ResRudder{};
    for (int i = kAskStock; i <= kUseDirectCalculation; ++i)
        results.StatusFlags(i) = kept(i);
}

Outcome ComputationRun::Steps()
{
    Outcome outcome = ChoiceHasItsLoads();
    if (outcome == Outcome::Continue)
        outcome = ValuesWithinRanges();
    if (outcome == Outcome::Continue)
        outcome = MaterialsAndBlade();
    if (outcome == Outcome::Continue)
        outcome = RuleDataAndAxis();
    if (outcome == Outcome::Continue)
        outcome = BladeGeometryStep();
    if (outcome != Outcome::Continue)
        return outcome;

    if (IsSet(results_.StatusFlags(kAskStock)) || IsSet(results_.StatusFlags(kAskPlating))) {
        outcome = ForceStep();
        if (outcome != Outcome::Continue)
            return outcome;
    }
    if (IsSet(results_.StatusFlags(kAskStock))) {
        outcome = StockStep();
        if (outcome != Outcome::Continue)
            return outcome;
    }
    if (IsSet(results_.StatusFlags(kAskSections)) || IsSet(results_.StatusFlags(kAskPlating))) {
        const QString fault = BladeMaterialFault(ship_, rudder_);
        bladeMaterialUsable_ = fault.isEmpty();
        if (!bladeMaterialUsable_)
            PostErrorLine(fault);
    }
    if (IsSet(results_.StatusFlags(kAskSections)) && HasSections())
        SectionStep();
    if (IsSet(results_.StatusFlags(kAskHornSections)))
        HornSectionStep();

    outcome = CouplingStep();
    if (outcome == Outcome::Continue)
        outcome = PintleStep();
    if (outcome == Outcome::Continue)
        outcome = PlatingStep();
    return outcome;
}

// A choice that would run an assessment on loads never computed is refused.
Outcome ComputationRun::ChoiceHasItsLoads()
{
    const QString fault = AssessmentsWithoutLoadsFault(results_);
    if (fault.isEmpty())
        return Outcome::Continue;
    PostErrorLine(fault);
    return Outcome::Failed;
}

// A value outside the range its form takes would reach the results.
Outcome ComputationRun::ValuesWithinRanges()
{
    const QStringList faults = OutOfRangeFaults(project_, UsesBeamModel() ? BeamModel::Read : BeamModel::IfGiven);
    for (const QString& fault : faults)
        PostErrorLine(fault);
    return faults.isEmpty() ? Outcome::Continue : Outcome::Failed;
}

Outcome ComputationRun::MaterialsAndBlade()
{
    if (ship_.Materials.Count() == 0) {
        PostDirectLine(MessageText(Message::kNoMaterials));
        return Outcome::Failed;
    }
    // The blade data, like every value derived from what the user gave,
    // are the project's (ProjectRecompute.h): an open outline has no plates.
    if (!IsSet(rudder_.IsBladeClosed)) {
        PostDirectLine(MessageText(Message::kBladeNotClosed));
        return Outcome::Failed;
    }
    return Outcome::Continue;
}

Outcome ComputationRun::RuleDataAndAxis()
{
    SetHornFlag(rudder_, results_.RuleData);
    SetServiceFlag(ship_.ServiceNotation, results_.RuleData, ship_.RuleSet);
    ComputeRuleSpeeds(ship_, results_.RuleData);
    Single firstCutOut = 0;
    Single secondCutOut = 0;
    Integer status = kStockAxisOk;
    CheckStockAxisCrossings(rudder_.Blade.Contour.Nodes, rudder_.X, rudder_, results_.AxisZLow, results_.AxisZHigh,
                            results_.AxisZCutLow, results_.AxisZCutUp, firstCutOut, secondCutOut, status, kTrue);
    // The crossing check has posted its own lines.
    if (status != kStockAxisOk)
        return Outcome::Failed;
    if (HasSections())
        results_.SectionResults.ReDim(1, rudder_.Blade.Sections.UBound());
    return Outcome::Continue;
}

Outcome ComputationRun::BladeGeometryStep()
{
    Ui().ShowStatusText(StatusText(Status::kComputeBlade));
    Integer status = kBladeGeoOk;
    ComputeBladeGeometry(rudder_, results_.RuleData.HornFlag, results_.AxisZCutLow, results_.BladeGeoResult, status);
    switch (status) {
    case kBladeGeoOk:
        results_.StatusFlags(kFlagBladeGeometry) = kTrue;
        return Outcome::Continue;
    case kBladeGeoNoContour:
        PostPlainLine(MessageText(Message::kNoBladeGeometryInput));
        break;
    case kBladeGeoNoArea:
        PostPlainLine(MessageText(Message::kNoBladeArea));
        break;
    case kBladeGeoAxisMisses:
        PostPlainLine(MessageText(Message::kWrongStockZ));
        break;
    case kBladeGeoMeanError:
        PostPlainLine(MessageText(Message::kHmeanBmeanError));
        break;
    default:
        break;
    }
    return Outcome::Failed;
}

// Without a rudder force no load of the run is known: every assessment
// would be checked on zero loads, so the run ends here.
Outcome ComputationRun::ForceStep()
{
    iceCase_ = ComputesIceForceSet(ship_);
    Ui().ShowStatusText(StatusText(Status::kForceAndTorque));
    const RuleSpeeds& speeds = results_.RuleData.RuleSpeeds;
    const Single factor = codes::ForceSpeedFactor(ship_.RuleSet);
    Fixed<Single, 1, 2> v;
    v(1) = speeds.VAhead * factor;
    v(2) = speeds.VAstern * factor;
    forceStatus_ = kForceOk;
    ComputeForceAndTorque(v, ship_, kFalse, rudder_, results_.RuleData, AxisLevelsOf(results_),
                          results_.BladeGeoResult, results_.NormalForces, forceStatus_);
    const QString fault = ForceInputFault(ship_, rudder_, results_.NormalForces);
    if (!fault.isEmpty()) {
        PostErrorLine(fault);
        return Outcome::Partial;
    }
    if (forceStatus_ == kForceNoBendingMoment)
        PostPlainLine(MessageText(Message::kLowerBearingNoBendingMoment));
    else
        results_.StatusFlags(kFlagForces) = kTrue;
    return Outcome::Continue;
}

Outcome ComputationRun::StockStep()
{
    Ui().ShowStatusText(StatusText(Status::kRuleStockDiameter));
    reachedStock_ = true;
    if (UsesBeamModel()) {
        // Whatever happens now, no model of an earlier run stays behind.
        GoverningBeamModel = BeamInput{};
        if (!IsSet(CheckDirectCalcData(rudder_, results_))) {
            PostPlainLine(MessageText(Message::kBeamModelProblem));
            return Outcome::Failed;
        }
        results_.StatusFlags(kFlagStockBeamModel) = kTrue;
        stockStepOpen_ = true;
        if (!codes::RudderTypeHasUniformLoad(rudder_.eRudderType))
            CheckMaterial(rudder_.Blade.Contour.iMat, MessageText(Message::kPartBlade));
        if (BeamModelsOfForceSet(results_.NormalForces, results_.NormalDC, kFalse, normalModels_) != Outcome::Continue)
            return FailStockStep();
    }
    StockDiametersOfForceSet(results_.NormalForces, results_.StockNormalRef, results_.StockNormalMat);

    if (iceCase_) {
        const RuleSpeeds& speeds = results_.RuleData.RuleSpeeds;
        Fixed<Single, 1, 2> v;
        v(1) = speeds.VIceAhead;
        v(2) = speeds.VIceAstern;
        Integer iceStatus = kForceOk;
        ComputeForceAndTorque(v, ship_, kTrue, rudder_, results_.RuleData, AxisLevelsOf(results_),
                              results_.BladeGeoResult, results_.IceForces, iceStatus);
        // The lower-bearing geometry is that of the normal set, already
        // reported when it failed there.
        if (iceStatus == kForceNoBendingMoment && forceStatus_ == kForceOk) {
            PostPlainLine(MessageText(Message::kLowerBearingNoBendingMoment));
            results_.StatusFlags(kFlagForces) = kFalse;
        }
        if (IsSet(results_.StatusFlags(kFlagStockBeamModel))
            && BeamModelsOfForceSet(results_.IceForces, results_.IceDC, kTrue, iceModels_) != Outcome::Continue)
            return FailStockStep();
        StockDiametersOfForceSet(results_.IceForces, results_.StockIceRef, results_.StockIceMat);
    }

    DecideGoverningSet();
    results_.StatusFlags(kFlagStockBeamModel) =
        ToBoolean(IsSet(results_.StatusFlags(kFlagStockBeamModel)) && IsSet(results_.StatusFlags(kFlagForces)));
    stockStepOpen_ = false;
    return Outcome::Continue;
}

// Builds, solves and reads the beam model of both conditions of one force
// set. A model that cannot be built or solved fails the stock step: its
// results would be zeros that read as a stock without load.
Outcome ComputationRun::BeamModelsOfForceSet(ForceSet& forces, DCCaseResults& dc, Boolean ice,
                                             Fixed<BeamInput, 1, 2>& models)
{
    for (int c = 1; c <= 2; ++c) {
        BeamInput beam;
        if (!IsSet(BuildBeamModel(ship_, rudder_, beam, forces, c, results_))) {
            PostPlainLine(MessageText(Message::kDirectCalculationInconsistent));
            return Outcome::Failed;
        }
        if (SolveBeamModel(rudder_.eRudderType, beam) == 0) {
            CursorDefault();
            Ui().MessageBox(MessageText(Message::kBeamSolverFailed), ApplicationTitle(), MsgButtons::Ok,
                            MsgIcon::Exclamation);
            CursorHourglass();
            return Outcome::Failed;
        }
        ProcessBeamResults(rudder_, beam, c, dc, forces, results_.BladeGeoResult.Hmean, ice, results_.AxisZLow,
                           results_.PintleResults);
        StoreBearingReactions(results_, rudder_, ice, c, forces, dc);
        if (HasSections()) {
            const Single z0 = BeamStartZ(rudder_, beam, results_.AxisZLow);
            BladeSectionLoads(rudder_, rudder_.Blade.Sections, z0, beam.Spans, c, results_.SectionResults, ice);
        }
        models(c) = beam;
    }
    return Outcome::Continue;
}

// The bearing reactions of the beam model are in place before the second
// call reads them.
void ComputationRun::StockDiametersOfForceSet(const ForceSet& forces, StockResult& reference,
                                              StockResult& withMaterial)
{
    const Boolean useBeam = results_.StatusFlags(kUseDirectCalculation);
    CheckMaterial(rudder_.iMat, MessageText(Message::kPartStock));
    withoutMaterial_.CheckBearing(rudder_.BearMat, MessageText(Message::kPartStockBearings));
    ComputeStockDiameters(0, kFalse, useBeam, ship_, rudder_, forces, reference);
    ComputeStockDiameters(rudder_.iMat, results_.RuleData.ServiceFlag, useBeam, ship_, rudder_, forces, withMaterial);
}

Outcome ComputationRun::FailStockStep()
{
    AbandonStockStep();
    return Outcome::Failed;
}

void ComputationRun::AbandonStockStep()
{
    if (!stockStepOpen_)
        return;
    results_.StatusFlags(kFlagStockBeamModel) = kFalse;
    GoverningBeamModel = BeamInput{};
    stockStepOpen_ = false;
}

// A tie goes to the ice set; without an ice set its values are 0, below the
// normal set's (the force step has made sure of a rudder force).
void ComputationRun::DecideGoverningSet()
{
    const bool beam = UsesBeamModel();
    const Single normal = beam ? results_.StockNormalMat.DMaxBendDC : results_.StockNormalMat.DMaxBend;
    const Single ice = beam ? results_.StockIceMat.DMaxBendDC : results_.StockIceMat.DMaxBend;
    results_.IceGoverns = ToBoolean(Single(MaxOf(normal, {ice})) == ice);
    if (beam) {
        GoverningBeamModel = IsSet(results_.IceGoverns) ? iceModels_(1) : normalModels_(1);
        beamModelSolved_ = true;
    }
}

void ComputationRun::SectionStep()
{
    reachedSections_ = true;
    results_.StatusFlags(kFlagSections) = kTrue;
    const Long blade = rudder_.Blade.Contour.iMat;
    const CMat* material = blade != 0 ? ship_.Materials.Item(blade) : nullptr;
    results_.BladeMaterialK = 1.0f;
    if (material)
        results_.BladeMaterialK = ship_.RuleSet == codes::kYachts ? MaterialFactorK1(*material, ship_.RuleSet)
                                                                  : MaterialFactorK(*material, ship_.RuleSet);
    // The inland rules give the sections their properties but no stress check.
    const bool checked = codes::IsSeaGoingRuleSet(ship_.RuleSet);
    for (int i = 1; i <= rudder_.Blade.Sections.UBound(); ++i) {
        Ui().ShowStatusText(StatusText(Status::kComputeBladeSection).arg(i));
        const TY_BladeSection& section = rudder_.Blade.Sections(i);
        if (section.Nodes.UBound() <= 1)
            continue;
        SectionResult& result = results_.SectionResults(i);
        result.YMax = MaxProfileOrdinate(section.Nodes, section.ArcCoef);
        ComputeSectionProperties(section, result);
        if (!checked)
            continue;
        // The blade material has been reported: its allowable stresses are unknown.
        if (!bladeMaterialUsable_) {
            MarkNotCalculable(result);
            continue;
        }
        CheckMaterial(blade, MessageText(Message::kPartBlade));
        Integer status = CheckSectionStresses(results_.BladeMaterialK, kFalse, result, results_.IceGoverns,
                                              ship_.RuleSet, results_.RuleData.HornFlag);
        if (section.Loc == kSectionInWayOfRecess)
            status |= CheckSectionStresses(results_.BladeMaterialK, kTrue, result, results_.IceGoverns,
                                           ship_.RuleSet, results_.RuleData.HornFlag);
        if (status != kSectionChecked)
            PostDirectLine(MessageText(Message::kBladeSectionNotCalculable).arg(i));
    }
}

void ComputationRun::HornSectionStep()
{
    const int n = rudder_.Horn.HornSectH.UBound();
    if (n == 0)
        return;
    results_.HornResults.ReDim(1, n);
    const Boolean useIce = ToBoolean(IsSet(results_.IceGoverns) && iceCase_);
    for (int i = 1; i <= n; ++i) {
        ComputeHornSection(Integer(i), rudder_.Horn, results_.HornResults(i));
        HornSectionForces(Integer(i), results_.StatusFlags(kUseDirectCalculation), rudder_, results_);
        CheckMaterial(rudder_.Horn.HornSectH(i).iMat,
                      MessageText(Message::kPartHornSection).arg(HornListPosition(rudder_.Horn, Integer(i))));
        HornSectionStresses(Integer(i), rudder_, ship_.Materials, results_.HornResults(i), useIce, ship_.RuleSet);
    }
}

Outcome ComputationRun::CouplingStep()
{
    if (!IsSet(results_.StatusFlags(kAskCoupling)))
        return Outcome::Continue;
    Ui().ShowStatusText(StatusText(Status::kComputeCoupling));
    reachedCoupling_ = true;
    const StockResult& stock = IsSet(results_.IceGoverns) ? results_.StockIceMat : results_.StockNormalMat;
    const bool beam = UsesBeamModel();
    switch (rudder_.eCouplingType) {
    case codes::kHorizontalFlange:
        return FlangeStep(stock, beam ? stock.DMaxBendDC : stock.DMaxBend);
    case codes::kCone:
        return ConeStep(stock, beam ? stock.DMaxTorsDC : stock.DMaxTors);
    default:
        return Outcome::Continue;
    }
}

Outcome ComputationRun::FlangeStep(const StockResult& stock, Single bendingDiameter)
{
    Integer status = kFlangeOk;
    CheckMaterial(rudder_.Coupling.Flange.iMat, MessageText(Message::kPartFlange));
    CheckMaterial(rudder_.Coupling.Flange.Bolts.iMat, MessageText(Message::kPartBolts));
    ComputeFlangeCoupling(rudder_.Coupling.Flange, ship_.Materials, bendingDiameter, stock.K1,
                          results_.FlangeResult, ship_.RuleSet, status);
    switch (status) {
    case kFlangeOk:
        return Outcome::Continue;
    case kFlangeNoBolts:
        PostErrorLine(MessageText(Message::kNoBolts));
        return Outcome::Continue;
    case kFlangeBoltsOutside:
        PostErrorLine(MessageText(Message::kBoltsOutOfFlange));
        return Outcome::Continue;
    case kFlangeNoOutline:
        PostErrorLine(MessageText(Message::kNoFlange));
        return Outcome::Continue;
    case kFlangeNoBoltMaterial:
        PostErrorLine(MessageText(Message::kNoBoltsMaterial));
        return Outcome::Partial;
    case kFlangeNoStockDiameter:
        PostErrorLine(MessageText(Message::kNoRuleStockDiameter));
        MarkNotCalculable(results_.FlangeResult);
        return Outcome::Partial;
    default:
        PostErrorLine(MessageText(Message::kCouplingFailed));
        return Outcome::Partial;
    }
}

// The moment at the coupling's level in the solved model of the governing
// set; false when the level lies outside the model.
bool ComputationRun::ConeMomentFromBeamModel(Single& M)
{
    const ZArray<BeamSpan>& spans = GoverningBeamModel.Spans;
    const Single z0 = BeamStartZ(rudder_, GoverningBeamModel, results_.AxisZLow);
    if (FindBeamSpan(spans, z0, rudder_.ZCCMid, kBladeTolerance) == 0)
        return false;
    Single V = 0;
    Single R = 0;
    BeamResultsAtZ(rudder_.ZCCMid, z0, spans, M, V, R);
    return true;
}

Outcome ComputationRun::ConeStep(const StockResult& stock, Single torsionDiameter)
{
    // The moment in the coupling comes from this run's beam model only. The
    // rudder types without a model (1 and 3) take none.
    Single M = 0;
    bool momentKnown = true;
    if (UsesBeamModel()) {
        if (rudder_.ZCCMid == 0) {
            PostErrorLine(MessageText(Message::kConeLevelNotInput));
        } else if (beamModelSolved_ && GoverningBeamModel.Spans.UBound() > 0) {
            momentKnown = ConeMomentFromBeamModel(M);
            if (!momentKnown)
                PostErrorLine(MessageText(Message::kConeLevelOutsideBeamModel));
        }
    }
    Integer status = kConeOk;
    const TY_Cone& cone = rudder_.Coupling.Cone;
    CheckMaterial(cone.iMAt, MessageText(Message::kPartCone));
    if (HasConeKey(cone))
        CheckMaterial(cone.iKeyMat, MessageText(Message::kPartConeKey));
    ComputeConeCoupling(ship_.RuleSet, rudder_.Coupling.Cone, ship_.Materials, stock.K1, rudder_.iMat,
                        torsionDiameter, MetresToMillimetres(rudder_.DSto(2)), std::fabs(M), results_.ConeResult,
                        status);
    if (!momentKnown)
        MarkConeMomentNotCalculable(results_.ConeResult);
    switch (status) {
    case kConeOk:
        return Outcome::Continue;
    case kConeWrongGeometry:
        PostErrorLine(MessageText(Message::kWrongConeGeometry));
        return Outcome::Partial;
    case kConeNullMeanDiameter:
        PostErrorLine(MessageText(Message::kConicalBoreNull));
        return Outcome::Continue;
    case kConeNoStockDiameter:
        PostErrorLine(MessageText(Message::kNoRuleStockDiameter));
        MarkNotCalculable(results_.ConeResult);
        return Outcome::Partial;
    default:
        PostErrorLine(MessageText(Message::kCouplingFailed));
        return Outcome::Partial;
    }
}

Outcome ComputationRun::PintleStep()
{
    if (!IsSet(results_.StatusFlags(kAskPintles)))
        return Outcome::Continue;
    Ui().ShowStatusText(StatusText(Status::kComputePintles));
    reachedPintles_ = true;
    Integer status = kPintleOk;
    const int count = std::min<int>(rudder_.NbPintles, rudder_.Pintle.UBound());
    const QStringList names = PintleNames(count);
    for (int i = 1; i <= count; ++i) {
        const QString name = names.value(i - 1, MessageText(Message::kPartPintle)).toLower();
        CheckMaterial(rudder_.Pintle(i).PintleMat, name);
        CheckMaterial(rudder_.Pintle(i).GudgeonMat, MessageText(Message::kPartGudgeonOf).arg(name));
        withoutMaterial_.CheckBearing(rudder_.Pintle(i).PintleBearMat, MessageText(Message::kPartBearingOf).arg(name));
        ComputePintle(ship_.RuleSet, rudder_, i, ship_.Materials, results_, status);
    }
    // The messages of the statuses kPintleNoMaterial to kPintleNullLc.
    static const Message kTexts[] = {
        Message::kPintleNoMaterial,  Message::kPintleNullDiameter,        Message::kPintleNullBearingLength,
        Message::kPintleNullTs,      Message::kPintleNullGudgeonDiameter, Message::kPintleNullDg,
        Message::kPintleNullTi,      Message::kPintleNullLc,
    };
    if (status == kPintleOk)
        return Outcome::Continue;
    if (status >= kPintleNoMaterial && status <= kPintleNullLc)
        PostErrorLine(MessageText(kTexts[status - kPintleNoMaterial]));
    else
        PostErrorLine(MessageText(Message::kPintleFailed));
    return Outcome::Partial;
}

// The inland rules take the ship's range; a tug takes range IN(X) with x at
// least 1.2. Other rule sets have no inland coefficient.
Single ComputationRun::PlatingNavCoef() const
{
    if (ship_.RuleSet != codes::kInland)
        return InlandNavCoef(0, 0);
    if (ship_.ServiceNotation == codes::kTug)
        return InlandNavCoef(1, Single(MaxOf(1.2f, {ship_.INXRange})));
    return InlandNavCoef(ship_.INRange, ship_.INXRange);
}

// A plating failure is shown as a partial run: the assessments before it
// stand, the plating does not.
Outcome ComputationRun::PlatingStep()
{
    if (!IsSet(results_.StatusFlags(kAskPlating)))
        return Outcome::Continue;
    if (rudder_.Blade.Plates.UBound() == 0) {
        PostErrorLine(MessageText(Message::kNoPlates));
        return Outcome::Partial;
    }
    // The rule thicknesses would fall to the corrosion addition or be no
    // number at all; the blade material has been reported already.
    const QString draughtFault = DraughtFault(ship_);
    if (!draughtFault.isEmpty())
        PostErrorLine(draughtFault);
    if (!draughtFault.isEmpty() || !bladeMaterialUsable_)
        return Outcome::Partial;
    Ui().ShowStatusText(StatusText(Status::kComputeBladePlating));
    const Single iceAhead = results_.RuleData.RuleSpeeds.VIceAhead;
    const Single V = ship_.RuleSet == codes::kYachts ? Single(MaxOf(iceAhead, {ship_.AhSpeed})) : iceAhead;
    Integer status = kPlatingOk;
    CheckMaterial(rudder_.Blade.Contour.iMat, MessageText(Message::kPartBlade));
    ComputeBladePlating(rudder_, rudder_.Blade, results_, ship_.Materials, ship_.Draught, V, rudder_.IsSinglePlate,
                        ship_.RuleSet, PlatingNavCoef(), status);
    if (status == kPlatingOk) {
        results_.StatusFlags(kFlagPlating) = kTrue;
        return Outcome::Continue;
    }
    if (status == kPlatingWrongPlates)
        PostErrorLine(MessageText(Message::kWrongPlatingInput));
    return Outcome::Partial;
}

// The force and plating steps used the tug's range; the results show the
// coefficient of the ship's own range.
void ComputationRun::SuccessTail()
{
    if (IsInlandTug())
        results_.NormalForces.NavCoef = InlandNavCoef(ship_.INRange, ship_.INXRange);
    Ui().DoEvents();
}

void ComputationRun::MarkSkippedAssessments()
{
    if (IsSet(results_.StatusFlags(kAskStock)) && !reachedStock_) {
        MarkNotCalculable(results_.StockNormalRef);
        MarkNotCalculable(results_.StockNormalMat);
        if (iceCase_) {
            MarkNotCalculable(results_.StockIceRef);
            MarkNotCalculable(results_.StockIceMat);
        }
    }
    if (IsSet(results_.StatusFlags(kAskSections)) && !reachedSections_)
        for (int i = 1; i <= results_.SectionResults.UBound(); ++i)
            MarkNotCalculable(results_.SectionResults(i));
    if (IsSet(results_.StatusFlags(kAskCoupling)) && !reachedCoupling_) {
        if (rudder_.eCouplingType == codes::kHorizontalFlange)
            MarkNotCalculable(results_.FlangeResult);
        else if (rudder_.eCouplingType == codes::kCone)
            MarkNotCalculable(results_.ConeResult);
    }
    if (IsSet(results_.StatusFlags(kAskPintles)) && !reachedPintles_)
        for (int i = 1; i <= std::min<int>(rudder_.NbPintles, results_.PintleResults.UBound()); ++i)
            MarkNotCalculable(results_.PintleResults(i));
}

// A value that is not a finite number reads as no value at all, or passes
// any comparison unnoticed: each part that holds one is named, with the
// inputs it came from.
void ComputationRun::CheckResultsAreFinite()
{
    for (const QString& fault : ResultsNotFiniteFaults(project_, results_))
        PostErrorLine(fault);
}

void ComputationRun::CheckMaterial(Long index, const QString& part)
{
    withoutMaterial_.Check(ship_.Materials, index, part);
}

void ComputationRun::PostPartsWithoutMaterial()
{
    const QString warning = withoutMaterial_.WarningText();
    if (!warning.isEmpty())
        PostError(MessageText(Message::kWarningPrefix) + u' ', {warning});
}

void ShowOutcome(Outcome outcome)
{
    CursorDefault();
    Ui().ShowStatusText(QString());
    const QString more = kCarriageReturn + MessageText(Message::kPrintOrDisplay);
    switch (outcome) {
    case Outcome::Continue:
        Ui().MessageBox(MessageText(Message::kComputationSucceeded) + more, ApplicationTitle(),
                        MsgButtons::Ok, MsgIcon::Information);
        break;
    case Outcome::Partial:
        Ui().MessageBox(MessageText(Message::kComputationPartial) + more, ApplicationTitle(),
                        MsgButtons::Ok, MsgIcon::Information);
        break;
    case Outcome::Failed:
        Ui().MessageBox(MessageText(Message::kComputationFailed), ApplicationTitle(), MsgButtons::Ok,
                        MsgIcon::Critical);
        break;
    }
}

} // namespace

void RunComputation(const TY_Rudder& project, TY_ResRudder& results)
{
    RunGuard guard;
    if (!guard.Acquired())
        return;
    const long linesBefore = Ui().ErrorLinesPosted();
    CursorHourglass();
    Ui().ClearErrorList();
    Ui().ShowStatusText(QString());
    ResetResults(results);

    // The run computes with what each derivation gives, at full precision,
    // whatever the project keeps: the file's value to fewer digits, or one
    // an Undo gave back. The latter is told with both values. The copy is
    // kept from run to run (one at a time, RunGuard): assigned, a list that
    // keeps its length keeps its memory, so a run allocates nothing for it.
    static TY_Rudder derived;
    derived = project;
    TakeKeptDerivations(derived, HeldValue::UpToDate);
    const QStringList computedOtherwise = KeptValuesComputedOtherwise(project.RudderData, derived.RudderData);
    TakeKeptDerivations(derived, HeldValue::AsDerived);

    ComputationRun run(derived, results);
    Outcome outcome = Outcome::Failed;
    try {
        outcome = run.Steps();
        if (outcome == Outcome::Continue)
            run.SuccessTail();
        if (outcome == Outcome::Partial)
            run.MarkSkippedAssessments();
        if (outcome != Outcome::Failed)
            run.CheckResultsAreFinite();
    } catch (const std::exception& error) {
        run.AbandonStockStep();
        ReportError(QStringLiteral("RunComputation"), error);
        outcome = Outcome::Failed;
    } catch (...) {
        run.AbandonStockStep();
        ReportError(QStringLiteral("RunComputation"), RuntimeError{0, QStringLiteral("Unexpected error"), {}, 0});
        outcome = Outcome::Failed;
    }
    if (outcome == Outcome::Continue && Ui().ErrorLinesPosted() > linesBefore)
        outcome = Outcome::Partial;
    // Warnings, not faults: posted once the outcome is known, they leave
    // the outcome as it is.
    run.PostPartsWithoutMaterial();
    for (const QString& line : computedOtherwise)
        Ui().PostErrorLine(line);
    ShowOutcome(outcome);
    Ui().RefreshMenuButt4Results(results.StatusFlags(kFlagStockBeamModel), results.StatusFlags(kFlagPlating));
    CursorDefault();
}

bool ComputesIceForceSet(const TY_ShipData& ship)
{
    return ship.IceClass != 0 && codes::RuleSetHasIceClasses(ship.RuleSet);
}

Boolean IsHornRudder(Long rudderType)
{
    return ToBoolean(codes::RudderTypeHasHorn(rudderType));
}
