/*
 * Turns a project record into the text lines of a rudder data file. Values go through V into their
 * text form, Join sets TABs between them, and Line ends each line with CR LF in the one byte
 * buffer that the write methods share, so the order of calls is the order of the file. The header
 * block has to come first, then the version, the ship data and the rudder sections, because the
 * reader looks for the ship data forward from the version. Most values are known only by their
 * place on a line, so a change of order here has to be matched in RudderFileReader. StoredPlatesOf
 * writes nothing: it gives the plates as a file would return them.
 */
#include "RudderFileWriter.h"

#include "CodeTables.h"
#include "Dll_Rudder.h"
#include "GeneralTools.h"

#include <QLocale>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

using namespace rudfile;

namespace {

// Values in value form joined by TABs.
std::string Join(std::initializer_list<std::string> fields)
{
    // A TAB goes in ahead of a field once the line holds text, so three fields get two TABs and
    // none ends the line. The test looks at the text so far, not at the position: an empty first
    // field would get no TAB after it and the later values would move up one place.
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += '\t';
        line += field;
    }
    return line;
}

// The type of a field picks the overload, so changing a field between Single and an integer type
// can change how the file shows it.
std::string V(Single value) { return ValueForm(value); }
std::string V(int value) { return ValueForm(value); }

// Element i of an array, or a zero element when the array is shorter: a
// record whose arrays disagree in length still gives a readable file.
template <class T>
T At(const ZArray<T>& values, int i)
{
    return values.InBounds(i) ? values(i) : T{};
}

// The centroid a file stores for the plate: its outline's, or the one it
// was read with when it has no outline (a file whose contour could not be
// cut into zones yet). False for an outline without a centroid: such a
// plate is not stored.
bool StoredCentroid(const TY_Plate& plate, TY_PointUV& centre)
{
    centre = plate.CG;
    if (!plate.Polygon.IsDim())
        return true;
    Single area = 0;
    // The upper bound is passed along with the address of the first point; it equals the number of
    // points only for an outline that starts at 1. The call wants a place for the area, which is
    // not used here.
    return dll::ComputeGravityCenter(&plate.Polygon(plate.Polygon.LBound()), plate.Polygon.UBound(), &centre,
                                     &area) != 0;
}

}  // namespace

// The line end is appended as two bytes, so it is CR LF on every platform. The bytes themselves
// must hold no line break, or the values after it would count as another line.
void RudderFileWriter::Line(const QByteArray& bytes)
{
    out_.append(bytes);
    out_.append("\r\n", 2);
}

void RudderFileWriter::Line(const std::string& bytes)
{
    out_.append(bytes.data(), qsizetype(bytes.size()));
    out_.append("\r\n", 2);
}

void RudderFileWriter::Line(const QString& text)
{
    Line(AnsiFromText(text));
}

void RudderFileWriter::Header(long id)
{
    Key(id);
    Key(kCommentMark);
}

void RudderFileWriter::Key(long id)
{
    Line(FileText(id));
}

// An empty text still writes its line. This matters where texts follow each other without a key
// between them, as the three of the ship data do: a line left out would move the next text into
// its place.
void RudderFileWriter::Text(const ZText& text)
{
    Line(TextLineOf(QString::fromStdU16String(TextOf(text))));
}

void RudderFileWriter::Count(int count)
{
    Line(ValueForm(count));
}

void RudderFileWriter::WriteHeaderBlock(const FileStamp& stamp)
{
    const QString mark = FileText(kCommentMark);
    // This has to be the first line that is not a comment, since StartsWithZodozeHeader tests just
    // that one. The rest of the block carries the comment mark in front.
    Key(kHeaderZodoze);
    Line(mark);
    Line(mark + FileText(kDataBaseTitle));
    WriteCommentBlock(mark, kDataVersion, stamp);
    Line(mark);
}

void RudderFileWriter::WriteCommentBlock(const QString& prefix, Single version,
                                         const FileStamp& stamp)
{
    // Major 1, minor 2 and revision 3 would give "1.2 R3 32bit" after the label.
    Line(prefix + FileText(kSoftwareVersion) + QString::number(kVersionMajor) + "."
         + QString::number(kVersionMinor) + " R" + QString::number(kVersionRevision) + " 32bit");
    Line(prefix + FileText(kDataVersionLabel) + QString::fromStdString(ValueForm(version)));
    // The date takes the short form of the system's locale, so the same stamp can read differently
    // on two machines, while the time is fixed to 24 hours: five past two in the afternoon is
    // 14:05:00.
    const QLocale locale = QLocale::system();
    Line(prefix + " " + FileText(kUserLabel) + " : " + stamp.user.trimmed() + ", "
         + stamp.organisation.trimmed() + ", " + locale.toString(stamp.when.date(), QLocale::ShortFormat)
         + " " + stamp.when.time().toString(QStringLiteral("HH:mm:ss")));
    if (!stamp.login.isEmpty())
        Line(prefix + FileText(kLoginLabel) + stamp.login);
}

