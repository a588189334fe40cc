#include "PrGeneralData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PreparedPicturePrint.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"
#include "TextWrap.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/BladeFields.h"
#include "core/CouplingFields.h"
#include "core/DisplayState.h"
#include "core/GeneralDataFields.h"
#include "core/HornFields.h"
#include "core/StockFields.h"
#include "core/records/HornSectionNumbers.h"
#include "kernel/RuleCoefficients.h"

#include <algorithm>
#include <cmath>

namespace {

// The text columns of the page.
constexpr int kLabel = 1;
constexpr int kShortValue = 80;  // main data and drawing extent, their unit 2 columns further
constexpr int kLongValue = 95;
constexpr int kRight = 100;

// The columns of the material table: the value columns and the centres of
// their heads.
constexpr int kYieldValue = 40;
constexpr int kYoungValue = 60;
constexpr int kButtWeldValue = 75;
constexpr int kTensileValue = 95;
constexpr int kYieldHead = 35;
constexpr int kYoungHead = 55;
constexpr int kButtWeldHead = 72;
constexpr int kTensileHead = 90;

// A blank line after every fifth material keeps a long table readable.
constexpr int kMaterialGroup = 5;

// The rudder block, from its heading to the blade type row with the
// rudder-type picture between, starts on a new page when it does not fit.
// It takes 15 2/3 lines (16 as a block counts them) and asks for 17, so
// that a line stays free under it.
constexpr int kRudderTypeBlockLines = 17;

// Where the pictures stand, in cm from the left margin, and their sizes in
// text lines.
constexpr double kPictureX = 6;
constexpr double kRudderPictureHeight = 8;
constexpr double kProfilePictureWidth = 6;
constexpr int kProfilePictureHeight = 2;

const QString kLengthFormat = QStringLiteral("# ##0.000");
const QString kSpeedFormat = QStringLiteral("# ##0.0");
const QString kStrengthFormat = QStringLiteral("### ### ##0.0");
const QString kR2Format = QStringLiteral("##0.00");
const QString kAreaFormat = QStringLiteral("##0.000 000");

using codes::kRudderType6Bis;
using codes::kUserDefinedProfile;

// Knots to km/h: the inland rules give speeds in km/h.
constexpr Single kKmhPerKnot = 1.852f;

// A new page begins with two empty lines above a row, or a block of rows,
// that did not fit below the one before it.
constexpr int kEmptyLinesAboveRows = 2;

// Before a row that may fall on a new page: the lines it takes count the
// line end before it. The new page begins with one empty line more, then the
// row gets its own line.
void StartRow(PrintTarget& target, int lines)
{
    if (NewPageIfNeeded(target, lines))
        target.EndLine();
    target.EndLine();
}

// A block of the page: the empty line above it, then its heading and rule.
ReportBlock HeadedBlock(const QString& heading, double right)
{
    ReportBlock block;
    block.AddEmpty();
    block.AddBlockHeading(heading, right);
    return block;
}

void AddLeaderRow(ReportBlock& block, const QString& label, const QString& value)
{
    block.AddLine([label, value](PrintTarget& target) { PrintLeaderRow(target, kLabel, label, kLongValue, value); });
}

// ---- Identification

bool IsTextEmpty(const QString& text)
{
    for (QChar c : text)
        if (c != QChar(u'\0'))
            return false;
    return true;
}

// An identification row: the text as the user typed it, or the message when
// nothing was typed.
struct IdentificationRow {
    QString label;
    QString text;
    bool typed = false;
};

IdentificationRow IdentificationRowOf(const QString& label, const ZText& field, const QString& missing)
{
    QString text = QString::fromStdU16String(TextOf(field));
    if (IsTextEmpty(text))
        return {label, missing, false};
    return {label, text.remove(QChar(u'\0')), true};
}

// Whether the typed text fits right of its label, a leader between them.
bool FitsBesideLabel(PrintTarget& target, const IdentificationRow& row)
{
    const double end = TabX(target, kLabel) + MarkedTextWidth(target, row.label + QStringLiteral(" . "));
    return !row.typed || end + target.TextWidth(row.text) <= TabX(target, kLongValue);
}

// A long text goes on the next line, ending at the value column, or from
// the label column when it is wider than that: it is printed in full, in as
// many lines as the printable width needs.
void AddIdentificationRow(ReportBlock& block, PrintTarget& target, const IdentificationRow& row)
{
    if (FitsBesideLabel(target, row)) {
        block.AddLine([row](PrintTarget& t) {
            PrintAtColumn(t, kLabel, row.label);
            if (row.typed)
                PrintPlainDotLeaderRight(t, kLongValue, row.text);
            else
                PrintDotLeaderRight(t, kLongValue, row.text);
        });
        return;
    }
    block.AddLine([row](PrintTarget& t) { PrintAtColumn(t, kLabel, row.label); });
    if (target.TextWidth(row.text) <= TabX(target, kLongValue)) {
        block.AddLine([row](PrintTarget& t) {
            t.CurrentX = TabX(t, kLongValue) - t.TextWidth(row.text);
            t.Print(row.text);
        });
        return;
    }
    for (const QString& line : WrappedLines(target, row.text, target.RightEdge() - TabX(target, kLabel)))
        block.AddLine([line](PrintTarget& t) { PrintPlainAtColumn(t, kLabel, line); });
}

void PrintIdentificationBlock(PrintTarget& target, double right, const TY_ShipData& ship)
{
    const IdentificationRow rows[] = {
        IdentificationRowOf(QStringLiteral("Ship Name"), ship.ShipName, QStringLiteral("No name input!")),
        IdentificationRowOf(QStringLiteral("Builder"), ship.Builder, QStringLiteral("No builder input!")),
        IdentificationRowOf(QStringLiteral("Description (job)"), ship.JobDescription,
                            QStringLiteral("No description input!")),
    };
    ReportBlock block = HeadedBlock(QStringLiteral("Identification"), right);
    for (const IdentificationRow& row : rows)
        AddIdentificationRow(block, target, row);
    block.Print(target);
}

// ---- Notation

// "IN( 1.2 )" for an IN(x) range, "IN" for IN; nothing for another range.
QString NavigationRangeText(const TY_ShipData& ship)
{
    switch (ship.INRange) {
    case 0: return QStringLiteral("IN");
    case 1: {
        const QString value = QString::number(double(ship.INXRange), 'g', 7);
        return QStringLiteral("IN(") + (ship.INXRange >= 0 ? QStringLiteral(" ") : QString()) + value
               + QStringLiteral(" )");
    }
    default: return {};
    }
}

void PrintNotationBlock(PrintTarget& target, double right, const TY_ShipData& ship)
{
    ReportBlock block = HeadedBlock(QStringLiteral("Notation"), right);
    QString ruleSet = RuleSetLabel(ship.RuleSet, 0);
    AddLeaderRow(block, FieldCaptionText(fields::kRuleSet), ruleSet.remove(QStringLiteral(" SELECTED")).trimmed());
    AddLeaderRow(block, FieldCaptionText(fields::kServiceNotation), ShipTypeName(ship.ServiceNotation).trimmed());
    if (ship.RuleSet == codes::kInland)
        AddLeaderRow(block, FieldCaptionText(fields::kInlandRange), NavigationRangeText(ship));
    else
        AddLeaderRow(block, FieldCaptionText(fields::kNavigation), NavigationName(ship.Navigation).trimmed());
    // The line of the ice row stays empty where the rules have no ice class.
    if (ship.RuleSet != codes::kCsrBulk)
        AddLeaderRow(block, FieldCaptionText(fields::kIceClass), IceClassName(ship.IceClass).trimmed());
    else
        block.AddEmpty();
    block.Print(target);
}

// ---- Main data and drawing extent

// A value at the short value column and its unit after it.
void AddUnitRow(ReportBlock& block, const QString& label, const QString& value, const QString& unit)
{
    block.AddLine([label, value, unit](PrintTarget& target) {
        PrintLeaderRow(target, kLabel, label, kShortValue, value);
        PrintAtColumn(target, kShortValue + 2, unit);
    });
}

void PrintMainDataBlock(PrintTarget& target, double right, const TY_ShipData& ship)
{
    ReportBlock block = HeadedBlock(QStringLiteral("Main Data"), right);
    AddUnitRow(block, FieldCaptionText(fields::kLength), FormatNumber(ship.Length, kLengthFormat),
               QStringLiteral("(m)"));
    AddUnitRow(block, FieldCaptionText(fields::kDraught), FormatNumber(ship.Draught, kLengthFormat),
               QStringLiteral("(m)"));
    block.AddEmpty();

    const bool inland = ship.RuleSet == codes::kInland;
    const Single factor = inland ? kKmhPerKnot : 1.0f;
    const QString unit = inland ? QStringLiteral("(km/h)") : QStringLiteral("(Knots)");
    AddUnitRow(block, FieldCaptionText(fields::kAheadSpeed), FormatNumber(Single(ship.AhSpeed * factor), kSpeedFormat),
               unit);
    AddUnitRow(block, FieldCaptionText(fields::kAsternSpeed), FormatNumber(Single(ship.AsSpeed * factor), kSpeedFormat),
               unit);
    block.Print(target);
}

void PrintGraphicalBoundsBlock(PrintTarget& target, double right, const TY_ShipData& ship)
{
    ReportBlock block = HeadedBlock(QStringLiteral("Graphical Bounds (*)"), right);
    AddUnitRow(block, FieldCaptionText(fields::kGraphicalHeight), FormatNumber(ship.GrHeight, kLengthFormat),
               QStringLiteral("(m)"));
    AddUnitRow(block, FieldCaptionText(fields::kGraphicalBreadth), FormatNumber(ship.GrBreadth, kLengthFormat),
               QStringLiteral("(m)"));
    block.AddLine([](PrintTarget& t) {
        PrintAtColumn(t, kLabel, QStringLiteral("(*) values input by the user (independents of the rudder geometry)"),
                      true);
    });
    block.Print(target);
}

// ---- Materials

void AddMaterialTableHeads(ReportBlock& block, double right)
{
    block.AddLine([](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("Type"));
        PrintCentered(target, kYieldHead, QStringLiteral("Yield Stress"));
        PrintCentered(target, kYoungHead, QStringLiteral("Young Modulus"));
        PrintCentered(target, kButtWeldHead, QStringLiteral("Butt Weld"));
        PrintCentered(target, kTensileHead, QStringLiteral("Tensile Strength"));
    });
    block.AddLine([](PrintTarget& target) {
        PrintAtColumn(target, kLabel, QStringLiteral("of material"));
        for (int column : {kYieldHead, kYoungHead, kTensileHead})
            PrintCentered(target, column, QStringLiteral("(N/mm2)"));
        PrintCentered(target, kButtWeldHead, QStringLiteral("coefficient"));
    });
    block.AddRuleTo(right);
}

