/*
 * Drives a RunSampler by hand, without the game, and inspects the CampaignRun that Finish returns.
 * A location has to be opened with BeginLocation before frames and purchases are reported; opening
 * the next one ends the one before. Callers pass running totals and the game clock, from which the
 * sampler works out times since the location's start, damage rates and money earned.
 */
#include "app/report/RunSampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Errors.h"

namespace {

constexpr float kStep = 1.0F / 60.0F;

// The game's clock: float steps added up, as the frame loop keeps it.
class Clock {
public:
    explicit Clock(float start = 0.0F) : now_(start) {}
    // Returns the time after the step, so the first frame is at 1/60 s, not at 0.
    float Tick() { return now_ += kStep; }
    float Now() const { return now_; }

private:
    float now_;
};

TEST(RunSampler, SamplesTheFirstFrameEachWholeSecondAndTheLast) {
    Report::RunSampler sampler("run");
    Clock clock;
    sampler.BeginLocation("Valley", clock.Now(), 0.0);
    // 3.5 s; each frame's currency is its number, so a sample shows which frame it came from.
    for (int32_t frame = 1; frame <= 210; ++frame) {
        sampler.Frame(clock.Tick(), 100.0F, frame, 3, 0.0);
    }
    const Report::CampaignRun run = sampler.Finish();
    const std::vector<Report::Sample>& samples = run.locations.at(0).samples;
    // The first frame, the frames at 1, 2 and 3 s, and frame 210, which ends the location between
    // two whole seconds.
    const std::vector<double> frames = {1, 60, 120, 180, 210};
    ASSERT_EQ(samples.size(), frames.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // A float clock lands a hair off each second; the sample is still that frame's.
        EXPECT_NEAR(samples[i].currency, frames[i], 1.0) << i;
        // This is the tighter check: a neighbouring frame is 1/60 s away, about 0.0167, far more
        // than the tolerance.
        EXPECT_NEAR(samples[i].time, frames[i] / 60.0, 1.0e-4) << i;
    }
    EXPECT_NEAR(run.locations[0].duration, 3.5, 1.0e-4);
}

TEST(RunSampler, DamagePerSecondIsTheGrowthOfTheDamageSinceTheSampleBefore) {
    Report::RunSampler sampler("run");
    Clock clock(40.0F);
    sampler.BeginLocation("Valley", clock.Now(), 0.0);
    // The count goes on from earlier locations: only its growth is damage dealt here.
    double damage = 5000.0;
    for (int32_t frame = 1; frame <= 240; ++frame) {
        // At 60 frames a second, 2 a frame makes 120 a second and 10 makes 600. Frame 120 still
        // deals 2, so the sample at 2 s shows 120 and the one at 3 s shows 600.
        damage += frame <= 120 ? 2.0 : 10.0;
        sampler.Frame(clock.Tick(), 100.0F, 0.0, 3, damage);
    }
    const std::vector<Report::Sample> samples = sampler.Finish().locations.at(0).samples;
    ASSERT_EQ(samples.size(), 5U);
    // The first sample has none before it to grow from, so it must be exactly 0: the tolerance, 2%
    // of the expected value, is zero there too. Frame 240 is both a whole second and the last
    // frame, yet is sampled once, which makes five.
    const double expected[] = {0.0, 120.0, 120.0, 600.0, 600.0};
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].damagePerSecond, expected[i], expected[i] * 0.02) << i;
    }
}

TEST(RunSampler, CastleFallsAtTheFirstFrameWithoutHealth) {
    Report::RunSampler sampler("run");
    Clock clock;
    sampler.BeginLocation("Valley", clock.Now(), 0.0);
    float fellAt = 0.0F;
    for (int32_t frame = 1; frame <= 300; ++frame) {
        // Health is still 25.5 at frame 149 and is 0 from frame 150 on, so the later frames
        // without health must not move the recorded time.
        const float health = frame < 150 ? 100.0F - frame * 0.5F : 0.0F;
        const float now = clock.Tick();
        if (frame == 150) {
            fellAt = now;
        }
        sampler.Frame(now, health, 0.0, 3, 0.0);
    }
    const float secondStart = clock.Now();
    sampler.BeginLocation("Ridge", secondStart, 0.0);
    for (int32_t frame = 1; frame <= 300; ++frame) {
        // Half a point of health is still standing: only zero counts as a fall, not a value that
        // would round to it.
        sampler.Frame(clock.Tick(), 0.5F, 0.0, 3, 0.0);
    }
    const Report::CampaignRun run = sampler.Finish();
    ASSERT_TRUE(run.locations.at(0).summary.fellAfter);
    EXPECT_DOUBLE_EQ(*run.locations[0].summary.fellAfter, fellAt);
    EXPECT_EQ(run.locations.at(1).summary.fellAfter, std::nullopt);
    EXPECT_FALSE(run.AllFell());
}