void RudderFileWriter::WriteVersionSection(const FileStamp& stamp)
{
    Key(kHeaderVersion);
    // The number follows its header directly, ahead of the comments. It is the current data
    // version, whatever version the record was once read from, and the reader chooses its
    // conversions by it.
    Line(ValueForm(kDataVersion));
    WriteCommentBlock(FileText(kCommentMark), kDataVersion, stamp);
}

void RudderFileWriter::WriteShipData(const TY_ShipData& ship)
{
    Header(kHeaderShipData);
    // The three labels stand together, then the three texts in the same order.
    Key(kKeyShipName);
    Key(kKeyBuilder);
    Key(kKeyJobDescription);
    Text(ship.ShipName);
    Text(ship.Builder);
    Text(ship.JobDescription);
    Key(kKeyRuleSet);
    Line(Join({V(ship.IsRudderData), V(ship.RuleSet)}));
    Key(kKeyMainDimensions);
    Line(Join({V(ship.Length), V(ship.Draught), V(ship.AhSpeed), V(ship.AsSpeed), "$"}));
    Key(kKeyServiceNotations);
    // MoreThan36Pax follows INXRange without a TAB. The rest of what the
    // ship keeps across rule sets follows up to the last value that keeps
    // anything (0 keeps nothing): a ship that keeps none of it has the eight
    // values every file had before.
    std::string notations = Join({V(ship.ServiceNotation), V(ship.Navigation), V(ship.IceClass),
                                  V(ship.ServiceNotationSaved), V(ship.IceClassSaved), V(ship.INRange),
                                  V(ship.INXRange) + V(ship.MoreThan36Pax)});
    // The order here is the order on the line, so a further value can only be added at the end.
    const int kept[] = {ship.NavigationSaved, ship.ProfileTypeSaved, ship.InlandIceClassSaved,
                        ship.YachtsKeepIceClass};
    int count = int(std::size(kept));
    // Zeros are dropped from the end only. With 0, 2, 0, 0 the count falls from 4 to 2 and both 0
    // and 2 are written: the leading zero keeps the 2 in its place.
    while (count > 0 && kept[count - 1] == 0)
        --count;
    for (int k = 0; k < count; ++k)
        notations += '\t' + V(kept[k]);
    Line(notations);
    Key(kKeyMaterialCount);
    Key(kKeyMaterial);
    const Long materials = ship.Materials.Count();
    Count(materials);
    // Positions run from 1, and the order is kept because later sections name a material by its
    // number in this table.
    for (Long position = 1; position <= materials; ++position) {
        const CMat& material = *ship.Materials.Item(position);
        Line(Join({V(material.MatType()), V(material.Yield()), V(material.Young()),
                   V(material.BWCoef()), V(material.Tensile())}));
    }
    Key(kKeyGraphicBounds);
    Line(Join({V(ship.GrHeight), V(ship.GrBreadth)}));
}

// All ten sections are written even when they hold no data, because the reader warns about a
// missing one and keeps a new project's values for it.
void RudderFileWriter::WriteRudderSections(const TY_RudderData& rudder)
{
    WriteMain(rudder);
    WriteBladeGeometry(rudder.Blade.Contour);
    WriteStiffening(rudder.Blade);
    WriteReinforcement(rudder.Blade);
    WriteBladeSections(rudder.Blade);
    WriteStock(rudder);
    WriteHornSections(rudder);
    WriteDirectCalculation(rudder.DC);
    WriteCoupling(rudder);
    WritePintles(rudder);
}

void RudderFileWriter::WriteMain(const TY_RudderData& rudder)
{
    Header(kHeaderMain);
    Key(kKeyRudderType);
    // The coupling type written here also decides the layout of the coupling section further down.
    Line(Join({V(rudder.eRudderType), V(rudder.eCouplingType), V(rudder.eBladType),
               V(rudder.eProfilType)}));
    Key(kKeyPropeller);
    Line(Join({V(rudder.R2Ahead), V(rudder.R2Astern), V(rudder.Propeller), V(rudder.AreaHP)}));
}

