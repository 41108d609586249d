/*
 * Runs tables of numbers through AmountText, SecondsText and TickText and compares the whole text
 * that comes back. Amounts and seconds are written from the value alone. A tick also depends on
 * its axis: ScaleFor turns the axis top into a scale, and TickText writes the value on it.
 */
#include "app/report/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct AmountCase {
    double value;
    const char* text;
};

// Rounding comes before the choice of form: 999.996 rounds to 1000.00 and so is grouped as
// "1,000", and -0.001 rounds to zero and loses its minus sign.
TEST(AmountText, GroupsThousandsAndKeepsSmallAmountsExact) {
    const AmountCase cases[] = {
        {0.0, "0"},
        {12.5, "12.5"},
        {0.25, "0.25"},
        {40.0, "40"},
        {999.994, "999.99"},
        {999.996, "1,000"},
        {1234.5, "1,235"},
        {1234567.0, "1,234,567"},
        {-1500.0, "-1,500"},
        {-0.001, "0"},
        {999999999999.0, "999,999,999,999"},
        {1.0e15, "1e+15"},
        {1.234e18, "1.23e+18"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(Report::AmountText(c.value), c.text) << c.value;
    }
}

TEST(SecondsText, KeepsATenth) {
    EXPECT_EQ(Report::SecondsText(60.06), "60.1 s");
    EXPECT_EQ(Report::SecondsText(0.0), "0.0 s");
    EXPECT_EQ(Report::SecondsText(900.0), "900.0 s");
}

struct TickCase {
    double value;
    double step;
    double top;
    const char* text;
};

// The axis top picks the suffix: 2500 on an axis up to 2500 stays "2,500", while 12500 up to 15000
// becomes "12.5K", its decimal coming from the step of 2.5K.
TEST(TickText, WritesWhatTheStepNeedsOnTheAxisScale) {
    const TickCase cases[] = {
        {0.0, 1000.0, 4000.0, "0"},
        {2500.0, 500.0, 2500.0, "2,500"},
        {0.6, 0.2, 1.0, "0.6"},
        {0.30000000000000004, 0.1, 0.5, "0.3"},
        {0.05, 0.01, 0.05, "0.05"},
        {20000.0, 10000.0, 60000.0, "20K"},
        {12500.0, 2500.0, 15000.0, "12.5K"},
        {0.0, 10000.0, 60000.0, "0"},
        {800000.0, 200000.0, 800000.0, "800K"},
        {1500000.0, 500000.0, 3000000.0, "1.5M"},
        {2.0e9, 1.0e9, 5.0e9, "2B"},
        {4.0e12, 2.0e12, 8.0e12, "4T"},
        {2.5e16, 5.0e15, 5.0e16, "2.5e+16"},
        {2.0e16, 5.0e15, 5.0e16, "2e+16"},
    };
    for (const TickCase& c : cases) {
        EXPECT_EQ(Report::TickText(c.value, c.step, Report::ScaleFor(c.top)), c.text)
            << c.value << " on an axis up to " << c.top;
    }
}

}  // namespace