// One row of the table, left open; its first print starts a new line.
void PrintMaterialRow(PrintTarget& target, const CMat& material)
{
    PrintAtColumn(target, kLabel, MaterialName(material));
    PrintDotLeaderRight(target, kYieldValue, FormatNumber(material.Yield(), kStrengthFormat));
    PrintRightAligned(target, kYoungValue, FormatNumber(material.Young(), kStrengthFormat));
    switch (material.MatType()) {
    case kMatSteel:
    case kMatStainless: PrintCentered(target, kButtWeldHead, QStringLiteral("--")); break;
    case kMatAluRolled:
    case kMatAluExtruded:
        PrintRightAligned(target, kButtWeldValue, FormatNumber(material.BWCoef(), kStrengthFormat));
        break;
    default: break;
    }
    PrintRightAligned(target, kTensileValue, FormatNumber(material.Tensile(), kStrengthFormat));
}

// "355.0 /490.0": yield and tensile strength, or "No material!".
QString StrengthText(const MaterialsRef& materials, Long position)
{
    const CMat* material = MaterialAt(materials, position);
    if (material == nullptr)
        return QString::fromLatin1(kNoMaterialText);
    return FormatNumber(material->Yield(), kStrengthFormat) + QStringLiteral(" /")
           + FormatNumber(material->Tensile(), kStrengthFormat);
}