void RudderFileWriter::WriteBladeGeometry(const TY_BladeContour& contour)
{
    Header(kHeaderBladeGeometry);
    Key(kKeyBladeMaterial);
    Line(Join({V(contour.iMat), V(contour.ZCutLow), V(contour.ZCutUp)}));
    Key(kKeyContourNodes);
    // No count goes ahead of the nodes, nor of the stiffeners and plates in the next two sections.
    // Only the next header ends such a list, so another section must follow: the reader fails when
    // the list runs to the end of the file.
    for (const TY_PointUV& node : contour.Nodes)
        Line(PointToText(node));
}

void RudderFileWriter::WriteStiffening(const TY_Blade& blade)
{
    Header(kHeaderStiffening);
    Key(kKeyStiffener);
    for (const TY_Stiffener& stiffener : blade.Stiffeners)
        Line(Join({V(stiffener.Orientation), V(stiffener.Position), V(stiffener.Angle)}));
}

void RudderFileWriter::WriteReinforcement(const TY_Blade& blade)
{
    Header(kHeaderReinforcement);
    Key(kKeyPlate);
    // The zone outline is not stored: the reader rebuilds the zones and
    // finds each one's data by its centroid.
    for (const TY_Plate& plate : blade.Plates) {
        TY_PointUV centre;
        if (!StoredCentroid(plate, centre))
            continue;
        // Neither the + nor Join puts a TAB between the two parts, so what separates the centroid
        // from the first type is whatever PointToText ends with.
        Line(PointToText(centre)
             + Join({V(plate.ReinfType1), V(plate.Thick1), V(plate.ReinfType2), V(plate.Thick2)}));
    }
}

void RudderFileWriter::WriteBladeSections(const TY_Blade& blade)
{
    Header(kHeaderBladeSections);
    Key(kKeySectionData);
    Key(kKeySectionName);
    Key(kKeySectionLevel);
    Count(blade.Sections.UBound());
    for (const TY_BladeSection& section : blade.Sections) {
        Text(section.Name);
        Line(Join({V(section.Loc), V(section.z)}));
        Key(kKeySectionNodes);
        const int nodes = section.Nodes.UBound();
        Count(nodes);
        for (const TY_PointUV& node : section.Nodes)
            Line(PointToText(node));
        // One line fewer than there are nodes, with no count of its own: four nodes give lines for
        // k = 1 to 3. If Thick holds only two elements, the third line gets a zero thickness.
        for (int k = 1; k < nodes; ++k)
            Line(Join({V(At(section.Thick, k)), V(At(section.Sym, k))}));
        Key(kKeySectionWebs);
        const int webs = section.WebPos.UBound();
        Count(webs);
        // WebPos alone sets the number of lines. Missing thicknesses or holes become zero, and
        // surplus ones are not stored.
        for (int k = 1; k <= webs; ++k)
            Line(Join({V(section.WebPos(k)), V(At(section.WebThick, k)), V(At(section.WebHole, k))}));
    }
}

void RudderFileWriter::WriteStock(const TY_RudderData& rudder)
{
    Header(kHeaderStock);
    Key(kKeyStock);
    // Elements 1 and 2 are taken directly, without At, so these arrays must hold both.
    Line(Join({V(rudder.X), V(rudder.iMat), V(rudder.DSto(1)), V(rudder.DSto(2)), V(rudder.ZMid(1)),
               V(rudder.ZMid(2)), V(rudder.ZCCMid)}));
    Key(kKeyStockBearings);
    Line(Join({V(rudder.HBear(1)), V(rudder.HBear(2)), V(rudder.DiBear(1)), V(rudder.DiBear(2)),
               V(rudder.BearMat)}));
    Key(kKeyShaft);
    Line(Join({V(rudder.Shaft.d), V(rudder.Shaft.a), V(rudder.Shaft.b), V(rudder.Shaft.l)}));
}

