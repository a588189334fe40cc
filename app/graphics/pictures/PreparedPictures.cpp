/*
 * Turns a picture kind and index into a drawing and paints it to fit a rectangle or an image. The
 * code tables serve both directions: DrawingOf reads the code at an index, and the index functions
 * search for a code's position. Size queries and painting all go through DrawingOf, where an empty
 * size marks a picture that is not held. Reordering a table therefore renumbers its pictures
 * everywhere at once.
 */
#include "PreparedPictures.h"

#include "PictureDrawings.h"

#include "core/CodeTables.h"
#include "graphics/PictureFit.h"
#include "graphics/PictureMemory.h"

#include <QPainter>

#include <array>

namespace pictures {
namespace {

// Rudder type and profile code of each drawing number, in the order the
// choosers and the general-data form number them.
constexpr std::array<Long, 11> kRudderTypeOfPicture{2, 4, 1, 8, 5, 7, 6, 3, 9, 10, 11};
constexpr std::array<Long, 8> kProfileOfPicture{5, 3, 4, 2, 1, 6, 7, 8};
// Rudder types with a pintle picture, in picture order.
constexpr std::array<Long, 9> kPintleTypes{1, 2, 3, 4, 5, 7, 8, 9, 10};

// Linear search for the index of a code. Codes are unique within each table, so the first match is
// the only one.
template <size_t N>
int PositionOf(const std::array<Long, N>& codes, Long code)
{
    for (size_t i = 0; i < N; ++i)
        if (codes[i] == code)
            return int(i);
    return -1;
}

template <size_t N>
bool InRange(const std::array<Long, N>&, int index)
{
    // The sign is tested first, because a negative index would turn into a huge size_t.
    return index >= 0 && size_t(index) < N;
}

// Builds the drawing without painting it. A default Drawing has an empty size and no paint
// function, so callers must check the size before calling paint.
Drawing DrawingOf(PictureKind kind, int index)
{
    switch (kind) {
    case PictureKind::RudderType:
        return InRange(kRudderTypeOfPicture, index) ? RudderTypeDrawing(int(kRudderTypeOfPicture[index])) : Drawing{};
    case PictureKind::BladeProfile:
        return InRange(kProfileOfPicture, index) ? ProfileDrawing(int(kProfileOfPicture[index])) : Drawing{};
    case PictureKind::BeamModel:
        // The index is the rudder type code itself here, so no table is needed and numbering
        // starts at 1.
        return codes::IsRudderType(index) ? BeamModelDrawing(index) : Drawing{};
    case PictureKind::PintleCsr:
    case PictureKind::Pintle:
        return InRange(kPintleTypes, index)
                   ? PintleDrawing(int(kPintleTypes[index]), kind == PictureKind::PintleCsr)
                   : Drawing{};
    case PictureKind::ConeCouplingCsr:
    case PictureKind::ConeCoupling:
        return index == 0 ? ConeCouplingDrawing(kind == PictureKind::ConeCouplingCsr) : Drawing{};
    case PictureKind::RudderShaft: return index == 0 ? RudderShaftDrawing() : Drawing{};
    case PictureKind::Nozzle: return index == 0 ? NozzleDrawing() : Drawing{};
    }
    // Every enumerator returns above, so only a value outside the enum gets here.
    return {};
}

}  // namespace

std::vector<PictureId> AllPreparedPictures()
{
    std::vector<PictureId> all;
    // Both ends are inclusive, hence the size minus one for the tables below.
    auto add = [&all](PictureKind kind, int first, int last) {
        for (int i = first; i <= last; ++i)
            all.push_back({kind, i});
    };
    add(PictureKind::RudderType, 0, int(kRudderTypeOfPicture.size()) - 1);
    add(PictureKind::BladeProfile, 0, int(kProfileOfPicture.size()) - 1);
    add(PictureKind::BeamModel, 1, codes::kRudderTypeCount);
    add(PictureKind::PintleCsr, 0, int(kPintleTypes.size()) - 1);
    add(PictureKind::Pintle, 0, int(kPintleTypes.size()) - 1);
    add(PictureKind::ConeCouplingCsr, 0, 0);
    add(PictureKind::ConeCoupling, 0, 0);
    add(PictureKind::RudderShaft, 0, 0);
    add(PictureKind::Nozzle, 0, 0);
    return all;
}

bool HasPreparedPicture(PictureKind kind, int index) { return !DrawingOf(kind, index).size.isEmpty(); }

QSizeF PreparedPictureSize(PictureKind kind, int index) { return DrawingOf(kind, index).size; }

void PaintPreparedPicture(QPainter& painter, PictureKind kind, int index, const QRectF& target)
{
    const Drawing drawing = DrawingOf(kind, index);
    const QRectF place = FittedPictureRect(drawing.size, target.size(), 1.0, 1.0);
    // This return must stay ahead of the divisions by the drawing's size and the call to paint.
    if (place.isEmpty())
        return;
    painter.save();
    // Translating before scaling keeps the offset in target units. A drawing 300 wide fitted to a
    // place 600 wide is scaled by 2, so its x = 150 lands 300 from the place's left edge.
    painter.translate(target.topLeft() + place.topLeft());
    painter.scale(place.width() / drawing.size.width(), place.height() / drawing.size.height());
    // Set after the transform, so the clip is in drawing units; intersecting keeps any clip the
    // caller already had.
    painter.setClipRect(QRectF(QPointF(0, 0), drawing.size), Qt::IntersectClip);
    drawing.paint(painter);
    painter.restore();
}

QImage PreparedPictureImage(PictureKind kind, int index, QSize size)
{
    if (!HasPreparedPicture(kind, index) || size.isEmpty())
        return {};
    QImage image = NewPictureImage(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPreparedPicture(painter, kind, index, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

int RudderTypePictureIndex(Long rudderType) { return PositionOf(kRudderTypeOfPicture, rudderType); }

int ProfilePictureIndex(Long profileType) { return PositionOf(kProfileOfPicture, profileType); }

int GeneralDataProfilePicture(Long profileType)
{
    constexpr Long kUserDefined = 7;
    // Code 7 does have a picture, at index 6, which ProfilePictureIndex still returns.
    return profileType == kUserDefined ? -1 : ProfilePictureIndex(profileType);
}

int PintlePictureIndex(Long rudderType) { return PositionOf(kPintleTypes, rudderType); }

PictureKind PintlePictureKind(Long ruleSet)
{
    // Any code other than kCsrBulk, even an unknown one, gets the non-CSR kind.
    return ruleSet == codes::kCsrBulk ? PictureKind::PintleCsr : PictureKind::Pintle;
}

PictureKind ConeCouplingPictureKind(Long ruleSet)
{
    return ruleSet == codes::kCsrBulk ? PictureKind::ConeCouplingCsr : PictureKind::ConeCoupling;
}

}  // namespace pictures
