/*
 * Feeds horizontal purchase positions to PlaceMarks and compares the marks it lays out, in order,
 * with the expected index ranges, edges and labels. A lone one-digit mark is 18 wide and centred
 * on its purchase. Marks that would come closer than the allowed gap are joined.
 */
#include "app/report/PurchaseMarks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The indices are zero-based positions in xs and both ends are included, while labels count from
// 1: first 0 and last 2 read "1–3".
struct Expected {
    size_t first;
    size_t last;
    double left;
    double right;
    const char* label;
};

struct Case {
    const char* name;
    std::vector<double> xs;
    std::vector<Expected> marks;
};

// Joining can cascade. In the last case 122 stands clear of 100 (edges 113 and 109) until 126
// joins it; the wider mark then reaches back to the first, and all three share one from 100 - 9 to
// 126 + 9.
TEST(PlaceMarks, PurchasesThatWouldCrowdShareAMarkSpanningThem) {
    const Case cases[] = {
        {"Nothing", {}, {}},
        {"ApartEachHasItsOwn", {100, 200}, {{0, 0, 91, 109, "1"}, {1, 1, 191, 209, "2"}}},
        {"TwoGapPixelsStillApart", {100, 120}, {{0, 0, 91, 109, "1"}, {1, 1, 111, 129, "2"}}},
        {"CloseShareAMarkAsWideAsItsLabel",
         {100, 105, 200},
         {{0, 1, 87.25, 117.75, "1\u20132"}, {2, 2, 191, 209, "3"}}},
        {"AMarkGrowsOverWhatItSpans", {100, 110, 131}, {{0, 2, 91, 140, "1\u20133"}}},
        {"AGrownMarkTakesInTheOneBefore", {100, 122, 126}, {{0, 2, 91, 135, "1\u20133"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Report::PurchaseMark> marks = Report::PlaceMarks(c.xs);
        ASSERT_EQ(marks.size(), c.marks.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].first, c.marks[i].first);
            EXPECT_EQ(marks[i].last, c.marks[i].last);
            EXPECT_DOUBLE_EQ(marks[i].left, c.marks[i].left);
            EXPECT_DOUBLE_EQ(marks[i].right, c.marks[i].right);
            EXPECT_EQ(marks[i].label, c.marks[i].label);
        }
    }
}

}  // namespace