// A row that may fall on a new page.
void PrintAssignmentRow(PrintTarget& target, const QString& label, const QString& value)
{
    ReportBlock row;
    AddLeaderRow(row, label, value);
    row.Print(target, kEmptyLinesAboveRows);
}

// The material of each part of the rudder.
void PrintMaterialAssignments(PrintTarget& target, const MaterialsRef& materials, const TY_RudderData& rudder)
{
    PrintAssignmentRow(target, FieldName(fields::kStockMaterial) + QStringLiteral(" (Yield/Tensile)"),
                       StrengthText(materials, rudder.iMat));
    PrintAssignmentRow(target, FieldName(fields::kBladeMaterial), StrengthText(materials, rudder.Blade.Contour.iMat));
    const ZArray<TY_HornSectionH>& horn = rudder.Horn.HornSectH;
    if (horn.IsDim()) {
        for (int32_t i = 1; i <= horn.UBound(); ++i) {
            // The label holds the section's name as the user typed it; a long
            // one pushes the value onto a row of its own. A row asks for 3
            // lines when its label fits, more for one that wraps onto further
            // lines.
            const QString section = HornSectionLabel(rudder.Horn, Integer(i));
            const QString label = FieldName(fields::kHornHorizontalMaterial, HornListPosition(rudder.Horn, Integer(i)))
                                  + section.mid(section.indexOf(QStringLiteral(" - ")));
            const QString strength = StrengthText(materials, horn(i).iMat);
            StartRow(target, std::max(3, 1 + PlainLabelRowLines(target, kLabel, label, kLongValue, strength)));
            PrintPlainLabelRow(target, kLabel, label, kLongValue, strength);
        }
        target.EndLine();
    }
    const TY_Coupling& coupling = rudder.Coupling;
    if (rudder.eCouplingType == codes::kCone)
        PrintAssignmentRow(target, FieldName(fields::kConeMaterial), StrengthText(materials, coupling.Cone.iMAt));
    if (rudder.eCouplingType == codes::kHorizontalFlange) {
        PrintAssignmentRow(target, FieldName(fields::kFlangeMaterial), StrengthText(materials, coupling.Flange.iMat));
        PrintAssignmentRow(target, FieldName(fields::kBoltMaterial), StrengthText(materials, coupling.Flange.Bolts.iMat));
    }
    PrintAssignmentRow(target, FieldName(fields::kStockBearingMaterial),
                       rudder.BearMat == 0 ? QString::fromLatin1(kNoMaterialText)
                                           : BearingMaterialName(rudder.BearMat));
}

