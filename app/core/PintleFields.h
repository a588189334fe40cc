// The fields of the pintle form (ValueField.h): each pintle's cone coupling
// on the first page, its materials and bearing on the second; pintle k has
// the frames of index k - 1. The sizes are in mm. The contact diameter the
// rules take is dU's: the edit of dU sets it, in dU's box.
#pragma once

#include "core/ValueField.h"

#include <array>

namespace fields {

struct PintleFields {
    ValueField dU, tS, ti, d0, dG, lc, dOuter;
    ValueField material, hm, bearingMaterial, gudgeonMaterial;
    ValueField contactDiameter;
};

// The cone's sizes show 2 decimals; the bearing length of the upper pintle
// (frame 0) 2, of the others 3.
inline constexpr ValueField PintleSize(const char* caption, const char* box, int decimals = 2)
{
    return {.caption = caption,
            .range = bounds::kMillimetres,
            .decimals = decimals,
            .object = kPintleObject,
            .box = box,
            .place = "of pintle %1"};
}
inline constexpr ValueField PintleContactDiameter(const char* box)
{
    ValueField field = PintleSize("dU", box);
    field.place = "of pintle %1, its contact diameter";
    return field;
}
inline constexpr ValueField PintleMaterial(const char* caption, const char* box)
{
    return {.caption = caption,
            .object = kPintleObject,
            .box = box,
            .place = "of pintle %1",
            .kind = FieldKind::Code,
            .codes = MaterialNumbers};
}
inline constexpr ValueField PintleBearingMaterial(const char* caption, const char* box)
{
    return {.caption = caption,
            .range = bounds::kBearingMaterials,
            .object = kPintleObject,
            .box = box,
            .place = "of pintle %1",
            .kind = FieldKind::Code};
}

inline constexpr std::array<PintleFields, 3> kPintles{{
    {PintleSize("dU", "FTX_dU_0"), PintleSize("tS", "FTX_tS_0"), PintleSize("ti", "FTX_ti_0"),
     PintleSize("d0", "FTX_d0_0"), PintleSize("dG", "FTX_dG_0"), PintleSize("lc", "FTX_lc_0"),
     PintleSize("External diameter of massive part", "FTX_dOuter_0"), PintleMaterial("Material", "CB_PintMat_0"),
     PintleSize("Bearing Length", "FTX_hm_0"), PintleBearingMaterial("Bearing Material", "CB_BearMat_0"),
     PintleMaterial("Coupling's massive part (gudgeon) material", "CB_GudgMat_0"),
     PintleContactDiameter("FTX_dU_0")},
    {PintleSize("dU", "FTX_dU_1"), PintleSize("tS", "FTX_tS_1"), PintleSize("ti", "FTX_ti_1"),
     PintleSize("d0", "FTX_d0_1"), PintleSize("dG", "FTX_dG_1"), PintleSize("lc", "FTX_lc_1"),
     PintleSize("External diameter of massive part", "FTX_dOuter_1"), PintleMaterial("Material", "CB_PintMat_1"),
     PintleSize("Bearing Length", "FTX_hm_1", 3), PintleBearingMaterial("Bearing material", "CB_BearMat_1"),
     PintleMaterial("Coupling's massive part (gudgeon) material", "CB_GudgMat_1"),
     PintleContactDiameter("FTX_dU_1")},
    {PintleSize("dU", "FTX_dU_2"), PintleSize("tS", "FTX_tS_2"), PintleSize("ti", "FTX_ti_2"),
     PintleSize("d0", "FTX_d0_2"), PintleSize("dG", "FTX_dG_2"), PintleSize("lc", "FTX_lc_2"),
     PintleSize("External diameter of massive part", "FTX_dOuter_2"), PintleMaterial("Material", "CB_PintMat_2"),
     PintleSize("Bearing length", "FTX_hm_2", 3), PintleBearingMaterial("Bearing material", "CB_BearMat_2"),
     PintleMaterial("Coupling's massive part (gudgeon) material", "CB_GudgMat_2"),
     PintleContactDiameter("FTX_dU_2")},
}};

}  // namespace fields
