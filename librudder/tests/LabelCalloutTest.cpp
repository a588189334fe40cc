// The rows of a callout's column: as many labels placed as the rows they
// may take allow, and of those placings the one whose leaders are together
// the shortest, whether the column is sent fewer labels than it has rows
// or more. Judged against every placing tried by brute force.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <optional>
#include <vector>

#include "LabelCallout.h"

namespace {

using rudder::AssignRows;
using rudder::CalloutRow;
using rudder::RowWish;

constexpr int kPitch = 10;
const QPoint kEnd(500, 3);

double LeaderLength(const RowWish& wish, const CalloutRow& row)
{
    return std::hypot(double(kEnd.x() - wish.from.x()), double(row.baseline + kEnd.y() - wish.from.y()));
}

struct Placing {
    int placed = 0;
    double length = 0;
};

// The most labels placed, and their least total length, over every placing
// of the labels from the k-th on in the rows not yet taken.
Placing Best(const std::vector<RowWish>& wishes, const std::vector<CalloutRow>& rows, size_t k,
             std::vector<bool>& taken)
{
    if (k == wishes.size())
        return {};
    Placing best = Best(wishes, rows, k + 1, taken);
    for (size_t j = 0; j < rows.size(); ++j) {
        if (taken[j] || (!wishes[k].mayStandAmongOthers && rows[j].amongOthers))
            continue;
        taken[j] = true;
        Placing with = Best(wishes, rows, k + 1, taken);
        taken[j] = false;
        with.placed += 1;
        with.length += LeaderLength(wishes[k], rows[j]);
        if (with.placed > best.placed || (with.placed == best.placed && with.length < best.length))
            best = with;
    }
    return best;
}

TEST(CalloutRows, PlaceTheMostLabelsWithTheShortestLeaders)
{
    QRandomGenerator random(7);
    for (int trial = 0; trial < 400; ++trial) {
        // From the top, each row at least the pitch below the one before.
        std::vector<CalloutRow> rows;
        const int rowCount = random.bounded(1, 7);
        int baseline = 400;
        for (int j = 0; j < rowCount; ++j) {
            rows.push_back({baseline, random.bounded(0, 3) == 0});
            baseline -= kPitch + random.bounded(0, 30);
        }
        std::vector<RowWish> wishes;
        const int labelCount = random.bounded(1, 8);
        for (int i = 0; i < labelCount; ++i)
            wishes.push_back({QPoint(random.bounded(0, 400), random.bounded(-100, 500)), random.bounded(0, 2) == 0});

        const std::vector<std::optional<size_t>> assigned = AssignRows(wishes, rows, kPitch, kEnd);
        Placing found;
        std::vector<bool> used(rows.size(), false);
        for (size_t i = 0; i < wishes.size(); ++i)
            if (assigned[i]) {
                ASSERT_FALSE(used[*assigned[i]]) << "trial " << trial << ": row " << *assigned[i] << " twice";
                ASSERT_FALSE(!wishes[i].mayStandAmongOthers && rows[*assigned[i]].amongOthers) << "trial " << trial;
                used[*assigned[i]] = true;
                found.placed += 1;
                found.length += LeaderLength(wishes[i], rows[*assigned[i]]);
            }
        std::vector<bool> taken(rows.size(), false);
        const Placing best = Best(wishes, rows, 0, taken);
        EXPECT_EQ(found.placed, best.placed) << "trial " << trial << ": " << labelCount << " labels, " << rowCount
                                             << " rows";
        EXPECT_NEAR(found.length, best.length, 1e-6)
            << "trial " << trial << ": " << labelCount << " labels, " << rowCount << " rows";
    }
}

}  // namespace
