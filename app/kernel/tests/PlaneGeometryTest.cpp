// The point and segment tests answer "no" without asking the utility library
// only where the library's own answer is no: every point and line on a fine
// grid around points and segment ends, across the tolerance and the slopes,
// gets the library's answer.
#include "kernel/PlaneGeometry.h"

#include "core/Dll_Tamsil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

constexpr Single kTol = 1e-6f;
constexpr int kSteps = 30;  // grid steps of a tenth of the tolerance each way

struct SegmentCase {
    const char* name;
    TY_PointUV a, b;
};

// Slopes that make the foot of the perpendicular run off the segment's box
// in either axis, a segment shorter than the tolerance, and coordinates
// whose float spacing approaches the tolerance.
const SegmentCase kSegments[] = {
    {"horizontal", {0, 0}, {1, 0}},
    {"vertical", {0.25f, -1}, {0.25f, 2}},
    {"diagonal", {-1, -1}, {1, 1}},
    {"steep, backwards", {3, 2}, {2.9f, -4}},
    {"shorter than the tolerance", {0.5f, 0.5f}, {0.5f + 0.4e-6f, 0.5f + 0.3e-6f}},
    {"far from the origin", {12.5f, -7.25f}, {14.0f, -7.0f}},
};

bool LibraryInSegment(const TY_PointUV& a, const TY_PointUV& b, const TY_PointUV& p)
{
    return dll::IsPointInSegment(a.u, a.v, b.u, b.v, p.u, p.v, kTol) != 0;
}

bool LibraryCut(const TY_PointUV& a, const TY_PointUV& b, geo::SegmentCutKind kind, Single value,
                TY_PointUV& crossing)
{
    Single x = kind == geo::kCutVertical ? value : 0.0f;
    Single y = kind == geo::kCutHorizontal ? value : 0.0f;
    if (dll::SegmentCut(a.u, a.v, b.u, b.v, kind, &x, &y, kTol) == 0)
        return false;
    crossing = {x, y};
    return true;
}

}  // namespace

TEST(PlaneGeometry, PointInSegmentAgreesWithTheLibraryAroundEveryEnd)
{
    for (const SegmentCase& s : kSegments) {
        SCOPED_TRACE(s.name);
        int accepted = 0;
        for (const TY_PointUV& end : {s.a, s.b}) {
            for (int i = -kSteps; i <= kSteps; ++i) {
                for (int j = -kSteps; j <= kSteps; ++j) {
                    const TY_PointUV p{end.u + Single(i) * kTol / 10, end.v + Single(j) * kTol / 10};
                    const bool library = LibraryInSegment(s.a, s.b, p);
                    accepted += library;
                    ASSERT_EQ(geo::IsPointInSegment(s.a, s.b, p, kTol), library) << p.u << ", " << p.v;
                }
            }
        }
        if (std::string_view(s.name) != "shorter than the tolerance") {
            EXPECT_GT(accepted, 0);  // the grid reaches points the library accepts
        }
    }
}

TEST(PlaneGeometry, SegmentCutAgreesWithTheLibraryAroundEveryEnd)
{
    for (const SegmentCase& s : kSegments) {
        SCOPED_TRACE(s.name);
        for (const TY_PointUV& end : {s.a, s.b}) {
            for (int i = -kSteps; i <= kSteps; ++i) {
                for (const geo::SegmentCutKind kind : {geo::kCutVertical, geo::kCutHorizontal}) {
                    const Single value = (kind == geo::kCutVertical ? end.u : end.v) + Single(i) * kTol / 10;
                    TY_PointUV expected{-1, -1};
                    TY_PointUV actual{-1, -1};
                    const bool library = LibraryCut(s.a, s.b, kind, value, expected);
                    ASSERT_EQ(geo::SegmentCut(s.a, s.b, kind, value, actual, kTol), library)
                        << "kind " << kind << " at " << value;
                    if (library) {
                        EXPECT_TRUE(actual.u == expected.u && actual.v == expected.v);
                    }
                }
            }
        }
    }
}

TEST(PlaneGeometry, SamePointAgreesWithTheLibraryAroundThePoint)
{
    for (const TY_PointUV& q : {TY_PointUV{0, 0}, TY_PointUV{0.3f, 1e-7f}, TY_PointUV{12.5f, -7.25f}}) {
        int same = 0;
        for (int i = -kSteps; i <= kSteps; ++i) {
            for (int j = -kSteps; j <= kSteps; ++j) {
                const TY_PointUV p{q.u + Single(i) * kTol / 10, q.v + Single(j) * kTol / 10};
                const bool library = dll::IsSamePoint(p.u, p.v, q.u, q.v, kTol) != 0;
                same += library;
                ASSERT_EQ(geo::IsSamePoint(p, q, kTol), library) << p.u << ", " << p.v;
            }
        }
        EXPECT_GT(same, 0);
    }
}
