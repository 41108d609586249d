/*
 * Checks the cooldown that limits how often a sound may play. The cooldown belongs to the sound
 * and not to the source, and it moves on with frames, so tests alternate Request with Frames to
 * place requests in time. The last fixture measures the mixed output instead, to show that refused
 * requests are not heard.
 */
#include "framework/presentation/sound/AudioSystem.h"

#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using VORKEngine::AudioSystem;

class AudioSystemTest : public SoundWorld {};

TEST_F(AudioSystemTest, ASecondRequestWithinTheCooldownIsDroppedALaterOnePlays) {
    GameSound& sound = Sound(0.3F);
    AudioSource& source = Source();
    EXPECT_TRUE(Request(source, sound));
    Frames(12);  // 0.2 s
    EXPECT_FALSE(Request(source, sound));
    Frames(9);  // 0.35 s after the first
    EXPECT_TRUE(Request(source, sound));
}

TEST_F(AudioSystemTest, SourcesShareTheCooldownOfASound) {
    GameSound& sound = Sound(0.3F);
    GameSound& other = Sound(0.3F);
    AudioSource& left = Source("Left");
    AudioSource& right = Source("Right");
    EXPECT_TRUE(Request(left, sound));
    EXPECT_FALSE(Request(right, sound));
    // Another sound has its own cooldown.
    EXPECT_TRUE(Request(right, other));
    // 19 frames at 60 per second are about 0.317 s, just past the cooldown. The play on the right
    // source then blocks the left one, which shows the sharing in both directions.
    Frames(19);
    EXPECT_TRUE(Request(right, sound));
    EXPECT_FALSE(Request(left, sound));
}

TEST_F(AudioSystemTest, RequestsEveryFrameKeepTheSoundsRate) {
    // 360 frames are 6 s. At 0.3 s that allows 20 plays, and at 0.11 s 6 / 0.11 = 54.5, so 55 with
    // the one at the start. Rounding each wait up to 7 frames would give 360 / 7, or 52.
    const struct {
        float cooldown;
        int plays;
    } cases[] = {
        {0.3F, 20},   // about three a second
        {0.11F, 55},  // 6.6 frames apart on average: waiting for whole frames would give 52
        {0.0F, 360},  // every request
    };
    for (const auto& c : cases) {
        GameSound& sound = Sound(c.cooldown);
        AudioSource& source = Source();
        int plays = 0;
        for (int frame = 0; frame < 360; ++frame) {
            plays += Request(source, sound) ? 1 : 0;
            Frame();
        }
        EXPECT_EQ(plays, c.plays) << "cooldown " << c.cooldown;
    }
}

TEST_F(AudioSystemTest, WithoutCooldownEveryRequestOfAFramePlays) {
    GameSound& sound = Sound(0.0F);
    AudioSource& source = Source();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Request(source, sound)) << "request " << i;
    }
}

TEST_F(AudioSystemTest, ClearBufferForgetsRunningCooldowns) {
    GameSound& sound = Sound(0.3F);
    AudioSource& source = Source();
    EXPECT_TRUE(Request(source, sound));
    EXPECT_FALSE(Request(source, sound));
    AudioSystem::Instance().ClearBuffer();
    EXPECT_TRUE(Request(source, sound));
    // Clearing does not switch the cooldown off: the play just above has started a new one.
    EXPECT_FALSE(Request(source, sound));
}

TEST_F(AudioSystemTest, TheCooldownRunsOnTheFrameLoop) {
    GameSound& sound = Sound(0.3F);
    AudioSource& source = Source();
    EXPECT_TRUE(Request(source, sound));
    // Without frames no time passes, however many requests come.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(Request(source, sound));
    }
    // At half speed 19 frames count as about 0.158 s, too little for 0.3 s. With 18 more the total
    // is 37 / 120, about 0.308 s, so the cooldown follows scaled time.
    Platform::Time::TimeScale(0.5F);
    Frames(19);
    EXPECT_FALSE(Request(source, sound));
    Frames(18);
    EXPECT_TRUE(Request(source, sound));
}

// What the output actually mixed: a burst of requests in one frame is heard as one clip.
class AudioSystemMixTest : public SoundWorld {
protected:
    // Makes a new sound for each measurement, so a cooldown started by an earlier one cannot hold
    // back these requests. The fixed pitch keeps the levels comparable.
    double LevelOfRequests(float cooldown, int requests) {
        StartRecording();
        GameSound& sound = Sound(cooldown);
        sound.pith = {1.0F, 0.0F};
        AudioSource& source = Source();
        for (int i = 0; i < requests; ++i) {
            VORKEngine::Extensions::AudioSystemExtensions::PlaySound(source, sound);
        }
        Frames(6);
        return RecordedLevel();
    }
};

TEST_F(AudioSystemMixTest, TwentyRequestsInOneFrameAreHeardAsOneClip) {
    const double one = LevelOfRequests(0.3F, 1);
    ASSERT_GT(one, 100);
    EXPECT_NEAR(LevelOfRequests(0.3F, 20) / one, 1.0, 0.02);
    // The counterpart: without a cooldown three requests do add up to three times the level, so
    // the measurement can tell one play from several.
    EXPECT_NEAR(LevelOfRequests(0.0F, 3) / one, 3.0, 0.05);
}

}  // namespace
}  // namespace SoundTests
