#include "ResultsDump.h"

namespace {

// Writes "path value" lines under a growing path prefix.
class Dump {
public:
    explicit Dump(QStringList& lines) : lines_(lines) {}

    void Add(const QString& name, double value)
    {
        lines_ << prefix_ + name + QLatin1Char(' ') + QString::number(value, 'g', 9);
    }

    template <class T, int Lo, int Hi>
    void Add(const QString& name, const Fixed<T, Lo, Hi>& values)
    {
        for (int i = Lo; i <= Hi; ++i)
            Add(Indexed(name, i), values(i));
    }

    // Runs the writer with the path extended by the name and a dot.
    template <class Writer>
    void In(const QString& name, Writer writer)
    {
        const QString saved = prefix_;
        prefix_ += name + QLatin1Char('.');
        writer();
        prefix_ = saved;
    }

    static QString Indexed(const QString& name, int i)
    {
        return name + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
    }

private:
    QStringList& lines_;
    QString prefix_;
};

void DumpSums(Dump& d, const QString& name, const SectionSums& s)
{
    d.In(name, [&] {
        d.Add("Area", s.Area);
        d.Add("SumYA", s.SumYA);
        d.Add("SumXA", s.SumXA);
        d.Add("CentreX", s.CentreX);
        d.Add("CentreY", s.CentreY);
        d.Add("SumY2A", s.SumY2A);
        d.Add("SumX2A", s.SumX2A);
        d.Add("SumXYA", s.SumXYA);
    });
}

void DumpCheck(Dump& d, const QString& name, const StressCheck& c)
{
    d.In(name, [&] {
        d.Add("Value", c.Value);
        d.Add("Allowable", c.Allowable);
        d.Add("Ratio", c.Ratio);
    });
}

void DumpChecks(Dump& d, const QString& name, const Fixed<StressCheck, 1, 2>& checks)
{
    for (int i = 1; i <= 2; ++i)
        DumpCheck(d, Dump::Indexed(name, i), checks(i));
}

void DumpSectionChecks(Dump& d, const QString& name, const SectionChecks& c)
{
    d.In(name, [&] {
        DumpChecks(d, "Bending", c.Bending);
        DumpChecks(d, "Shear", c.Shear);
        DumpChecks(d, "Equivalent", c.Equivalent);
    });
}

void DumpForces(Dump& d, const QString& name, const ForceSet& f)
{
    d.In(name, [&] {
        d.Add("NavCoef", f.NavCoef);
        d.Add("K1", f.K1);
        d.Add("K2", f.K2);
        d.Add("K3", f.K3);
        d.Add("CR", f.CR);
        d.Add("Lever", f.Lever);
        d.Add("CR1", f.CR1);
        d.Add("Lever1", f.Lever1);
        d.Add("CR2", f.CR2);
        d.Add("Lever2", f.Lever2);
        d.Add("QR", f.QR);
        d.Add("GoverningCondition", f.GoverningCondition);
        d.Add("MB", f.MB);
        d.Add("MBBeam", f.MBBeam);
    });
}

void DumpDC(Dump& d, const QString& name, const DCCaseResults& dc)
{
    d.In(name, [&] {
        d.Add("NodeCount", dc.NodeCount);
        for (int c = 1; c <= 2; ++c)
            for (int n = 0; n <= 4; ++n) {
                const DCNode& node = dc.Nodes(c)(n);
                d.In(QStringLiteral("Nodes(%1)(%2)").arg(c).arg(n), [&] {
                    d.Add("z", node.z);
                    d.Add("MAbs", node.MAbs);
                    d.Add("RAbs", node.RAbs);
                    d.Add("VAbs", node.VAbs);
                    d.Add("RSign", node.RSign);
                });
            }
        d.Add("MaxStockM", dc.MaxStockM);
        d.Add("MaxBladeM", dc.MaxBladeM);
        d.Add("MaxShearBelow", dc.MaxShearBelow);
    });
}

void DumpStock(Dump& d, const QString& name, const StockResult& s)
{
    d.In(name, [&] {
        d.Add("K1", s.K1);
        d.Add("DMaxBend", s.DMaxBend);
        d.Add("RatioBend", s.RatioBend);
        d.Add("DMaxTors", s.DMaxTors);
        d.Add("RatioTors", s.RatioTors);
        d.Add("DBend", s.DBend);
        d.Add("DTors", s.DTors);
        d.Add("DMaxBendDC", s.DMaxBendDC);
        d.Add("RatioBendDC", s.RatioBendDC);
        d.Add("DMaxTorsDC", s.DMaxTorsDC);
        d.Add("RatioTorsDC", s.RatioTorsDC);
        d.Add("DBendDC", s.DBendDC);
        d.Add("DTorsDC", s.DTorsDC);
        d.Add("ReactLow", s.ReactLow);
        d.Add("ReactUp", s.ReactUp);
        d.Add("PAllow", s.PAllow);
        for (int i = 1; i <= 2; ++i) {
            for (const auto& [bearing, check] : {std::pair{"BearLow", &s.BearLow(i)}, {"BearUp", &s.BearUp(i)}})
                d.In(Dump::Indexed(bearing, i), [&] {
                    d.Add("Pressure", check->Pressure);
                    d.Add("Allowable", check->Allowable);
                    d.Add("Ratio", check->Ratio);
                });
        }
        d.Add("LenDiaRatio", s.LenDiaRatio);
        d.Add("Clearance", s.Clearance);
        d.Add("BushMinThick", s.BushMinThick);
    });
}

void DumpSection(Dump& d, const QString& name, const SectionResult& s)
{
    d.In(name, [&] {
        DumpSums(d, "Total", s.Total);
        DumpSums(d, "Plating", s.Plating);
        d.Add("W", s.W);
        d.Add("YMax", s.YMax);
        d.Add("MNormal", s.MNormal);
        d.Add("QNormal", s.QNormal);
        DumpSectionChecks(d, "ChecksNormal", s.ChecksNormal);
        d.Add("MIce", s.MIce);
        d.Add("QIce", s.QIce);
        DumpSectionChecks(d, "ChecksIce", s.ChecksIce);
        DumpSectionChecks(d, "ChecksNormalRecess", s.ChecksNormalRecess);
        DumpSectionChecks(d, "ChecksIceRecess", s.ChecksIceRecess);
    });
}

void DumpHorn(Dump& d, const QString& name, const HornSectionResult& h)
{
    d.In(name, [&] {
        d.Add("K", h.K);
        DumpSums(d, "Total", h.Total);
        d.Add("WebArea", h.WebArea);
        d.Add("CellArea", h.CellArea);
        d.Add("TMin", h.TMin);
        DumpSums(d, "Plating", h.Plating);
        d.Add("W", h.W);
        d.Add("YMax", h.YMax);
        d.Add("Z", h.Z);
        d.Add("Fb", h.Fb);
        d.Add("Ft", h.Ft);
        d.Add("SumUT", h.SumUT);
        d.Add("Jth", h.Jth);
        d.Add("LowerSupportForce", h.LowerSupportForce);
        d.Add("UpperSupportForce", h.UpperSupportForce);
        d.Add("QNormal", h.QNormal);
        d.Add("MNormal", h.MNormal);
        d.Add("QIce", h.QIce);
        d.Add("MIce", h.MIce);
        d.Add("Torsion", h.Torsion);
        d.Add("TauShear", h.TauShear);
        d.Add("TauTorsion", h.TauTorsion);
        DumpChecks(d, "BendingCheck", h.BendingCheck);
        DumpChecks(d, "ShearCheck", h.ShearCheck);
        DumpChecks(d, "EquivalentCheck", h.EquivalentCheck);
    });
}

void DumpFlange(Dump& d, const FlangeResult& f)
{
    d.In("FlangeResult", [&] {
        d.Add("BoltK1", f.BoltK1);
        d.Add("RuleBoltCount", f.RuleBoltCount);
        d.Add("BoltCountRatio", f.BoltCountRatio);
        d.Add("RuleBoltDia", f.RuleBoltDia);
        d.Add("FlangeBoltDia", f.FlangeBoltDia);
        d.Add("BoltRadius", f.BoltRadius);
        d.Add("EdgeCheckCount", f.EdgeChecks.UBound());
        for (int i = 1; i <= f.EdgeChecks.UBound(); ++i)
            d.In(Dump::Indexed("EdgeChecks", i), [&] {
                d.Add("EdgeActual", f.EdgeChecks(i).EdgeActual);
                d.Add("EdgeRule", f.EdgeChecks(i).EdgeRule);
                d.Add("EdgeRatio", f.EdgeChecks(i).EdgeRatio);
            });
        d.Add("FlangeK1", f.FlangeK1);
        d.Add("RuleFlangeThickness", f.RuleFlangeThickness);
        d.Add("ShoulderRadius", f.ShoulderRadius);
    });
}

void DumpCone(Dump& d, const ConeResult& c)
{
    d.In("ConeResult", [&] {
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
            d.Add(name, value);
    });
}

void DumpPintle(Dump& d, const QString& name, const PintleResult& p)
{
    d.In(name, [&] {
        d.Add("K1", p.K1);
        d.Add("FaNormal", p.FaNormal);
        d.Add("MbNormal", p.MbNormal);
        d.Add("FaIce", p.FaIce);
        d.Add("MbIce", p.MbIce);
        d.Add("DA", p.DA);
        d.Add("DARatio", p.DARatio);
        d.Add("FC", p.FC);
        d.Add("Taper", p.Taper);
        d.Add("DE", p.DE);
        d.Add("DERatio", p.DERatio);
        d.Add("DG", p.DG);
        d.Add("DGRatio", p.DGRatio);
        d.Add("HL", p.HL);
        d.Add("HLRatio", p.HLRatio);
        d.Add("TNMin", p.TNMin);
        d.Add("DNMin", p.DNMin);
        d.Add("PushReq", p.PushReq);
        d.Add("PushPerm", p.PushPerm);
        d.Add("PushRatio", p.PushRatio);
        d.Add("ReHMassive", p.ReHMassive);
        d.Add("PushUpLen", p.PushUpLen);
        d.Add("BearPress", p.BearPress);
        d.Add("BearAllow", p.BearAllow);
        d.Add("BearRatio", p.BearRatio);
        d.Add("LenDiaRatio", p.LenDiaRatio);
        d.Add("Clearance", p.Clearance);
        d.Add("BushMinThick", p.BushMinThick);
    });
}

void DumpReinforcement(Dump& d, const QString& name, const ReinforcementResult& r)
{
    d.In(name, [&] {
        d.Add("Present", r.Present);
        d.Add("TPlate", r.TPlate);
        d.Add("ThicknessRatio", r.ThicknessRatio);
        d.Add("TPlate0", r.TPlate0);
        d.Add("THorWeb", r.THorWeb);
        d.Add("THorWeb0", r.THorWeb0);
        d.Add("TVertWeb", r.TVertWeb);
        d.Add("TVertWeb0", r.TVertWeb0);
    });
}

void DumpPlating(Dump& d, const PlatingResult& p)
{
    d.In("PlatingResult", [&] {
        d.Add("PlateCount", p.PlateResults.UBound());
        for (int i = 1; i <= p.PlateResults.UBound(); ++i) {
            const PlateResult& r = p.PlateResults(i);
            d.In(Dump::Indexed("PlateResults", i), [&] {
                d.Add("SpacingX", r.SpacingX);
                d.Add("SpacingXRule", r.SpacingXRule);
                d.Add("SpacingXRatio", r.SpacingXRatio);
                d.Add("SpacingZ", r.SpacingZ);
                d.Add("SpacingZRule", r.SpacingZRule);
                d.Add("SpacingZRatio", r.SpacingZRatio);
                d.Add("ShortSide", r.ShortSide);
                d.Add("LongSide", r.LongSide);
                d.Add("TRule", r.TRule);
                d.Add("TRule0", r.TRule0);
                d.Add("Reinforced", r.Reinforced);
                for (int k = 1; k <= 2; ++k)
                    DumpReinforcement(d, Dump::Indexed("Reinf", k), r.Reinf(k));
            });
        }
        d.Add("K", p.K);
        d.Add("K1", p.K1);
    });
}

} // namespace