void RudderFileWriter::WriteHornSections(const TY_RudderData& rudder)
{
    const TY_HornData& horn = rudder.Horn;
    Header(kHeaderHornSections);
    Key(kKeyHorn);
    // The second value is the upper horn level where the rudder type has one.
    const Single upper = codes::UpperHornBearingLevel(rudder);
    Line(Join({V(horn.ZMidHornLow), V(upper), V(horn.d), V(horn.e)}));

    Key(kKeyHornSectH);
    Count(horn.HornSectH.UBound());
    for (const TY_HornSectionH& section : horn.HornSectH) {
        Text(section.Name);
        Line(Join({V(section.iMat), V(section.ZLoc), V(section.HornSecValue3), V(section.XOrigin)}));
        const int nodes = section.Nodes.UBound();
        Count(nodes);
        for (const TY_PointUV& node : section.Nodes)
            Line(PointToText(node));
        for (int k = 1; k < nodes; ++k)
            Line(V(At(section.Thick, k)));
        const int webs = section.WebPos.UBound();
        Count(webs);
        for (int k = 1; k <= webs; ++k)
            Line(Join({V(section.WebPos(k)), V(At(section.WebThick, k))}));
    }

    Key(kKeyHornSectV);
    Count(horn.HornSectV.UBound());
    for (const TY_HornSectionV& section : horn.HornSectV) {
        Text(section.Name);
        Line(Join({V(section.iMat), V(section.ZLoc)}));
        // The webs come before the nodes here, the reverse of the horizontal sections, and each is
        // a point instead of a position with a thickness.
        Count(section.Webs.UBound());
        for (const TY_PointUV& web : section.Webs)
            Line(PointToText(web));
        Count(section.Nodes.UBound());
        for (const TY_PointUV& node : section.Nodes)
            Line(PointToText(node));
    }

    // All entries share one line without a key or count, known by its place after the last
    // vertical section. Each value is followed by a TAB, the last one too, so two entries give
    // four values and four TABs. An empty index still writes an empty line.
    std::string index;
    for (const TY_HornSectionRef& entry : horn.SectionIndex)
        index += ValueForm(entry.Section) + '\t' + ValueForm(entry.IsHorizontal) + '\t';
    Line(index);
}

void RudderFileWriter::WriteDirectCalculation(const TY_DCData& dc)
{
    const auto stockBeam = [](const TY_BeamStock& beam) {
        return Join({V(beam.Diam), V(beam.Inertia), V(beam.isLink), V(beam.InertiaFromDiam)});
    };
    // idSec is written as it stands, with no check that the section exists; on reading, a link to
    // a section that does not exist is cut with a warning.
    const auto bladeBeam = [](const TY_BeamBlade& beam) {
        return Join({V(beam.Inertia), V(beam.idSec), V(beam.isLink)});
    };
    const auto link = [](const TY_BeamLink& beam) {
        return Join({V(beam.Value), V(beam.idSec), V(beam.isLink)});
    };

    Header(kHeaderDirectCalculation);
    Key(kKeyDCCoefficients);
    Line(Join({V(dc.C1), V(dc.C2)}));
    Key(kKeyStockBeam);
    Key(kKeyStockBeamValues);
    Line(stockBeam(dc.BStock(1)));
    Line(stockBeam(dc.BStock(2)));
    Key(kKeyBladeBeam);
    Key(kKeyBladeBeamValues);
    Line(bladeBeam(dc.BBlad(1)));
    Line(bladeBeam(dc.BBlad(2)));
    Key(kKeySolePintleBeam);
    Key(kKeyBladeBeamValues);
    // The type is that of the stock beams but the layout is not: the length comes first, the
    // inertia stands ahead of the diameter and isLink is left out, so stockBeam does not fit.
    const TY_BeamStock& solePintle = dc.SoleBeamPintle;
    Line(Join({V(solePintle.Length), V(solePintle.Inertia), V(solePintle.Diam),
               V(solePintle.InertiaFromDiam)}));
    Key(kKeySoleBeam);
    Key(kKeySoleBeamValues);
    Line(Join({V(dc.SoleBeam.Length), V(dc.SoleBeam.Inertia), V(dc.SoleBeam.idSec),
               V(dc.SoleBeam.isLink)}));
    Key(kKeyHornBeam);
    Key(kKeyHornBeamValues);
    Line(link(dc.HornBeam));
    // The explicit std::string chooses the overload of Line; a bare literal converts to more than
    // one of the parameter types and the call would be ambiguous.
    Line(std::string("* For BBlad(3): Inertia , idSec , isLink"));
    Line(bladeBeam(dc.BBlad(3)));
    Line(std::string("* J1h , iSecHforJ1h , isLinkForJ1h"));
    Line(link(dc.J1h));
    Line(std::string("* J2h , iSecHforJ1h , isLinkForJ2h"));
    Line(link(dc.J2h));
    Line(std::string("* Jth , iSecHforJ1h , isLinkForJth"));
    Line(link(dc.Jth));
}

