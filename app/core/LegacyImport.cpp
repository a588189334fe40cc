#include "LegacyImport.h"

#include "BladeFields.h"
#include "CodeTables.h"
#include "Dll_Ledrin.h"
#include "GeneralDataFields.h"
#include "LibraryVersions.h"
#include "MaterialValueFields.h"
#include "Messages.h"
#include "StockFields.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include "MessageTexts.h"

namespace {

constexpr int kMaxContourNodes = 20;
constexpr int kStockMaterialEntry = 1;
constexpr int kBladeMaterialEntry = 2;

// The legacy texts are single-byte; each byte becomes the character of the
// same number, and all of the text is kept, trailing blanks included.
std::u16string WideText(std::string_view text)
{
    std::u16string wide;
    for (char c : text)
        wide.push_back(char16_t(static_cast<unsigned char>(c)));
    return wide;
}

Long NavigationOf(Integer code, Long current)
{
    switch (code) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 5;
    case 4: return 4;
    case 5: return 4;
    case 6: return 5;
    default: return current;
    }
}

// Ice class 5 of a DOS-era file is no ice class.
Long IceClassOf(Integer code)
{
    return code == 5 ? 0 : code;
}

Long RudderTypeOf(Integer legacyType, Long current)
{
    switch (legacyType) {
    case 1: return codes::kRudderType1;
    case 2: return codes::kRudderType2;
    case 3: return codes::kRudderType4;
    case 4: return codes::kRudderType5;
    case 5: return codes::kRudderType6;
    case 6: return codes::kRudderType7;
    case 7: return codes::kRudderType7;
    case 8: return codes::kRudderType3;
    default: return current;
    }
}

Long CouplingTypeOf(Integer code, Long current)
{
    switch (code) {
    case 1: return codes::kHorizontalFlange;
    case 2: return codes::kCone;
    case 3: return codes::kContinuousStock;
    default: return current;
    }
}

Long LegacyMaterialOf(const LegacyRudderRecord& legacy, int entry, ColMat& materials)
{
    return FindOrAddMaterial(materials, legacy.MaterialType(entry), legacy.MaterialValue(entry, 1),
                             legacy.MaterialValue(entry, 2), legacy.MaterialValue(entry, 3),
                             legacy.MaterialValue(entry, 4));
}

void MapShipData(const LegacyRudderRecord& legacy, TY_ShipData& ship)
{
    ship.IsRudderData = kTrue;
    SetText(ship.ShipName, WideText(legacy.GeneralLine(1).View()));
    SetText(ship.Builder, WideText(legacy.GeneralLine(2).View()));
    SetText(ship.JobDescription, WideText(legacy.GeneralLine(4).View()));
    ship.ServiceNotation = legacy.GeneralCode(1);
    ship.Navigation = NavigationOf(legacy.GeneralCode(2), ship.Navigation);
    ship.Length = legacy.GeneralReal(1);
    ship.Draught = legacy.GeneralReal(6);
    ship.AhSpeed = legacy.GeneralReal(10);
    ship.AsSpeed = legacy.GeneralReal(21);
    ship.IceClass = IceClassOf(legacy.GeneralCode(10));
}

// Both bearings are a tenth of the second bearing value high; the lower one's
// midspan lies that height above the first value, the upper one's the second
// value above it. Single precision, in this order.
void MapStockBearings(const LegacyRudderRecord& legacy, TY_RudderData& data)
{
    const Single b1 = legacy.BearingReal(1);
    const Single b2 = legacy.BearingReal(2);
    data.HBear(1) = b2 / 10;
    data.HBear(2) = data.HBear(1);
    data.ZMid(1) = b1 + data.HBear(1);
    data.ZMid(2) = data.ZMid(1) + b2;
}

// The contour's nodes, closed by a copy of the first one. A count outside
// what the record holds is taken as the nearest count it can hold.
void MapContour(const LegacyRudderRecord& legacy, TY_BladeContour& contour)
{
    const int count = std::clamp<int>(legacy.ContourCount, 0, kMaxContourNodes);
    contour.Nodes.ReDim(1, count + 1);
    for (int i = 1; i <= count; ++i)
        contour.Nodes(i) = TY_PointUV{legacy.Contour(i, 1), legacy.Contour(i, 2)};
    contour.Nodes(count + 1) = contour.Nodes(1);
}

// The shaft has no range, but a value that is not a number is one the data
// file cannot hold: it is set to 0.
QStringList ClearValuesNotFinite(TY_Shaft& shaft)
{
    QStringList warnings;
    const struct {
        Single& value;
        QString name;
    } fields[] = {{shaft.d, MessageText(Message::kShaftDiameter)},
                  {shaft.a, QStringLiteral("a")},
                  {shaft.b, QStringLiteral("b")},
                  {shaft.l, QStringLiteral("l")}};
    for (const auto& field : fields) {
        if (std::isfinite(field.value))
            continue;
        warnings << MessageText(Message::kImportShaftNotANumber).arg(field.name).arg(double(field.value));
        field.value = 0;
    }
    return warnings;
}

