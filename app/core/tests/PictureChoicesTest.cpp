// The choosers' pictures and the choices they stand for.
#include "core/PictureChoices.h"

#include "core/CodeTables.h"

#include <gtest/gtest.h>

namespace {

// The picture, the list item and the type code are three separate numberings, and the functions
// must agree on each row. The type is the picture plus 1 throughout, but the list puts "Type6 bis"
// right after Type6. Picture 10 is therefore list item 6 with type 11, and pictures 6 to 9 move
// one item down, so picture 6 is item 7 with type 7.
TEST(PictureChoicesTest, EachRudderTypePictureChoosesItsType)
{
    const struct {
        int picture;
        int listIndex;
        Long type;
        const char* caption;
    } rows[] = {
        {0, 0, 1, "Type1 : 4 bearing rudder (1 stock bearing)"},
        {1, 1, 2, "Type2 : 3 bearing rudder (1 stock bearing)"},
        {2, 2, 3, "Type3 : 3 bearing rudder (with simplex rudder shaft)"},
        {3, 3, 4, "Type4 : 3 bearing semi - spade rudder (1 stock bearing)"},
        {4, 4, 5, "Type5 : 3 bearing rudder (2 stock bearings)"},
        {5, 5, 6, "Type6 : 2 bearing spade rudder (2 stock bearings)"},
        {6, 7, 7, "Type7 : 3 bearing semi - spade rudder (2 stock bearings)"},
        {7, 8, 8, "Type8 : 3 bearing semi-spade rudder (2 stock bearings)"},
        {8, 9, 9, "Type9 : 3 bearing semi-spade rudder (2 stock bearings)"},
        {9, 10, 10, "Type10 : 3 bearing semi-spade rudder (2 stock bearings)"},
        {10, 6, 11, "Type6 bis : 2 bearing spade rudder (2 stock bearings)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        EXPECT_EQ(RudderTypePictureCaption(row.picture), row.caption);
        EXPECT_EQ(ListIndexOfRudderTypePicture(row.picture), row.listIndex);
        // The type is taken from the list index, not from the picture, so a list in another order
        // than this table would store the wrong type.
        EXPECT_EQ(codes::RudderTypeCode(row.listIndex), row.type);
        EXPECT_EQ(RudderTypePictureOfListIndex(row.listIndex), row.picture);
    }
    // No item, or an index beyond the list, frames no picture.
    for (int listIndex : {-1, 11, 32767})
        EXPECT_EQ(RudderTypePictureOfListIndex(listIndex), -1) << listIndex;
    // The pictures run from 0 to 10, so 11 is the first one without a caption.
    EXPECT_TRUE(RudderTypePictureCaption(11).isEmpty());
}

// The profile code is the picture plus 1 in each row, under the inland rules too. The number in
// the caption is only text and can differ from it: picture 6 stands for code 7 but reads "8" or,
// for inland, "7", and picture 7 stands for code 8 but reads "7". Code must not take the profile
// from the caption.
TEST(PictureChoicesTest, EachProfilePictureChoosesItsProfile)
{
    const struct {
        int picture;
        Long profile;
        const char* caption;
        const char* inlandCaption;
    } rows[] = {
        {0, 1, "1 - NACA 00 goettingen profile", "1 - NACA 00 goettingen profile"},
        {1, 2, "2 - Hollow profile", "2 - Hollow profile"},
        {2, 3, "3 - Flat side profile", "3 - Flat side profile"},
        {3, 4, "4 - High lift profile", "4 - High lift profile"},
        {4, 5, "5 - Fish tail profile", "5 - Fish tail profile"},
        {5, 6, "6 - Single plate profile", "6 - Single plate profile"},
        // The user-defined profile comes before the mixed one; without the
        // mixed profiles the inland rules number it 7.
        {6, 7, "8 - User defined profile", "7 - User defined profile"},
        {7, 8, "7 - Mixed profile (e.g. HSVA)", "7 - Mixed profile (e.g. HSVA)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        EXPECT_EQ(ProfilePictureCaption(row.picture, false), row.caption);
        EXPECT_EQ(ProfilePictureCaption(row.picture, true), row.inlandCaption);
        EXPECT_EQ(ProfileOfPicture(row.picture), row.profile);
        EXPECT_EQ(PictureOfProfile(row.profile), row.picture);
    }
    // No profile frames no picture; an unknown code reads as mixed.
    for (Long profile : {0, -1, -2147483647 - 1})
        EXPECT_EQ(PictureOfProfile(profile), -1) << profile;
    // 9 is the first code past the table. Only codes on this side fall back to the mixed picture;
    // zero and negative ones give -1 above.
    EXPECT_EQ(PictureOfProfile(9), kMixedProfilePicture);
}

}  // namespace
