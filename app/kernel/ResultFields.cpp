/*
 * Walks the results record in one fixed order and serves two callers from that single walk: with a
 * visitor, each number is handed out together with its path; without one, only the parts holding
 * an infinity or a NaN are noted. WalkResults names the owning part ahead of each group of fields
 * and calls the Walk functions of the nested records, which pass their values to Walker::Add.
 * Walker::In brackets a nested record, so that the path always matches the field being visited. A
 * field that is not walked here is missing from the text and from the finite check alike, so a new
 * result field needs its own line in these functions.
 */
#include "kernel/ResultFields.h"

#include <cmath>

// Joins the steps with dots and puts each index in its own brackets: a step Nodes with indexes 1
// and 3, then a step MAbs, gives Nodes(1)(3).MAbs. Only kNone is left out, so an index of 0 is
// written, as the beam nodes need, which count from 0.
QString ResultPath::Text() const
{
    QString text;
    for (const Step& step : steps_) {
        if (!text.isEmpty())
            text += QLatin1Char('.');
        // A step holds just the pointer to its name, not a copy. The names must therefore outlive
        // the path, which holds for the string literals the Walk functions pass.
        text += QLatin1String(step.name);
        for (int index : {step.index, step.index2})
            if (index != kNone)
                text += QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    }
    return text;
}

namespace {

// Walks the record, keeping the part of the rudder it is in and, with a
// visitor, the path of the field it is at, handing each value to the
// visitor. Without a visitor it only notes the parts with a value that is
// not a finite number, far cheaper than keeping the path.
class Walker {
public:
    // The visitor is kept as a pointer and not owned, so it must outlive the walk. A null pointer
    // selects the finite check.
    explicit Walker(const ResultFieldVisitor* visit) : visit_(visit) {}

    // The fields walked from now on belong to the part.
    void Owner(ResultPart part, int number = 0) { owner_ = {part, number}; }

    // The check alone is small enough to be inlined at each of the
    // thousands of values a run's results hold.
    void Add(const char* name, double value, int index = -1)
    {
        // Flags and counts arrive here converted to double too, so they share one path with the
        // computed values. Widening a Single to double keeps an infinity or a NaN what it is, so
        // the check sees the value as the record holds it.
        if (visit_)
            Visit(name, value, index);
        else if (!std::isfinite(value))
            NoteNotFinite();
    }

    template <class T, int Lo, int Hi>
    void Add(const char* name, const Fixed<T, Lo, Hi>& values)
    {
        for (int i = Lo; i <= Hi; ++i)
            Add(name, double(values(i)), i);
    }

    // Runs the walk of a record inside the field name(index, index2).
    template <class Fields>
    void In(const char* name, Fields fields, int index = -1, int index2 = -1)
    {
        // Push and Pop stand under the same test, which cannot change during a walk, so the path
        // is always back at its former depth when In returns. The default indexes of -1 must stay
        // equal to ResultPath's private kNone, or a plain field would be written with brackets.
        if (visit_)
            path_.Push(name, index, index2);
        // The walk runs before In returns, which is why the callers' lambdas may capture loop
        // counters and records by reference.
        fields();
        if (visit_)
            path_.Pop();
    }

    const std::vector<ResultOwner>& OwnersNotFinite() const { return notFinite_; }

private:
    // Adds the field as the last step, so that the visitor sees the whole path, and takes it off
    // again for the next field. The visitor gets a reference to the walker's one path, which
    // changes after the call: one that wants to keep it must copy it or take its Text. Being kept
    // out of line leaves Add small.
    [[gnu::noinline]] void Visit(const char* name, double value, int index)
    {
        path_.Push(name, index);
        (*visit_)(path_, value);
        path_.Pop();
    }

    [[gnu::noinline]] void NoteNotFinite()
    {
        if (notFinite_.empty() || !(notFinite_.back() == owner_))
            notFinite_.push_back(owner_);
    }

