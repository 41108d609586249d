/*
 * Drives the vibration controller singleton and checks what reaches the platform's vibration
 * service, which the fixture's base replaces with a recorder. Every call that gets through becomes
 * a short string in the `asked` log. Taking the log also empties it, so each comparison covers
 * just the calls made since the one before.
 */
#include "framework/presentation/VibrationController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/framework/presentation/VibrationWorld.h"

namespace VibrationTests {
namespace {

using VORKEngine::VibrationController;

class VibrationControllerTest : public VibrationWorld {
protected:
    void SetUp() override {
        VibrationWorld::SetUp();
        controller = &VibrationController::Instance();
    }

    VibrationController* controller = nullptr;
};

TEST_F(VibrationControllerTest, SecondsBecomeMillisecondsTruncatedTowardZero) {
    struct Case {
        float seconds;
        const char* asked;
    };
    // The 1.5 ms pair tells truncation from the other roundings: 0.0015 s gives 1 rather than 2,
    // and -0.0015 s gives -1 where rounding down would give -2.
    const Case cases[] = {
        {0.25F, "vibrate 250"},
        {1.0F, "vibrate 1000"},
        {0.0015F, "vibrate 1"},
        {-0.0015F, "vibrate -1"},
        {0.0F, "vibrate 0"},
        // Beyond what a length can hold, and no number at all, are no undefined conversion.
        {1e30F, "vibrate 9223372036854775807"},
        {-1e30F, "vibrate -9223372036854775808"},
        {std::numeric_limits<float>::quiet_NaN(), "vibrate 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        controller->VibrateS(c.seconds);
        EXPECT_EQ(vibration.asked.Take(), (Tests::Events{c.asked}));
    }
}

TEST_F(VibrationControllerTest, MillisecondsGoToTheVibratorAsTheyAre) {
    controller->VibrateM(40);
    // Five billion does not fit in 32 bits, so this entry comes out right only if the length stays
    // 64 bits wide all the way.
    controller->VibrateM(int64_t{5'000'000'000});
    controller->Cancel();
    EXPECT_EQ(vibration.asked.Take(),
              (Tests::Events{"vibrate 40", "vibrate 5000000000", "cancel"}));
}

TEST_F(VibrationControllerTest, MutedItAsksForNothingAndMutingCancels) {
    EXPECT_FALSE(controller->IsMute());
    controller->IsMute(true);
    EXPECT_TRUE(controller->IsMute());
    controller->VibrateM(250);
    controller->VibrateS(0.25F);
    EXPECT_EQ(vibration.asked.Take(), (Tests::Events{"cancel"}));

    controller->IsMute(false);
    // The cancel was taken above, so an empty log here means that unmuting sends nothing and does
    // not replay the requests dropped while muted.
    EXPECT_TRUE(vibration.asked.Take().empty());
    controller->VibrateS(0.25F);
    EXPECT_EQ(vibration.asked.Take(), (Tests::Events{"vibrate 250"}));
}

TEST_F(VibrationControllerTest, WithoutAVibratorEveryRequestGetsTheDefaultVibration) {
    vibration.hasVibrator = false;
    controller->VibrateM(40);
    controller->VibrateS(2.0F);
    controller->Cancel();
    controller->IsMute(true);
    controller->VibrateM(40);
    // The two entries come from the first `VibrateM` and from `VibrateS`, whose lengths are lost.
    // Neither `Cancel` nor the cancel that muting would send appears, and the request made while
    // muted adds no third entry.
    EXPECT_EQ(vibration.asked.Take(), (Tests::Events{"default vibration", "default vibration"}));
}

}  // namespace
}  // namespace VibrationTests
