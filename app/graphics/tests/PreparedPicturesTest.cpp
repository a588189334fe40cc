/*
 * Checks the prepared pictures from two sides: that each one can be drawn, and that the program's
 * codes lead to the right one. The drawing tests walk AllPreparedPictures, paint every entry and
 * examine the pixels, looking at where the ink lies, whether there is any, and whether two
 * pictures come out alike. The lookup tests compare tables of rudder types, profiles and rule sets
 * with the picture numbers expected. The last test compares the geometry of each rudder's side
 * view with what the code tables say about its type.
 */
#include "graphics/pictures/PreparedPictures.h"

#include "core/CodeTables.h"
#include "graphics/PictureFit.h"
#include "graphics/pictures/RudderElevation.h"

#include <QCryptographicHash>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace pictures;

namespace {

std::string Name(PictureId id) { return "kind " + std::to_string(int(id.kind)) + " index " + std::to_string(id.index); }

// The smallest rectangle of pixels that are not fully transparent; empty
// for a blank image.
QRect InkBounds(const QImage& image)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. A blank
    // image therefore returns an empty rectangle, which the tests use as the sign that nothing was
    // drawn.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        // Reads each pixel as a 32-bit value, so the image must have a 32-bit format with alpha.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// Hashes the raw pixel memory, not the size or format. Two fingerprints can only be compared for
// images made with the same size and format.
QByteArray Fingerprint(const QImage& image)
{
    return QCryptographicHash::hash(
        QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
}

TEST(PreparedPictures, EveryPictureLoadsAndLiesWhollyInsideTheBoxItIsFittedInto)
{
    // A square box, a wide and a tall one, each placed away from the
    // canvas corner as a picture box inside a form.
    const QRectF boxes[] = {{12, 7, 300, 300}, {12, 7, 420, 140}, {12, 7, 130, 400}};
    for (const PictureId id : AllPreparedPictures()) {
        ASSERT_TRUE(HasPreparedPicture(id.kind, id.index)) << Name(id);
        const QSizeF own = PreparedPictureSize(id.kind, id.index);
        ASSERT_FALSE(own.isEmpty()) << Name(id);
        for (const QRectF& box : boxes) {
            // Larger than any box with its offset: the widest ends at 12 + 420 = 432 and the
            // tallest at 7 + 400 = 407. Ink that strays over an edge of the box still lands on the
            // canvas and is noticed.
            QImage canvas(440, 420, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            {
                // The inner block ends the painter before the canvas is examined.
                QPainter painter(&canvas);
                PaintPreparedPicture(painter, id.kind, id.index, box);
            }
            const QRect ink = InkBounds(canvas);
            ASSERT_FALSE(ink.isEmpty()) << Name(id) << " draws nothing";
            // Nothing outside the place the picture is fitted to, and
            // nothing cut by its edge: a pixel of margin stays clear.
            const QRectF place = FittedPictureRect(own, box.size(), 1, 1).translated(box.topLeft());
            // The corners of a QRect are inclusive pixels. A place from 12 to 312 covers pixels 12
            // to 311, and one pixel of margin on each side leaves 13 to 310, which is floor + 1
            // and ceil - 2.
            const QRect clear(QPoint(int(std::floor(place.left())) + 1, int(std::floor(place.top())) + 1),
                              QPoint(int(std::ceil(place.right())) - 2, int(std::ceil(place.bottom())) - 2));
            EXPECT_TRUE(clear.contains(ink)) << Name(id) << " in a box of " << box.width() << " x "
                                             << box.height() << ": ink from (" << ink.left() << ", "
                                             << ink.top() << ") to (" << ink.right() << ", " << ink.bottom()
                                             << ")";
        }
    }
}

TEST(PreparedPictures, AnImageHasTheSizeAskedForAndIsTransparentAroundThePicture)
{
    const QImage image = PreparedPictureImage(PictureKind::BladeProfile, 4, {200, 200});
    // An ASSERT, because the corner pixels read below exist only if the image really is 200 x 200.
    ASSERT_EQ(image.size(), QSize(200, 200));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(199, 199)), 0);
    EXPECT_FALSE(InkBounds(image).isEmpty());
}

TEST(PreparedPictures, EachKindHoldsItsPicturesAndNothingBeyond)
{
    std::map<PictureKind, std::set<int>> held;
    for (const PictureId id : AllPreparedPictures())
        held[id.kind].insert(id.index);
    // Both ends belong to the range, so range(0, 0) is the set holding just 0.
    auto range = [](int first, int last) {
        std::set<int> s;
        for (int i = first; i <= last; ++i)
            s.insert(i);
        return s;
    };
    // Indexing the map with a kind that was never listed creates an empty set, so a kind missing
    // from the list fails the comparison here.
    EXPECT_EQ(held[PictureKind::RudderType], range(0, 10));
    EXPECT_EQ(held[PictureKind::BladeProfile], range(0, 7));
    EXPECT_EQ(held[PictureKind::BeamModel], range(1, 11));
    EXPECT_EQ(held[PictureKind::PintleCsr], range(0, 8));
    EXPECT_EQ(held[PictureKind::Pintle], range(0, 8));
    for (PictureKind single : {PictureKind::ConeCouplingCsr, PictureKind::ConeCoupling, PictureKind::RudderShaft,
                               PictureKind::Nozzle})
        EXPECT_EQ(held[single], range(0, 0));

    // Mostly numbers just past either end of the ranges above. For each of them all four functions
    // have to agree that there is no picture: no entry, an empty size, a null image and an
    // untouched canvas.
    const PictureId missing[] = {{PictureKind::RudderType, -1}, {PictureKind::RudderType, 11},
                                 {PictureKind::BladeProfile, 8}, {PictureKind::BeamModel, 0},
                                 {PictureKind::BeamModel, 12},   {PictureKind::Pintle, 9},
                                 {PictureKind::ConeCoupling, 1}, {PictureKind::Nozzle, -1}};
    for (const PictureId id : missing) {
        EXPECT_FALSE(HasPreparedPicture(id.kind, id.index)) << Name(id);
        EXPECT_TRUE(PreparedPictureSize(id.kind, id.index).isEmpty()) << Name(id);
        EXPECT_TRUE(PreparedPictureImage(id.kind, id.index, {100, 100}).isNull()) << Name(id);
        QImage canvas(50, 50, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        PaintPreparedPicture(painter, id.kind, id.index, {0, 0, 50, 50});
        // Ended by hand, since the canvas is read while the painter is still in scope.
        painter.end();
        EXPECT_TRUE(InkBounds(canvas).isEmpty()) << Name(id);
    }
}

TEST(PreparedPictures, NoTwoPicturesAreTheSame)
{
    std::map<QByteArray, std::string> seen;
    for (const PictureId id : AllPreparedPictures()) {
        const QByteArray print = Fingerprint(PreparedPictureImage(id.kind, id.index, {160, 160}));
        // When the key is already there, emplace adds nothing and returns the earlier entry, so
        // the message can name both pictures.
        const auto [at, added] = seen.emplace(print, Name(id));
        EXPECT_TRUE(added) << Name(id) << " is drawn like " << at->second;
    }
}

// A rudder type with the two picture numbers it leads to; -1 means that there is no picture.
struct RudderTypePictures {
    Long rudderType;
    int picture;  // drawing number
    int pintlePicture;
};

TEST(PreparedPictures, RudderTypesFindTheirDrawings)
{
    // The drawings are not numbered in the order of the types: type 1 takes drawing 2 and type 2
    // drawing 0. Types 6 and 11 have a drawing but no pintle picture, and 0 and 12 lie outside the
    // codes, so both lookups give -1.
    const RudderTypePictures rows[] = {{1, 2, 0},  {2, 0, 1},  {3, 7, 2},  {4, 1, 3},  {5, 4, 4},  {6, 6, -1},
                                       {7, 5, 5},  {8, 3, 6},  {9, 8, 7},  {10, 9, 8}, {11, 10, -1}, {0, -1, -1},
                                       {12, -1, -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(RudderTypePictureIndex(row.rudderType), row.picture) << "type " << row.rudderType;
        EXPECT_EQ(PintlePictureIndex(row.rudderType), row.pintlePicture) << "type " << row.rudderType;
    }
}

TEST(PreparedPictures, ProfilesFindTheirDrawings)
{
    // Codes 1 to 8 each lead to a different drawing, in another order than the codes. 0 and 9 are
    // just outside and give -1.
    const std::pair<Long, int> rows[] = {{1, 4}, {2, 3}, {3, 1}, {4, 2},  {5, 0},
                                         {6, 5}, {7, 6}, {8, 7}, {0, -1}, {9, -1}};
    for (const auto& [code, picture] : rows) {
        EXPECT_EQ(ProfilePictureIndex(code), picture) << "profile " << code;
        // The general data shows no picture for a user-defined profile.
        EXPECT_EQ(GeneralDataProfilePicture(code), code == 7 ? -1 : picture) << "profile " << code;
    }
}

TEST(PreparedPictures, OnlyTheCsrRuleSetTakesTheCsrPictures)
{
    for (Long ruleSet : {codes::kSteelShips, codes::kInland, codes::kYachts}) {
        EXPECT_EQ(PintlePictureKind(ruleSet), PictureKind::Pintle);
        EXPECT_EQ(ConeCouplingPictureKind(ruleSet), PictureKind::ConeCoupling);
    }
    EXPECT_EQ(PintlePictureKind(codes::kCsrBulk), PictureKind::PintleCsr);
    EXPECT_EQ(ConeCouplingPictureKind(codes::kCsrBulk), PictureKind::ConeCouplingCsr);
}

// The side views must show what the rudder type is: its pintles, its horn,
// and as many stock bearings as its name says.
TEST(RudderElevation, ShowsThePintlesHornAndStockBearingsOfEachType)
{
    // Walks positions in the table, not codes, and turns each position into its type code first. A
    // type added to the table is covered without a change here.
    for (int position = 0; position < codes::kRudderTypeCount; ++position) {
        const Long type = codes::RudderTypeCode(position);
        const Elevation e = ElevationOf(type);
        const QString name = QString::fromStdU16String(codes::RudderTypeFormEntry(type));
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(int(e.pintles.size()), codes::RudderTypePintleCount(type));
        EXPECT_EQ(e.arrangement.carrier == BladeCarrier::Horn, codes::RudderTypeHasHorn(type));
        // The expected count is read from the form entry of the type: two bearings if the text
        // says so, otherwise one. Rewording that entry would change what this test expects.
        const int bearings = name.contains("(2 stock bearings)") ? 2 : 1;
        EXPECT_EQ(int(e.bearings.size()), bearings);
        // A shaft is drawn exactly for the types whose name contains "simplex".
        EXPECT_EQ(!e.shaft.isEmpty(), name.contains("simplex"));
        for (const QRectF& pin : e.pintles)  // every pintle on the stock axis
            EXPECT_DOUBLE_EQ(pin.center().x(), e.axis);
    }
}

}  // namespace
