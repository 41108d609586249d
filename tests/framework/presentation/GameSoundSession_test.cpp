/*
 * Checks how a session limits repeats of one sound on a given source. A play adds the sound's
 * cooldown to the session's time, updates count it down, and requests made while it is above zero
 * are dropped. Time past zero is kept as a negative remainder, which shortens the next cooldown
 * and feeds the tick count. The times used are exact binary fractions, so they can be compared
 * with EXPECT_EQ.
 */
#include "framework/presentation/sound/GameSoundSession.h"

#include <gtest/gtest.h>

#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using VORKEngine::GameSoundSession;

class GameSoundSessionTest : public SoundWorld {};

TEST_F(GameSoundSessionTest, APlayAddsTheCooldownSoTimePastZeroCarriesOver) {
    GameSound& sound = Sound(0.25F);
    AudioSource& source = Source();
    GameSoundSession session(sound);
    EXPECT_EQ(session.Sound(), &sound);
    EXPECT_FALSE(session.CooldownRunned());

    session.PlaySound(source);
    EXPECT_EQ(session.CooldownTime(), 0.25F);
    session.Update(0.125F);
    EXPECT_EQ(session.CooldownTime(), 0.125F);
    // Overshoots 0 by a quarter of a step...
    session.Update(0.25F);
    EXPECT_EQ(session.CooldownTime(), -0.125F);
    EXPECT_FALSE(session.CooldownRunned());
    // ...and then stays put until the next play.
    session.Update(0.5F);
    EXPECT_EQ(session.CooldownTime(), -0.125F);
    // Adding rather than assigning gives -0.125 + 0.25 = 0.125, so the overshoot is taken off the
    // new cooldown.
    session.PlaySound(source);
    EXPECT_EQ(session.CooldownTime(), 0.125F);
}

TEST_F(GameSoundSessionTest, WhileTheCooldownRunsRequestsAreDropped) {
    GameSound& sound = Sound(0.25F);
    // The second number is a length, not an upper bound: pitches run from 2.0 to 2.0 + 0.5 = 2.5.
    sound.pith = {2.0F, 0.5F};
    AudioSource& source = Source();
    GameSoundSession session(sound);

    ArmProbe(source);
    session.PlaySound(source);
    EXPECT_GE(source.Pitch(), 2.0F);
    EXPECT_LE(source.Pitch(), 2.5F);
    // Armed again so that Played answers for the second request alone, not for the first one's
    // play.
    ArmProbe(source);
    session.PlaySound(source);
    EXPECT_FALSE(Played(source));
    // A dropped request adds nothing; had it been added, the time would be 0.5.
    EXPECT_EQ(session.CooldownTime(), 0.25F);
}

TEST_F(GameSoundSessionTest, ASoundWithoutClipsPlaysNothingButStartsItsCooldown) {
    GameSound& sound = Sound(0.25F, 0);
    AudioSource& source = Source();
    GameSoundSession session(sound);
    session.PlaySound(source);
    EXPECT_TRUE(session.CooldownRunned());
    EXPECT_EQ(session.CooldownTime(), 0.25F);
    ArmProbe(source);
    session.PlaySound(source);
    EXPECT_FALSE(Played(source));
}

TEST_F(GameSoundSessionTest, ASoundWithoutCooldownPlaysOnEveryRequest) {
    GameSound& sound = Sound(0.0F);
    AudioSource& source = Source();
    GameSoundSession session(sound);
    for (int i = 0; i < 3; ++i) {
        ArmProbe(source);
        session.PlaySound(source);
        EXPECT_TRUE(Played(source)) << "request " << i;
    }
    EXPECT_EQ(session.CooldownTime(), 0.0F);
}

// Each case plays once and updates once, leaving cooldown - elapsed. For 0.25 and 1.0 that is
// -0.75, three cooldowns below zero. Cooldowns of zero or less must give 0 instead of reaching a
// division.
TEST_F(GameSoundSessionTest, TicksInFrameCountsWholeCooldownsPastZero) {
    const struct {
        float cooldown;
        float elapsed;
        int ticks;
    } cases[] = {
        {0.25F, 0.0F, 0},    // running
        {0.25F, 0.125F, 0},  // still running
        {0.25F, 0.25F, 0},   // exactly out
        {0.25F, 0.375F, 1},  // half a cooldown past zero
        {0.25F, 1.0F, 3},    // three whole cooldowns past zero
        {0.0F, 1.0F, 0},     // nothing to divide by
        {-1.0F, 1.0F, 0},
    };
    for (const auto& c : cases) {
        GameSoundSession session(Sound(c.cooldown));
        session.PlaySound(Source());
        session.Update(c.elapsed);
        EXPECT_EQ(session.TicksInFrame(), c.ticks)
            << "cooldown " << c.cooldown << " after " << c.elapsed;
    }
}

}  // namespace
}  // namespace SoundTests
