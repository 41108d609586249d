/*
 * Checks how a chart axis picks its tick spacing, using tables of inputs with the exact step and
 * top they must give.
 */
#include "app/report/Ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

struct StepCase {
    double span;
    int32_t maxIntervals;
    double step;
};

// For 1234 in 5 intervals, a step of 200 would need seven, so the next size up, 500, is taken. A
// span that is zero, negative or not finite, or a limit of zero intervals, gives 1.
TEST(NiceStep, IsTheSmallestOneTwoOrFiveThatFits) {
    const StepCase cases[] = {
        {100.0, 5, 20.0},   {100.0, 4, 50.0},  {1.0, 5, 0.2},      {7.0, 5, 2.0},
        {1234.0, 5, 500.0}, {3.5e6, 4, 1.0e6}, {0.03, 5, 0.01},    {95.0, 12, 10.0},
        {250.0, 12, 50.0},  {60.0, 12, 5.0},   {1.0e-4, 4, 5e-5},  {0.0, 5, 1.0},
        {-3.0, 5, 1.0},     {NAN, 5, 1.0},     {INFINITY, 5, 1.0}, {10.0, 0, 1.0},
    };
    for (const StepCase& c : cases) {
        EXPECT_DOUBLE_EQ(Report::NiceStep(c.span, c.maxIntervals), c.step)
            << c.span << " in " << c.maxIntervals;
    }
}

struct AxisCase {
    double max;
    int32_t maxIntervals;
    bool wholeSteps;
    double top;
    double step;
};

// For 4200 in 4 intervals, a step of 1000 would need five, so the step is 2000 and the top rounds
// up to 6000.
TEST(AxisFor, EndsOnTheFirstTickAtOrAboveTheLargestValue) {
    const AxisCase cases[] = {
        {95.4, 12, false, 100.0, 10.0},
        // A maximum on a tick is the top.
        {60.0, 4, false, 60.0, 20.0},
        {4200.0, 4, false, 6000.0, 2000.0},
        {10.0, 4, true, 10.0, 5.0},
        // Counts never step by less than one.
        {3.0, 4, true, 3.0, 1.0},
        {0.4, 4, true, 1.0, 1.0},
        // Nothing to show still makes an axis to draw.
        {0.0, 4, false, 1.0, 1.0},
        {INFINITY, 4, false, 1.0, 1.0},
    };
    for (const AxisCase& c : cases) {
        const Report::Axis axis = Report::AxisFor(c.max, c.maxIntervals, c.wholeSteps);
        EXPECT_DOUBLE_EQ(axis.top, c.top) << c.max;
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.max;
    }
}

}  // namespace