// A material value that is not a number, or that lies outside its range, is
// one the data file cannot hold or would refuse: the material takes its
// type's value instead, as for a value of 0.
QStringList ClearMaterialValuesOutOfRange(MaterialsRef& materials)
{
    const std::array<MaterialValueField, 4>& fields = MaterialValueFields();
    QStringList warnings;
    for (Long k = 1; k <= materials.Count(); ++k) {
        CMat& material = *materials.Item(k);
        CMat typed;
        typed.SetMatType(material.MatType());
        std::array<bool, 4> kept{};
        for (size_t v = 0; v < fields.size(); ++v) {
            const Single held = (material.*fields[v].get)();
            kept[v] = IsStorableMaterialValue(held, fields[v].field.range);
            (typed.*fields[v].set)(kept[v] ? held : 0);
        }
        bool cleared = false;
        for (size_t v = 0; v < fields.size(); ++v) {
            if (kept[v])
                continue;
            const Single held = (material.*fields[v].get)();
            const ValueField& field = fields[v].field;
            const QString name = FieldName(field, int(k));
            const QString why = std::isfinite(held) ? FieldValueText(name, held, field.range.Wording(), false)
                                                    : MessageText(Message::kImportNotANumber).arg(name);
            warnings << MessageText(Message::kImportTypeValueTaken)
                            .arg(why, MessageNumber((typed.*fields[v].get)()));
            cleared = true;
        }
        if (cleared)
            material = typed;
    }
    return warnings;
}

}  // namespace

void MapLegacyRecord(const LegacyRudderRecord& legacy, TY_Rudder& rudder)
{
    MapShipData(legacy, rudder.ShipData);

    TY_RudderData& data = rudder.RudderData;
    data.eRudderType = RudderTypeOf(legacy.LegacyRudderType, data.eRudderType);
    data.eCouplingType = CouplingTypeOf(legacy.CouplingCode, data.eCouplingType);
    data.eBladType = legacy.BladeTypeCode;
    data.Propeller = legacy.PropellerCode;
    data.X = legacy.StockReal(1);
    MapStockBearings(legacy, data);

    ColMat& materials = rudder.ShipData.Materials.Get();
    data.iMat = LegacyMaterialOf(legacy, kStockMaterialEntry, materials);
    data.Shaft.a = legacy.ShaftReal(1);
    data.Shaft.b = legacy.ShaftReal(2);
    data.Shaft.l = legacy.ShaftReal(3);
    data.Shaft.d = legacy.ShaftReal(4);
    data.Blade.Contour.iMat = LegacyMaterialOf(legacy, kBladeMaterialEntry, materials);
    MapContour(legacy, data.Blade.Contour);
}

QStringList ClearValuesOutOfRange(TY_Rudder& rudder)
{
    QStringList warnings;
    TY_ShipData& ship = rudder.ShipData;
    const auto clear = [&warnings, &ship](const ValueField& field, Single& value, int first = 0) {
        if (FieldHolds(field, value, ship))
            return;
        const QString name = FieldName(field, first);
        warnings << MessageText(Message::kImportSetTo0)
                        .arg(std::isfinite(value) ? FieldValueText(name, value, FieldRangeText(field, ship), false)
                                                  : MessageText(Message::kImportNotANumber).arg(name));
        value = 0;
    };
    TY_RudderData& data = rudder.RudderData;
    clear(fields::kLength, ship.Length);
    clear(fields::kDraught, ship.Draught);
    clear(fields::kAheadSpeed, ship.AhSpeed);
    clear(fields::kAsternSpeed, ship.AsSpeed);
    clear(fields::kStockAxisX, data.X);
    for (int b = 1; b <= 2; ++b) {
        const fields::StockBearingFields& bearing = fields::StockBearingFieldsOf(data.eRudderType, b);
        clear(bearing.height, data.HBear(b));
        clear(bearing.level, data.ZMid(b));
    }
    ZArray<TY_PointUV>& nodes = data.Blade.Contour.Nodes;
    for (int i = 1; i <= nodes.UBound(); ++i) {
        clear(fields::kBladeNodeX, nodes(i).u, i);
        clear(fields::kBladeNodeZ, nodes(i).v, i);
    }
    warnings << ClearValuesNotFinite(data.Shaft) << ClearMaterialValuesOutOfRange(ship.Materials);
    return warnings;
}

LegacyImportStatus ImportRulFile(const QString& path, TY_Rudder& rudder)
{
    auto legacy = std::make_unique<LegacyRudderRecord>();
    std::memset(static_cast<void*>(legacy.get()), 0, sizeof(LegacyRudderRecord));
    int16_t status = 0;
    const QByteArray name = QFile::encodeName(path);
    // The library is loaded, and its version checked, with the first import:
    // a start does not load it.
    RequireLibraryVersion(LegacyImportVersion());
    dll::importrudder(name.constData(), legacy.get(), &status);

    const auto result = static_cast<LegacyImportStatus>(status);
    if (result != LegacyImportStatus::FileMissing) {
        MapLegacyRecord(*legacy, rudder);
        for (const QString& warning : ClearValuesOutOfRange(rudder))
            PostError(MessageText(Message::kWarningPrefix), {path + QStringLiteral(", ") + warning});
    }
    return result;
}