QStringList DumpResults(const TY_ResRudder& r)
{
    QStringList lines;
    Dump d(lines);
    d.Add("StatusFlags", r.StatusFlags);
    d.In("RuleData", [&] {
        d.Add("HornFlag", r.RuleData.HornFlag);
        d.Add("ServiceFlag", r.RuleData.ServiceFlag);
        d.Add("VAhead", r.RuleData.RuleSpeeds.VAhead);
        d.Add("VAstern", r.RuleData.RuleSpeeds.VAstern);
        d.Add("VIceAhead", r.RuleData.RuleSpeeds.VIceAhead);
        d.Add("VIceAstern", r.RuleData.RuleSpeeds.VIceAstern);
    });
    d.Add("AxisZLow", r.AxisZLow);
    d.Add("AxisZHigh", r.AxisZHigh);
    d.Add("AxisZCutLow", r.AxisZCutLow);
    d.Add("AxisZCutUp", r.AxisZCutUp);
    d.Add("BladeMaterialK", r.BladeMaterialK);
    d.Add("k11", r.k11);
    d.Add("k12", r.k12);
    d.Add("k22", r.k22);
    d.In("BladeGeoResult", [&] {
        const BladeGeoResult& g = r.BladeGeoResult;
        d.Add("A", g.A);
        d.Add("AT", g.AT);
        d.Add("Centroid.u", g.Centroid.u);
        d.Add("Centroid.v", g.Centroid.v);
        d.Add("Bmean", g.Bmean);
        d.Add("Hmean", g.Hmean);
        d.Add("AF", g.AF);
        d.Add("APart", g.APart);
        d.Add("AFPart", g.AFPart);
        d.Add("BmeanPart", g.BmeanPart);
        d.Add("HmeanPart", g.HmeanPart);
    });
    DumpForces(d, "NormalForces", r.NormalForces);
    DumpForces(d, "IceForces", r.IceForces);
    DumpDC(d, "NormalDC", r.NormalDC);
    DumpDC(d, "IceDC", r.IceDC);
    DumpStock(d, "StockNormalRef", r.StockNormalRef);
    DumpStock(d, "StockNormalMat", r.StockNormalMat);
    DumpStock(d, "StockIceRef", r.StockIceRef);
    DumpStock(d, "StockIceMat", r.StockIceMat);
    d.Add("IceGoverns", r.IceGoverns);
    d.Add("SectionCount", r.SectionResults.UBound());
    for (int i = 1; i <= r.SectionResults.UBound(); ++i)
        DumpSection(d, Dump::Indexed("SectionResults", i), r.SectionResults(i));
    d.Add("HornSectionCount", r.HornResults.UBound());
    for (int i = 1; i <= r.HornResults.UBound(); ++i)
        DumpHorn(d, Dump::Indexed("HornResults", i), r.HornResults(i));
    DumpFlange(d, r.FlangeResult);
    DumpCone(d, r.ConeResult);
    for (int i = 1; i <= 3; ++i)
        DumpPintle(d, Dump::Indexed("PintleResults", i), r.PintleResults(i));
    DumpPlating(d, r.PlatingResult);
    return lines;
}

std::map<QString, double> ParseDump(const QStringList& lines, QStringList* bad)
{
    std::map<QString, double> values;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int blank = line.lastIndexOf(QLatin1Char(' '));
        bool ok = false;
        const double value = blank > 0 ? line.mid(blank + 1).toDouble(&ok) : 0;
        if (ok)
            values[line.left(blank)] = value;
        else if (bad)
            *bad << line;
    }
    return values;
}
