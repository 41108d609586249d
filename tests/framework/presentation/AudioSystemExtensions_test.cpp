/*
 * Checks the helper that asks for a sound on a source and accepts either of them being null. Each
 * case uses a fresh sound and source, plays through the helper, and then makes a second request
 * that shows whether the cooldown was started.
 */
#include "framework/presentation/sound/AudioSystemExtensions.h"

#include <gtest/gtest.h>

#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using VORKEngine::Extensions::AudioSystemExtensions;

class AudioSystemExtensionsTest : public SoundWorld {};

TEST_F(AudioSystemExtensionsTest, PlaysOnlyWithBothASourceAndASound) {
    const struct {
        bool withSource;
        bool withSound;
        bool withPithPercent;
    } cases[] = {{true, true, false},  {true, true, true},  {false, true, false},
                 {true, false, false}, {false, true, true}, {true, false, true}};
    for (const auto& c : cases) {
        GameSound& sound = Sound(0.3F);
        AudioSource& source = Source();
        const Platform::Ref<AudioSource> given = c.withSource ? &source : nullptr;
        const Platform::Ref<GameSound> asked = c.withSound ? &sound : nullptr;
        ArmProbe(source);
        // Both overloads, with and without the pitch percent, must apply the same null checks.
        if (c.withPithPercent) {
            AudioSystemExtensions::PlaySound(given, asked, 0.5F);
        } else {
            AudioSystemExtensions::PlaySound(given, asked);
        }
        const bool expected = c.withSource && c.withSound;
        EXPECT_EQ(Played(source), expected)
            << "source " << c.withSource << " sound " << c.withSound;
        // A request that played nothing left the cooldown alone.
        EXPECT_EQ(Request(source, sound), !expected)
            << "source " << c.withSource << " sound " << c.withSound;
    }
}

TEST_F(AudioSystemExtensionsTest, APlayWithAPitchPercentKeepsTheRandomPitchAndTheCooldown) {
    GameSound& sound = Sound(0.3F);
    // The second value of 0 leaves no spread, so the random pitch is exactly 1.5 and can be
    // compared. A percent of 0 must not change it.
    sound.pith = {1.5F, 0.0F};
    AudioSource& source = Source();
    AudioSystemExtensions::PlaySound(source, sound, 0.0F);
    EXPECT_EQ(source.Pitch(), 1.5F);
    EXPECT_FALSE(Request(source, sound));
}

}  // namespace
}  // namespace SoundTests