void PrintMaterialsBlock(PrintTarget& target, double right, const MaterialsRef& materials,
                         const TY_RudderData& rudder)
{
    ReportBlock heads = HeadedBlock(QStringLiteral("Materials"), right);
    AddMaterialTableHeads(heads, right);
    heads.Print(target);
    for (Long i = 1; i <= materials.Count(); ++i) {
        if (i > kMaterialGroup && (i - 1) % kMaterialGroup == 0)
            NewLines(target, 2);
        NewPageIfNeeded(target, 2);  // the row begins a line of its own
        PrintMaterialRow(target, *materials.Item(i));
    }
    // The last row's line, and an empty one.
    NewLines(target, 2);
    PrintMaterialAssignments(target, materials, rudder);
}

// ---- Rudder main data

void PrintRudderTypeRows(PrintTarget& target, double right, const TY_RudderData& rudder)
{
    const double h = target.LineHeight();
    NewLines(target, 3);
    if (NewPageIfNeeded(target, kRudderTypeBlockLines))
        target.EndLine();
    PrintBlockHeading(target, QStringLiteral("Rudder Main Data"), right);
    const QString type = rudder.eRudderType == kRudderType6Bis ? QStringLiteral("6 bis")
                                                                      : QString::number(rudder.eRudderType);
    PrintLeaderRow(target, kLabel, FieldCaptionText(fields::kRudderType) + u' ' + type, kLongValue,
                   RudderTypeName(rudder.eRudderType));
    NewLines(target, 2);

    // Types 4 and 7 show the propeller ahead of the rudder: a square picture.
    const bool wide = rudder.eRudderType == codes::kRudderType4 || rudder.eRudderType == codes::kRudderType7;
    const double width = (wide ? kRudderPictureHeight : kRudderPictureHeight / 2) * h;
    PrintPreparedPicture(target, pictures::PictureKind::RudderType, pictures::RudderTypePictureIndex(rudder.eRudderType),
                         kPictureX, target.CurrentY, width, kRudderPictureHeight * h);
    target.CurrentY += (kRudderPictureHeight - 1) * h;
    // The picture's last line, and an empty one.
    NewLines(target, 2);

    PrintAssignmentRow(target, FieldCaptionText(fields::kCouplingType), CouplingTypeName(rudder.eCouplingType));
    PrintAssignmentRow(target, FieldCaptionText(fields::kPropellerLocation), BladeLocationName(rudder.Propeller));
    PrintAssignmentRow(target, FieldCaptionText(fields::kBladeType), BladeTypeName(rudder.eBladType));
}

