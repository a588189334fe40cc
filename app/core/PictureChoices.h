// The pictures of the rudder-type and blade-profile choosers, in the order
// the choosers show them, and the choice of the general-data form each one
// stands for: a position in its rudder-type list, or a profile code.
#pragma once

#include "RecordTypes.h"

#include <QString>

// ---- Rudder types: eleven pictures, "6 bis" last.

constexpr int kRudderTypePictureCount = 11;

QString RudderTypePictureCaption(int picture);
// The rudder-type list index a picture chooses: pictures 0 to 5 the same
// index, 6 to 9 the next one, any other index 6 ("6 bis").
int ListIndexOfRudderTypePicture(int picture);
// The picture of a list index; -1 for no item or an index outside the list.
int RudderTypePictureOfListIndex(int listIndex);

// ---- Blade profiles: eight pictures, the user-defined profile before the
// mixed one.

constexpr int kProfilePictureCount = 8;
// The picture of the mixed profiles, which the inland rules do not offer.
constexpr int kMixedProfilePicture = 7;

// The caption under a profile picture. The inland rules offer no mixed
// profiles, so there the user-defined profile is numbered 7.
QString ProfilePictureCaption(int picture, bool inlandRules);
// The profile code a picture chooses: pictures 0 to 5 codes 1 to 6,
// picture 6 code 7 (user defined), any other code 8 (mixed).
Long ProfileOfPicture(int picture);
// The picture of a profile code: codes 1 to 6 picture code - 1, code 7
// picture 6, any code above picture 7; none (-1) for no profile (0 or
// below).
int PictureOfProfile(Long profile);
