/*
 * Converts between picture positions in the two choosers and the list indexes or profile codes
 * they stand for, and supplies the captions. The two directions of a conversion must be changed
 * together, because the orders differ at "6 bis" and the caption tables follow the picture order.
 */
#include "PictureChoices.h"

#include "CodeTables.h"

namespace {

// A row's position is its picture number, so moving a row also means changing the conversions
// below.
const char* const kRudderTypeCaptions[kRudderTypePictureCount] = {
    "Type1 : 4 bearing rudder (1 stock bearing)",
    "Type2 : 3 bearing rudder (1 stock bearing)",
    "Type3 : 3 bearing rudder (with simplex rudder shaft)",
    "Type4 : 3 bearing semi - spade rudder (1 stock bearing)",
    "Type5 : 3 bearing rudder (2 stock bearings)",
    "Type6 : 2 bearing spade rudder (2 stock bearings)",
    "Type7 : 3 bearing semi - spade rudder (2 stock bearings)",
    "Type8 : 3 bearing semi-spade rudder (2 stock bearings)",
    "Type9 : 3 bearing semi-spade rudder (2 stock bearings)",
    "Type10 : 3 bearing semi-spade rudder (2 stock bearings)",
    "Type6 bis : 2 bearing spade rudder (2 stock bearings)",
};

const char* const kProfileCaptions[kProfilePictureCount] = {
    "1 - NACA 00 goettingen profile",
    "2 - Hollow profile",
    "3 - Flat side profile",
    "4 - High lift profile",
    "5 - Fish tail profile",
    "6 - Single plate profile",
    "8 - User defined profile",
    "7 - Mixed profile (e.g. HSVA)",
};

// Rudder types 1 to 6 hold list indexes 0 to 5, "6 bis" index 6 and types
// 7 to 10 indexes 7 to 10; the pictures keep the types in their order.
constexpr int kSixBisListIndex = 6;
constexpr int kSixBisPicture = 10;
constexpr int kUserDefinedPicture = 6;
using codes::kMixedProfile;
using codes::kUserDefinedProfile;

bool IsPicture(int picture, int count)
{
    return picture >= 0 && picture < count;
}

}  // namespace

QString RudderTypePictureCaption(int picture)
{
    return IsPicture(picture, kRudderTypePictureCount) ? QString::fromLatin1(kRudderTypeCaptions[picture])
                                                       : QString();
}

int ListIndexOfRudderTypePicture(int picture)
{
    // A negative picture comes back unchanged, so -1 stays -1.
    if (picture <= 5)
        return picture;
    // These skip the list index of "6 bis": picture 6, Type7, gives index 7.
    if (picture <= 9)
        return picture + 1;
    return kSixBisListIndex;
}

int RudderTypePictureOfListIndex(int listIndex)
{
    if (listIndex < 0 || listIndex > 10)
        return -1;
    if (listIndex <= 5)
        return listIndex;
    if (listIndex == kSixBisListIndex)
        return kSixBisPicture;
    // Closes the gap left by "6 bis": index 7 gives picture 6 and index 10 gives picture 9.
    return listIndex - 1;
}

QString ProfilePictureCaption(int picture, bool inlandRules)
{
    if (!IsPicture(picture, kProfilePictureCount))
        return QString();
    QString caption = QString::fromLatin1(kProfileCaptions[picture]);
    // The caption holds a single 8, its leading number, so nothing else in it changes.
    if (inlandRules && picture == kUserDefinedPicture)
        caption.replace(QLatin1Char('8'), QLatin1Char('7'));
    return caption;
}

Long ProfileOfPicture(int picture)
{
    if (picture >= 0 && picture <= 5)
        return picture + 1;
    // There is no range check: a picture of -1 also gives the mixed profile.
    return picture == kUserDefinedPicture ? kUserDefinedProfile : kMixedProfile;
}

int PictureOfProfile(Long profile)
{
    if (profile < 1)
        return -1;
    if (profile <= 6)
        return int(profile) - 1;
    // Higher codes share one picture, so the way back is not exact: code 9 gives picture 7, which
    // gives kMixedProfile.
    return profile == kUserDefinedProfile ? kUserDefinedPicture : kMixedProfilePicture;
}