// The picture of a profile below its rows, after an empty line.
void AddProfilePicture(ReportBlock& block, int picture)
{
    block.AddEmpty();
    block.AddLine([picture](PrintTarget& target) {
        const double h = target.LineHeight();
        PrintPreparedPicture(target, pictures::PictureKind::BladeProfile, picture, kPictureX, target.CurrentY,
                             kProfilePictureWidth * h, kProfilePictureHeight * h);
    });
    block.AddEmpty(kProfilePictureHeight - 1);
}

// The profile rows, and the profile picture when the profile has one, kept
// together.
void PrintProfileRows(PrintTarget& target, const TY_RudderData& rudder)
{
    const Long profile = rudder.eProfilType;
    ReportBlock block;
    AddLeaderRow(block, FieldCaptionText(fields::kProfileType), BladeProfileName(profile));
    // A user-defined profile carries its own coefficients.
    const bool userDefined = profile == kUserDefinedProfile;
    const Single ahead = userDefined ? rudder.R2Ahead : ProfileCoefK2(Integer(profile), 1);
    const Single astern = userDefined ? rudder.R2Astern : ProfileCoefK2(Integer(profile), 2);
    AddLeaderRow(block, FieldCaptionText(fields::kR2Ahead), FormatNumber(ahead, kR2Format));
    AddLeaderRow(block, FieldCaptionText(fields::kR2Astern), FormatNumber(astern, kR2Format));
    const int picture = pictures::GeneralDataProfilePicture(profile);
    if (picture >= 0)
        AddProfilePicture(block, picture);
    block.Print(target, kEmptyLinesAboveRows);
    // An empty line below the picture.
    if (picture >= 0)
        target.EndLine();
}

void PrintRudderMainDataBlock(PrintTarget& target, double right, const TY_RudderData& rudder)
{
    PrintRudderTypeRows(target, right, rudder);
    PrintProfileRows(target, rudder);
    PrintAssignmentRow(target, FieldCaptionText(fields::kHornArea),
                       FormatNumber(rudder.AreaHP, kAreaFormat) + QStringLiteral(" (m2)"));
}

} // namespace

void PrintGeneralData(PrintTarget& target, const TY_Rudder& project)
{
    const TY_ShipData& ship = project.ShipData;
    const double right = TabX(target, kRight);
    // 5 lines asked, short of the title's empty lines and its larger line;
    // the title begins the report at the top of a page, so no page breaks
    // on it.
    NewPageIfNeeded(target, 5);
    NewLines(target, 2);
    PrintTitle(target, QStringLiteral("SHIP GENERAL DATA"), right, 1);
    NewLines(target, 2);

    PrintIdentificationBlock(target, right, ship);
    PrintNotationBlock(target, right, ship);
    PrintMainDataBlock(target, right, ship);
    PrintGraphicalBoundsBlock(target, right, ship);

    if (ship.Materials.Count() == 0) {
        NewLines(target, 2);
        PrintAtColumn(target, kLabel, QString::fromLatin1(kNoMaterialText));
    } else {
        // The table and its rules end on a whole number of cm.
        PrintMaterialsBlock(target, std::nearbyint(right), ship.Materials, project.RudderData);
    }
    PrintRudderMainDataBlock(target, right, project.RudderData);
}