void RudderFileWriter::WriteCoupling(const TY_RudderData& rudder)
{
    Header(kHeaderCoupling);
    const Long type = rudder.eCouplingType;
    // Only the data of the chosen coupling type is written. A type that is neither a flange nor a
    // cone leaves the section with its header alone.
    if (codes::CouplingUsesFlange(type)) {
        const TY_Flange& flange = rudder.Coupling.Flange;
        Line(std::string("*FLANGE:"));
        Key(kKeyFlange);
        Line(Join({V(flange.iMat), V(flange.WithLockKey), V(flange.IsCircular), V(flange.Welded)}));
        // The IsCircular value on the line above tells which form follows: a single diameter, or a
        // node count with the nodes.
        if (flange.IsCircular) {
            Line(std::string("*Flange Dia"));
            Line(V(flange.FlangeDia));
        } else {
            Line(std::string("*Nb. of Nodes"));
            Count(flange.FlangeNodes.UBound());
            Key(kKeyFlangeNodes);
            for (const TY_PointUV& node : flange.FlangeNodes)
                Line(Join({V(node.u), V(node.v)}));
        }
        const TY_Bolts& bolts = flange.Bolts;
        Line(std::string("*BOLTS:"));
        Key(kKeyBolts);
        // The bolt positions in Nodexy set the count; the polar flag and the second pair of
        // coordinates are filled with zeros where their arrays are shorter.
        const int count = bolts.Nodexy.UBound();
        Line(Join({V(bolts.iMat), V(bolts.DiaB), V(count)}));
        Key(kKeyBoltNodes);
        for (int k = 1; k <= count; ++k) {
            const TY_PointUV xy = bolts.Nodexy(k);
            const TY_PointUV rt = At(bolts.NodeRT, k);
            Line(Join({V(At(bolts.PolarCoordinates, k)), V(xy.u), V(xy.v), V(rt.u), V(rt.v)}));
        }
    } else if (type == codes::kCone) {
        const TY_Cone& cone = rudder.Coupling.Cone;
        Line(std::string("*CONE:"));
        Line(std::string("*iMAt    WithLockKey     DStoCou     Tn      Ts      D0      Dg      Dn    "
                         "DE    WithKey   MF    MT    iKeyMat ti lc"));
        // lc follows ti without a TAB.
        Line(Join({V(cone.iMAt), V(cone.WithLockKey), V(cone.DStoCou), V(cone.Tn), V(cone.Ts),
                   V(cone.D0), V(cone.Dg), V(cone.Dn), V(cone.DE), V(cone.WithKey), V(cone.MF),
                   V(cone.MT), V(cone.iKeyMat), V(cone.ti) + V(cone.lc)}));
    }
}

void RudderFileWriter::WritePintles(const TY_RudderData& rudder)
{
    Header(kHeaderPintles);
    // The record has three pintle slots; a count beyond them could not be read back.
    const int count = std::clamp<int>(rudder.NbPintles, 0, 3);
    // The clamped number goes out, not NbPintles, so that it agrees with the lines below: 5 gives
    // a count of 3 and three lines, -1 gives 0 and none.
    Count(count);
    for (int i = 1; i <= count; ++i) {
        const TY_Pintle& pintle = rudder.Pintle(i);
        // lc follows ti without a TAB.
        Line(Join({V(pintle.PintleDia), V(pintle.PintleMat), V(pintle.hm), V(pintle.PintleBearMat),
                   V(pintle.dU), V(pintle.tS), V(pintle.d0), V(pintle.dG), V(pintle.dOuter),
                   V(pintle.GudgeonMat), V(pintle.ti) + V(pintle.lc)}));
    }
}

// Mirrors WriteReinforcement without writing: the same plates are skipped, the order is kept, the
// centroid and thicknesses pass through ValueAsRead, and the outline stays empty. A field added to
// the plate line there has to be added here too, or the result no longer matches what a file gives
// back.
ZArray<TY_Plate> StoredPlatesOf(const TY_Blade& blade)
{
    std::vector<TY_Plate> stored;
    for (const TY_Plate& plate : blade.Plates) {
        TY_PointUV centre;
        if (!StoredCentroid(plate, centre))
            continue;
        TY_Plate read;
        read.CG = {ValueAsRead(centre.u), ValueAsRead(centre.v)};
        read.ReinfType1 = plate.ReinfType1;
        read.Thick1 = ValueAsRead(plate.Thick1);
        read.ReinfType2 = plate.ReinfType2;
        read.Thick2 = ValueAsRead(plate.Thick2);
        stored.push_back(read);
    }
    ZArray<TY_Plate> plates;
    // With no plate stored the array is returned without dimensions, instead of being given the
    // bounds 1 to 0.
    if (!stored.empty()) {
        plates.ReDim(1, int(stored.size()));
        std::copy(stored.begin(), stored.end(), plates.begin());
    }
    return plates;
}
