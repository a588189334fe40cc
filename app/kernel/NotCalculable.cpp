/*
 * Overwrites the ratios of a result record with values that the judgement of each ratio fails. One
 * MarkNotCalculable overload per record does this, with small helpers for arrays of ratios and
 * stress checks. CheckedStress and NotCalculableStress build a single check instead of marking an
 * existing one.
 */
#include "kernel/NotCalculable.h"

#include "kernel/RuleRatios.h"

namespace {

// Ratios where above 1 fails.
template <int Lo, int Hi>
void MarkDemand(Fixed<Single, Lo, Hi>& ratios)
{
    // The bounds are deduced from the array's type, so an array with other bounds is still covered
    // whole.
    for (int i = Lo; i <= Hi; ++i)
        ratios(i) = kRatioNotCalculable;
}

void MarkChecks(Fixed<StressCheck, 1, 2>& checks)
{
    for (int c = 1; c <= 2; ++c)
        checks(c).Ratio = kRatioNotCalculable;
}

void MarkChecks(SectionChecks& checks)
{
    MarkChecks(checks.Bending);
    MarkChecks(checks.Shear);
    MarkChecks(checks.Equivalent);
}

}  // namespace

void MarkNotCalculable(StockResult& r)
{
    r.RatioBend = kRatioNotCalculable;
    r.RatioTors = kRatioNotCalculable;
    r.RatioBendDC = kRatioNotCalculable;
    r.RatioTorsDC = kRatioNotCalculable;
    for (int j = 1; j <= 2; ++j) {
        r.BearLow(j).Ratio = 0;
        r.BearUp(j).Ratio = 0;
    }
}

void MarkNotCalculable(SectionResult& r)
{
    MarkChecks(r.ChecksNormal);
    MarkChecks(r.ChecksIce);
    MarkChecks(r.ChecksNormalRecess);
    MarkChecks(r.ChecksIceRecess);
}

void MarkNotCalculable(FlangeResult& r)
{
    r.BoltCountRatio = kRatioNotCalculable;
    for (int i = 1; i <= r.EdgeChecks.UBound(); ++i)
        r.EdgeChecks(i).EdgeRatio = kRatioNotCalculable;
}

void MarkNotCalculable(ConeResult& r)
{
    // The minimum taper fails below 1 and the maximum above 1, so the two take opposite marks.
    r.TaperMinRatio = 0;
    r.TaperMaxRatio = kRatioNotCalculable;
    r.TsRatio = 0;
    r.DgRatio = 0;
    r.DERatio = 0;
    r.TnRatio = 0;
    r.DnRatio = 0;
    r.TiRatio = 0;
    MarkConeMomentNotCalculable(r);
}

void MarkConeMomentNotCalculable(ConeResult& r)
{
    r.PressureRatio = kRatioNotCalculable;
    r.PushUpLengthMin = kPushUpNotCalculable;
    r.PushUpLengthMax = kPushUpNotCalculable;
}

void MarkNotCalculable(PintleResult& r)
{
    MarkDemand(r.DARatio);
    MarkDemand(r.DERatio);
    MarkDemand(r.DGRatio);
    MarkDemand(r.HLRatio);
    MarkDemand(r.PushRatio);
    for (int j = 1; j <= 2; ++j)
        r.BearRatio(j) = 0;
}

StressCheck CheckedStress(Single value, Single allowable)
{
    // The stress goes first and the allowable second; swapped, an overstressed part would read as
    // passing.
    return {value, allowable, DemandRatio(value, allowable)};
}

StressCheck NotCalculableStress(Single allowable)
{
    // The ratio is set outright, because one formed from the value 0 would read as allowable.
    return {0, allowable, kRatioNotCalculable};
}