TEST(RunSampler, SummaryCountsMoneyFromTheStartAndCarriesUpgradesOn) {
    Report::RunSampler sampler("run");
    sampler.BeginLocation("Valley", 0.0, 50.0);
    sampler.Frame(1.0, 100.0F, 80.0, 3, 30.0);
    sampler.Bought(1.0, "Army size", 2, 40.0);
    sampler.Bought(1.5, "Speed", 2, 25.0);
    sampler.Frame(2.0, 100.0F, 115.0, 4, 130.0);
    sampler.Bought(2.0, "Army size", 3, 90.0);
    sampler.Frame(3.0, 0.0F, 60.0, 5, 165.0);

    sampler.BeginLocation("Ridge", 100.0, 60.0);
    sampler.Bought(112.5, "Strength", 2, 60.0);
    sampler.Frame(120.0, 50.0F, 10.0, 5, 175.0);
    const Report::CampaignRun run = sampler.Finish();

    const Report::LocationRun& valley = run.locations.at(0);
    // The three Valley prices: 40 + 25 + 90.
    EXPECT_DOUBLE_EQ(valley.summary.moneySpent, 155.0);
    // From 50 to 60 with 155 spent on the way.
    EXPECT_DOUBLE_EQ(valley.summary.moneyEarned, 165.0);
    ASSERT_EQ(valley.summary.upgradeLevels.size(), 2U);
    EXPECT_EQ(valley.summary.upgradeLevels[0].upgrade, "Army size");
    EXPECT_EQ(valley.summary.upgradeLevels[0].level, 3);
    EXPECT_EQ(valley.summary.upgradeLevels[1].upgrade, "Speed");
    EXPECT_EQ(valley.summary.upgradeLevels[1].level, 2);
    ASSERT_EQ(valley.purchases.size(), 3U);
    EXPECT_EQ(valley.purchases[2].upgrade, "Army size");
    EXPECT_EQ(valley.purchases[2].level, 3);
    EXPECT_DOUBLE_EQ(valley.purchases[2].price, 90.0);

    const Report::LocationRun& ridge = run.locations.at(1);
    // Ridge goes from 60 to 10 with 60 spent: 10 - 60 + 60 = 10 earned. Its purchase comes before
    // its first frame and still counts.
    EXPECT_DOUBLE_EQ(ridge.summary.moneyEarned, 10.0);
    // The two upgrades bought in Valley stay, in the order first bought, and Strength joins after
    // them.
    ASSERT_EQ(ridge.summary.upgradeLevels.size(), 3U);
    EXPECT_EQ(ridge.summary.upgradeLevels[2].upgrade, "Strength");
    // Times count from the location's start.
    EXPECT_DOUBLE_EQ(ridge.purchases.at(0).time, 12.5);
    EXPECT_DOUBLE_EQ(ridge.samples.at(0).time, 20.0);
    EXPECT_DOUBLE_EQ(ridge.duration, 20.0);
    // Ridge starts at 100 and lasts 20, so the run ends at 120. Valley's last frame was at 3, and
    // the gap up to 100 counts too.
    EXPECT_DOUBLE_EQ(run.Duration(), 120.0);
}

TEST(RunSampler, SamplesOfTheReservedSecondsNeedNoMoreStorage) {
    Report::RunSampler sampler("run", 120);
    Clock clock;
    sampler.BeginLocation("Valley", clock.Now(), 0.0);
    for (int32_t frame = 1; frame <= 120 * 60; ++frame) {
        sampler.Frame(clock.Tick(), 100.0F, 0.0, 3, 0.0);
    }
    const Report::CampaignRun run = sampler.Finish();
    const std::vector<Report::Sample>& samples = run.locations.at(0).samples;
    // The first frame and 120 whole seconds make 121 samples. A closing frame that falls on no
    // whole second would add one more, which is why there is room for 122.
    EXPECT_GE(samples.size(), 121U);
    // What BeginLocation reserved, never grown.
    EXPECT_EQ(samples.capacity(), 122U);
}

// With no frame to tell the closing currency, the 500 at the start must not turn into a gain or a
// loss.
TEST(RunSampler, ALocationWithoutFramesHasNoSamplesAndNothingEarned) {
    Report::RunSampler sampler("run");
    sampler.BeginLocation("Valley", 10.0, 500.0);
    const Report::CampaignRun run = sampler.Finish();
    ASSERT_EQ(run.locations.size(), 1U);
    EXPECT_TRUE(run.locations[0].samples.empty());
    EXPECT_DOUBLE_EQ(run.locations[0].duration, 0.0);
    EXPECT_DOUBLE_EQ(run.locations[0].summary.moneyEarned, 0.0);
    EXPECT_EQ(run.name, "run");
}

// Covers both ways to have no open location: before the first BeginLocation, and after EndLocation
// has closed the only one.
TEST(RunSampler, FramesAndPurchasesNeedAnOpenLocation) {
    Report::RunSampler sampler("run");
    EXPECT_THROW(sampler.Frame(0.0, 100.0F, 0.0, 3, 0.0), Platform::InvalidOperationException);
    sampler.BeginLocation("Valley", 0.0, 0.0);
    sampler.EndLocation();
    EXPECT_THROW(sampler.Bought(0.0, "Speed", 2, 10.0), Platform::InvalidOperationException);
}

}  // namespace