    const ResultFieldVisitor* visit_;
    ResultPath path_;
    // Holds from one Owner call to the next, whatever the depth of the nested records walked in
    // between.
    ResultOwner owner_;
    std::vector<ResultOwner> notFinite_;
};

// The caller gives the name because the same record type sits in several fields, such as Total and
// Plating of both the blade sections and the horn sections.
void WalkSums(Walker& w, const char* name, const SectionSums& s)
{
    w.In(name, [&] {
        w.Add("Area", s.Area);
        w.Add("SumYA", s.SumYA);
        w.Add("SumXA", s.SumXA);
        w.Add("CentreX", s.CentreX);
        w.Add("CentreY", s.CentreY);
        w.Add("SumY2A", s.SumY2A);
        w.Add("SumX2A", s.SumX2A);
        w.Add("SumXYA", s.SumXYA);
    });
}

// The index goes to the step of the check itself, so the paths read Bending(1).Value and
// Bending(2).Value, not Bending.Value(1).
void WalkChecks(Walker& w, const char* name, const Fixed<StressCheck, 1, 2>& checks)
{
    for (int i = 1; i <= 2; ++i)
        w.In(name, [&] {
            w.Add("Value", checks(i).Value);
            w.Add("Allowable", checks(i).Allowable);
            w.Add("Ratio", checks(i).Ratio);
        }, i);
}

void WalkSectionChecks(Walker& w, const char* name, const SectionChecks& c)
{
    w.In(name, [&] {
        WalkChecks(w, "Bending", c.Bending);
        WalkChecks(w, "Shear", c.Shear);
        WalkChecks(w, "Equivalent", c.Equivalent);
    });
}

// Serves the normal and the ice forces alike. The name passed in is all that tells the two apart
// in the paths, since both belong to the same part.
void WalkForces(Walker& w, const char* name, const ForceSet& f)
{
    w.In(name, [&] {
        w.Add("NavCoef", f.NavCoef);
        w.Add("K1", f.K1);
        w.Add("K2", f.K2);
        w.Add("K3", f.K3);
        w.Add("CR", f.CR);
        w.Add("Lever", f.Lever);
        w.Add("CR1", f.CR1);
        w.Add("Lever1", f.Lever1);
        w.Add("CR2", f.CR2);
        w.Add("Lever2", f.Lever2);
        w.Add("QR", f.QR);
        w.Add("GoverningCondition", f.GoverningCondition);
        w.Add("MB", f.MB);
        w.Add("MBBeam", f.MBBeam);
        w.Add("Speed", f.Speed);
    });
}

void WalkDC(Walker& w, const char* name, const DCCaseResults& dc)
{
    w.In(name, [&] {
        // NodeCount is written but does not limit the loops below: all ten nodes, two sets of 0 to
        // 4, are walked. The text thus has the same fields whatever the count, and a value that is
        // not finite is noted even in a node past the count.
        w.Add("NodeCount", dc.NodeCount);
        for (int c = 1; c <= 2; ++c)
            for (int n = 0; n <= 4; ++n) {
                const DCNode& node = dc.Nodes(c)(n);
                // Both indexes go to one step, so the last node of the second set reads
                // Nodes(2)(4).
                w.In("Nodes", [&] {
                    w.Add("z", node.z);
                    w.Add("MAbs", node.MAbs);
                    w.Add("RAbs", node.RAbs);
                    w.Add("VAbs", node.VAbs);
                    w.Add("RSign", node.RSign);
                }, c, n);
            }
        w.Add("MaxStockM", dc.MaxStockM);
        w.Add("MaxBladeM", dc.MaxBladeM);
        w.Add("MaxShearBelow", dc.MaxShearBelow);
    });
}

void WalkBearing(Walker& w, const char* name, int i, const BearingCheck& check)
{
    w.In(name, [&] {
        w.Add("Pressure", check.Pressure);
        w.Add("Allowable", check.Allowable);
        w.Add("Ratio", check.Ratio);
    }, i);
}

// Walked four times by WalkResults, for the normal and ice results, Ref and Mat each. The fields
// ending in DC are walked in every case, whether or not a direct calculation filled them.
void WalkStockResult(Walker& w, const char* name, const StockResult& s)
{
    w.In(name, [&] {
        w.Add("K1", s.K1);
        w.Add("DMaxBend", s.DMaxBend);
        w.Add("RatioBend", s.RatioBend);
        w.Add("DMaxTors", s.DMaxTors);
        w.Add("RatioTors", s.RatioTors);
        w.Add("DBend", s.DBend);
        w.Add("DTors", s.DTors);
        w.Add("DMaxBendDC", s.DMaxBendDC);
        w.Add("RatioBendDC", s.RatioBendDC);
        w.Add("DMaxTorsDC", s.DMaxTorsDC);
        w.Add("RatioTorsDC", s.RatioTorsDC);
        w.Add("DBendDC", s.DBendDC);
        w.Add("DTorsDC", s.DTorsDC);
        w.Add("ReactLow", s.ReactLow);
        w.Add("ReactUp", s.ReactUp);
        w.Add("PAllow", s.PAllow);
        // The two lists are taken in turn, giving BearLow(1), BearUp(1), BearLow(2), BearUp(2).
        // Splitting the loop would change the order of the fields in the text.
        for (int i = 1; i <= 2; ++i) {
            WalkBearing(w, "BearLow", i, s.BearLow(i));
            WalkBearing(w, "BearUp", i, s.BearUp(i));
        }
        w.Add("LenDiaRatio", s.LenDiaRatio);
        w.Add("Clearance", s.Clearance);
        w.Add("BushMinThick", s.BushMinThick);
    });
}

// The index i only builds the path here. The section number a message would use comes from the
// Owner call that WalkResults makes just before.
void WalkSection(Walker& w, int i, const SectionResult& s)
{
    w.In("SectionResults", [&] {
        WalkSums(w, "Total", s.Total);
        WalkSums(w, "Plating", s.Plating);
        w.Add("W", s.W);
        w.Add("YMax", s.YMax);
        w.Add("MNormal", s.MNormal);
        w.Add("QNormal", s.QNormal);
        WalkSectionChecks(w, "ChecksNormal", s.ChecksNormal);
        w.Add("MIce", s.MIce);
        w.Add("QIce", s.QIce);
        WalkSectionChecks(w, "ChecksIce", s.ChecksIce);
        WalkSectionChecks(w, "ChecksNormalRecess", s.ChecksNormalRecess);
        WalkSectionChecks(w, "ChecksIceRecess", s.ChecksIceRecess);
    }, i);
}

void WalkHornResult(Walker& w, int i, const HornSectionResult& h)
{
    w.In("HornResults", [&] {
        w.Add("K", h.K);
        WalkSums(w, "Total", h.Total);
        w.Add("WebArea", h.WebArea);
        w.Add("CellArea", h.CellArea);
        w.Add("TMin", h.TMin);
        WalkSums(w, "Plating", h.Plating);
        w.Add("W", h.W);
        w.Add("YMax", h.YMax);
        w.Add("Z", h.Z);
        w.Add("Fb", h.Fb);
        w.Add("Ft", h.Ft);
        w.Add("SumUT", h.SumUT);
        w.Add("Jth", h.Jth);
        w.Add("LowerSupportForce", h.LowerSupportForce);
        w.Add("UpperSupportForce", h.UpperSupportForce);
        w.Add("QNormal", h.QNormal);
        w.Add("MNormal", h.MNormal);
        w.Add("QIce", h.QIce);
        w.Add("MIce", h.MIce);
        w.Add("Torsion", h.Torsion);
        w.Add("TauShear", h.TauShear);
        w.Add("TauTorsion", h.TauTorsion);
        WalkChecks(w, "BendingCheck", h.BendingCheck);
        WalkChecks(w, "ShearCheck", h.ShearCheck);
        WalkChecks(w, "EquivalentCheck", h.EquivalentCheck);
    }, i);
}

void WalkFlange(Walker& w, const FlangeResult& f)
{
    w.In("FlangeResult", [&] {
        w.Add("BoltK1", f.BoltK1);
        w.Add("RuleBoltCount", f.RuleBoltCount);
        w.Add("BoltCountRatio", f.BoltCountRatio);
        w.Add("RuleBoltDia", f.RuleBoltDia);
        w.Add("FlangeBoltDia", f.FlangeBoltDia);
        w.Add("BoltRadius", f.BoltRadius);
        // The size is passed as a field of its own, so a list with no entries still shows in the
        // text, as a count of 0, and a changed length shows before the entries do.
        w.Add("EdgeCheckCount", f.EdgeChecks.UBound());
        for (int i = 1; i <= f.EdgeChecks.UBound(); ++i)
            w.In("EdgeChecks", [&] {
                w.Add("EdgeActual", f.EdgeChecks(i).EdgeActual);
                w.Add("EdgeRule", f.EdgeChecks(i).EdgeRule);
                w.Add("EdgeRatio", f.EdgeChecks(i).EdgeRatio);
            }, i);
        w.Add("FlangeK1", f.FlangeK1);
        w.Add("RuleFlangeThickness", f.RuleFlangeThickness);
        w.Add("ShoulderRadius", f.ShoulderRadius);
    });
}

void WalkCone(Walker& w, const ConeResult& c)
{
    w.In("ConeResult", [&] {
        // The table sets the order in which the fields are visited. Its values are held as Single,
        // so a field of a wider type added here would be rounded before Add sees it.
        const std::pair<const char*, Single> fields[] = {
            {"K1", c.K1}, {"ReH", c.ReH}, {"MeanDia", c.MeanDia}, {"Taper", c.Taper}, {"TaperMin", c.TaperMin},
            {"TaperMinRatio", c.TaperMinRatio}, {"TaperMax", c.TaperMax}, {"TaperMaxRatio", c.TaperMaxRatio},
            {"PushUpLengthMin", c.PushUpLengthMin}, {"PushUpLengthMax", c.PushUpLengthMax}, {"RuleTs", c.RuleTs},
            {"TsRatio", c.TsRatio}, {"RuleDg", c.RuleDg}, {"DgRatio", c.DgRatio}, {"RuleDE", c.RuleDE},
            {"DERatio", c.DERatio}, {"RuleTn", c.RuleTn}, {"TnRatio", c.TnRatio}, {"RuleDn", c.RuleDn},
            {"DnRatio", c.DnRatio}, {"RuleTi", c.RuleTi}, {"TiRatio", c.TiRatio},
            {"WasherThickness", c.WasherThickness}, {"WasherDia", c.WasherDia},
            {"KeyBearingArea", c.KeyBearingArea}, {"KeyShearArea", c.KeyShearArea}, {"KeyYield", c.KeyYield},
            {"KeyMinYield", c.KeyMinYield}, {"YieldMoment", c.YieldMoment}, {"BendingMoment", c.BendingMoment},
            {"Preq1", c.Preq1}, {"Preq2", c.Preq2}, {"Preq", c.Preq}, {"Pperm", c.Pperm},
            {"PressureRatio", c.PressureRatio}, {"PushUpForce", c.PushUpForce},
        };
        for (const auto& [name, value] : fields)
            w.Add(name, value);
    });
}

void WalkPintle(Walker& w, int i, const PintleResult& p)
{
    w.In("PintleResults", [&] {
        w.Add("K1", p.K1);
        w.Add("FaNormal", p.FaNormal);
        w.Add("MbNormal", p.MbNormal);
        w.Add("FaIce", p.FaIce);
        w.Add("MbIce", p.MbIce);
        w.Add("DA", p.DA);
        w.Add("DARatio", p.DARatio);
        w.Add("FC", p.FC);
        w.Add("Taper", p.Taper);
        w.Add("DE", p.DE);
        w.Add("DERatio", p.DERatio);
        w.Add("DG", p.DG);
        w.Add("DGRatio", p.DGRatio);
        w.Add("HL", p.HL);
        w.Add("HLRatio", p.HLRatio);
        w.Add("TNMin", p.TNMin);
        w.Add("DNMin", p.DNMin);
        w.Add("PushReq", p.PushReq);
        w.Add("PushPerm", p.PushPerm);
        w.Add("PushRatio", p.PushRatio);
        w.Add("ReHMassive", p.ReHMassive);
        w.Add("PushUpLen", p.PushUpLen);
        w.Add("BearPress", p.BearPress);
        w.Add("BearAllow", p.BearAllow);
        w.Add("BearRatio", p.BearRatio);
        w.Add("LenDiaRatio", p.LenDiaRatio);
        w.Add("Clearance", p.Clearance);
        w.Add("BushMinThick", p.BushMinThick);
    }, i);
}

// The index k follows the plate's own, so a full path reads
// PlatingResult.PlateResults(3).Reinf(2).TPlate.
void WalkReinforcement(Walker& w, int k, const ReinforcementResult& r)
{
    w.In("Reinf", [&] {
        w.Add("Present", r.Present);
        w.Add("TPlate", r.TPlate);
        w.Add("ThicknessRatio", r.ThicknessRatio);
        w.Add("TPlate0", r.TPlate0);
        w.Add("THorWeb", r.THorWeb);
        w.Add("THorWeb0", r.THorWeb0);
        w.Add("TVertWeb", r.TVertWeb);
        w.Add("TVertWeb0", r.TVertWeb0);
    }, k);
}

void WalkPlating(Walker& w, const PlatingResult& p)
{
    w.In("PlatingResult", [&] {
        // Plates have an index in the path but none in the owner: a value that is not finite in
        // plate 3 is noted for the plating as a whole.
        w.Add("PlateCount", p.PlateResults.UBound());
        for (int i = 1; i <= p.PlateResults.UBound(); ++i) {
            const PlateResult& r = p.PlateResults(i);
            w.In("PlateResults", [&] {
                w.Add("SpacingX", r.SpacingX);
                w.Add("SpacingXRule", r.SpacingXRule);
                w.Add("SpacingXRatio", r.SpacingXRatio);
                w.Add("SpacingZ", r.SpacingZ);
                w.Add("SpacingZRule", r.SpacingZRule);
                w.Add("SpacingZRatio", r.SpacingZRatio);
                w.Add("ShortSide", r.ShortSide);
                w.Add("LongSide", r.LongSide);
                w.Add("TRule", r.TRule);
                w.Add("TRule0", r.TRule0);
                w.Add("Reinforced", r.Reinforced);
                for (int k = 1; k <= 2; ++k)
                    WalkReinforcement(w, k, r.Reinf(k));
            }, i);
        }
        w.Add("K", p.K);
        w.Add("K1", p.K1);
    });
}

// The order of the calls is the order of the fields in the text and of the parts noted. An Owner
// call covers everything after it up to the next one, so a field moved or inserted here takes the
// part named above it; check that when adding one.
void WalkResults(Walker& w, const TY_ResRudder& r)
{
    w.Owner(ResultPart::Blade);
    w.Add("StatusFlags", r.StatusFlags);
    w.Owner(ResultPart::RudderForce);
    w.In("RuleData", [&] {
        w.Add("HornFlag", r.RuleData.HornFlag);
        w.Add("ServiceFlag", r.RuleData.ServiceFlag);
        w.Add("VAhead", r.RuleData.RuleSpeeds.VAhead);
        w.Add("VAstern", r.RuleData.RuleSpeeds.VAstern);
        w.Add("VIceAhead", r.RuleData.RuleSpeeds.VIceAhead);
        w.Add("VIceAstern", r.RuleData.RuleSpeeds.VIceAstern);
    });
    w.Owner(ResultPart::Blade);
    w.Add("AxisZLow", r.AxisZLow);
    w.Add("AxisZHigh", r.AxisZHigh);
    w.Add("AxisZCutLow", r.AxisZCutLow);
    w.Add("AxisZCutUp", r.AxisZCutUp);
    w.Add("BladeMaterialK", r.BladeMaterialK);
    w.Owner(ResultPart::BeamModel);
    w.Add("k11", r.k11);
    w.Add("k12", r.k12);
    w.Add("k22", r.k22);
    w.Owner(ResultPart::Blade);
    w.In("BladeGeoResult", [&] {
        const BladeGeoResult& g = r.BladeGeoResult;
        w.Add("A", g.A);
        w.Add("AT", g.AT);
        // The dot is part of the name: the centroid's coordinates are passed as single steps, not
        // through In, yet their text reads like a nested record's.
        w.Add("Centroid.u", g.Centroid.u);
        w.Add("Centroid.v", g.Centroid.v);
        w.Add("Bmean", g.Bmean);
        w.Add("Hmean", g.Hmean);
        w.Add("AF", g.AF);
        w.Add("APart", g.APart);
        w.Add("AFPart", g.AFPart);
        w.Add("BmeanPart", g.BmeanPart);
        w.Add("HmeanPart", g.HmeanPart);
    });
    w.Owner(ResultPart::RudderForce);
    WalkForces(w, "NormalForces", r.NormalForces);
    WalkForces(w, "IceForces", r.IceForces);
    w.Owner(ResultPart::BeamModel);
    WalkDC(w, "NormalDC", r.NormalDC);
    WalkDC(w, "IceDC", r.IceDC);
    w.Owner(ResultPart::Stock);
    WalkStockResult(w, "StockNormalRef", r.StockNormalRef);
    WalkStockResult(w, "StockNormalMat", r.StockNormalMat);
    WalkStockResult(w, "StockIceRef", r.StockIceRef);
    WalkStockResult(w, "StockIceMat", r.StockIceMat);
    w.Add("IceGoverns", r.IceGoverns);
    // The count is passed while the stock is still the owner. That does no harm, since a whole
    // number is always finite and so cannot put the stock on the list.
    w.Add("SectionCount", r.SectionResults.UBound());
    for (int i = 1; i <= r.SectionResults.UBound(); ++i) {
        // Set inside the loop so that the number follows the section: a NaN in SectionResults(3)
        // is noted as BladeSection 3.
        w.Owner(ResultPart::BladeSection, i);
        WalkSection(w, i, r.SectionResults(i));
    }
    w.Add("HornSectionCount", r.HornResults.UBound());
    for (int i = 1; i <= r.HornResults.UBound(); ++i) {
        w.Owner(ResultPart::HornSection, i);
        WalkHornResult(w, i, r.HornResults(i));
    }
    w.Owner(ResultPart::Flange);
    WalkFlange(w, r.FlangeResult);
    w.Owner(ResultPart::Cone);
    WalkCone(w, r.ConeResult);
    // All three places are walked without asking how many pintles the rudder has, so the text
    // always lists three.
    for (int i = 1; i <= 3; ++i) {
        w.Owner(ResultPart::Pintle, i);
        WalkPintle(w, i, r.PintleResults(i));
    }
    w.Owner(ResultPart::Plating);
    WalkPlating(w, r.PlatingResult);
}

}  // namespace

// The visitor is called during this call and not kept. It must hold a function: an empty
// std::function throws std::bad_function_call at the first field.
void ForEachResultField(const TY_ResRudder& results, const ResultFieldVisitor& visit)
{
    Walker w(&visit);
    WalkResults(w, results);
}

std::vector<ResultOwner> PartsWithResultsNotFinite(const TY_ResRudder& results)
{
    // The null visitor is what makes the same walk a check: no path is built and no value is
    // handed out.
    Walker check(nullptr);
    WalkResults(check, results);
    // The list is copied out, as it belongs to the local walker that ends here. An empty list
    // means that each value walked was finite.
    return check.OwnersNotFinite();
}
