// The program's prepared pictures: fixed explanatory drawings of the rudder
// types, blade profiles, beam models, pintle arrangements, cone couplings,
// the rudder shaft and the steering nozzle. They are drawn by code, so they
// stay sharp at any size, on the screen as in print.
#pragma once

#include "RecordTypes.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace pictures {

enum class PictureKind {
    RudderType,       // 0-10, the drawing numbers of the type choosers (RudderTypePictureIndex)
    BladeProfile,     // 0-7, the drawing numbers of the profile choosers (ProfilePictureIndex)
    BeamModel,        // 1-11: the direct-calculation model of that rudder type (11 is "6 bis")
    PintleCsr,        // 0-8 (PintlePictureIndex): pintle arrangement under the CSR rule set
    Pintle,           // 0-8: the same under the other rule sets
    ConeCouplingCsr,  // 0: cone coupling under the CSR rule set
    ConeCoupling,     // 0: the same under the other rule sets
    RudderShaft,      // 0
    Nozzle,           // 0: a steering nozzle
};

struct PictureId {
    PictureKind kind;
    int index;
};

// Every picture the store holds, kind by kind in index order.
std::vector<PictureId> AllPreparedPictures();

bool HasPreparedPicture(PictureKind kind, int index);

// The picture's own size; only its proportions matter. Empty for a picture
// the store does not hold.
QSizeF PreparedPictureSize(PictureKind kind, int index);

// Draws the picture fitted wholly inside `target`, keeping its proportions,
// centred. Draws nothing for a picture the store does not hold.
void PaintPreparedPicture(QPainter& painter, PictureKind kind, int index, const QRectF& target);

// An image of `size` pixels, transparent, with the picture fitted inside it
// as PaintPreparedPicture places it. A null image for a picture the store
// does not hold or an empty size.
QImage PreparedPictureImage(PictureKind kind, int index, QSize size);

// Drawing number of a rudder type (1-11) in the RudderType pictures; -1 for
// an unknown code.
int RudderTypePictureIndex(Long rudderType);
// Drawing number of a blade profile code (1-8) in the BladeProfile pictures;
// -1 for an unknown code.
int ProfilePictureIndex(Long profileType);
// The profile picture the general data shows, on its form and in its
// report: none (-1) for a user-defined profile, whose shape is the user's.
int GeneralDataProfilePicture(Long profileType);
// Index of a rudder type's pintle arrangement (types 1-5 give 0-4, types 7-10
// give 5-8); -1 for a type without pintles or an unknown code.
int PintlePictureIndex(Long rudderType);
// The pintle and cone-coupling pictures of a rule set.
PictureKind PintlePictureKind(Long ruleSet);
PictureKind ConeCouplingPictureKind(Long ruleSet);

}  // namespace pictures
