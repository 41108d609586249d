/*
 * Checks how measured times are held against pacing bounds, first on single targets and then on
 * hand-built campaigns. JudgePacing writes its verdicts into the run it is given: one target in
 * each location for the fall, and one in the run for the whole campaign. The tests then read those
 * targets back.
 */
#include "app/report/Pacing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FallCase {
    std::optional<double> fellAfter;
    bool passed;
};

// Both bounds are inclusive, and a fall that never happened fails rather than being skipped.
TEST(PacingTarget, PassesInsideItsBoundsAndFailsWhatDidNotHappen) {
    const FallCase cases[] = {
        {44.9, false}, {45.0, true},   {90.0, true},
        {150.0, true}, {150.5, false}, {std::nullopt, false},
    };
    for (const FallCase& c : cases) {
        const auto target = Report::PacingTarget::Within("falls", c.fellAfter, 45.0, 150.0, "");
        EXPECT_EQ(target.Passed(), c.passed) << c.fellAfter.value_or(-1.0);
    }
    EXPECT_TRUE(Report::PacingTarget::AtMost("whole", 900.0, 900.0, "").Passed());
    EXPECT_TRUE(Report::PacingTarget::AtMost("whole", 0.0, 900.0, "").Passed());
    EXPECT_FALSE(Report::PacingTarget::AtMost("whole", 900.1, 900.0, "").Passed());
}

Report::LocationRun Location(double startTime, double duration, std::optional<double> fellAfter) {
    Report::LocationRun location;
    location.startTime = startTime;
    location.duration = duration;
    location.summary.fellAfter = fellAfter;
    return location;
}

TEST(JudgePacing, TimesEachFallAndTheWholeCampaign) {
    Report::CampaignRun run;
    // The first fall, after 70 s, lies inside the default bounds; the second, after 30 s, comes
    // too early. The campaign measures 80 + 200 = 280 s, the time played, not the moment of the
    // last fall.
    run.locations = {Location(0.0, 80.0, 70.0), Location(80.0, 200.0, 30.0)};
    Report::JudgePacing(run, {});
    ASSERT_EQ(run.locations[0].targets.size(), 1U);
    EXPECT_TRUE(run.locations[0].targets[0].Passed());
    EXPECT_FALSE(run.locations[1].targets.at(0).Passed());
    ASSERT_EQ(run.targets.size(), 1U);
    EXPECT_EQ(run.targets[0].measured, 280.0);
    EXPECT_TRUE(run.targets[0].Passed());

    Report::CampaignRun slow;
    // Both falls at 120 s are within bounds, so only the 1000 s played against the 600 s allowed
    // can fail the campaign.
    slow.locations = {Location(0.0, 500.0, 120.0), Location(500.0, 500.0, 120.0)};
    Report::JudgePacing(slow, {.fallAtLeast = 45.0, .fallAtMost = 150.0, .campaignAtMost = 600.0});
    EXPECT_FALSE(slow.targets.at(0).Passed());
}

TEST(JudgePacing, ACampaignWithACastleStandingDidNotFinish) {
    Report::CampaignRun run;
    run.locations = {Location(0.0, 80.0, 70.0), Location(80.0, 200.0, std::nullopt)};
    Report::JudgePacing(run, {});
    // One castle left standing takes the measurement from the whole campaign, although 280 s were
    // played and would have passed.
    const Report::PacingTarget& whole = run.targets.at(0);
    EXPECT_EQ(whole.measured, std::nullopt);
    EXPECT_EQ(whole.whenMissing, "did not finish");
    EXPECT_FALSE(whole.Passed());
    EXPECT_EQ(run.locations[1].targets.at(0).whenMissing, "did not fall");
}

}  // namespace
