/*
 * Checks the labels that name a section by number, trimmed name and level, and the lists built
 * from a rudder record. Blade lists caption the level with a capital Z, horizontal horn lists with
 * a small z.
 */
#include "PdfText.h"

#include "reports/SectionLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionLabels, IndexNameAndLevel)
{
    EXPECT_EQ(SectionLabel(2, 7.6f, "Rudder"), "S 2 - Rudder ( Z = 7.600m )");
    EXPECT_EQ(SectionLabel(12, -0.25f, "  Horn root ", false), "S 12 - Horn root ( z = -0.250m )");
    EXPECT_EQ(SectionLabel(1, 0.0f, ""), "S 1 -  ( Z = 0.000m )");
    EXPECT_EQ(SectionShortLabel(3, " Lower "), "S 3 - Lower");
}

TEST(SectionLabels, ListsTheSectionsOfEachKind)
{
    TY_RudderData rudder;
    rudder.Blade.Sections.ReDim(1, 2);
    SetText(rudder.Blade.Sections(1).Name, u"Upper");
    rudder.Blade.Sections(1).z = 5.5f;
    // The explicit length of 10 carries the null character and "junk" into the name; a plain
    // literal would stop after "Lower". The label must end at the null.
    SetText(rudder.Blade.Sections(2).Name, std::u16string_view(u"Lower\0junk", 10));
    rudder.Blade.Sections(2).z = 1.25f;
    rudder.Horn.HornSectH.ReDim(1, 1);
    SetText(rudder.Horn.HornSectH(1).Name, u"Root");
    rudder.Horn.HornSectH(1).ZLoc = 0.8f;

    EXPECT_EQ(SectionListLabels(SectionKind::Blade, rudder, 2),
              (QStringList{"S 1 - Upper ( Z = 5.500m )", "S 2 - Lower ( Z = 1.250m )"}));
    EXPECT_EQ(SectionListLabels(SectionKind::HornHorizontal, rudder, 1), QStringList{"S 1 - Root ( z = 0.800m )"});
    // A count beyond the record lists what there is.
    EXPECT_EQ(SectionListLabels(SectionKind::HornHorizontal, rudder, 3).size(), 1);
    EXPECT_TRUE(SectionListLabels(SectionKind::Blade, TY_RudderData(), 2).isEmpty());
}

} // namespace
