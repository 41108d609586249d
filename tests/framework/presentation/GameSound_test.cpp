/*
 * Checks the sound asset on its own: its default values, when it counts as having no cooldown, and
 * the random choice among its clips.
 */
#include "framework/presentation/sound/GameSound.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

class GameSoundTest : public SoundWorld {};

TEST_F(GameSoundTest, DefaultsPlayBetweenPitch09And11EveryThreeTenthsOfASecond) {
    const auto& sound = Platform::DataAsset::CreateInstance<GameSound>();
    EXPECT_TRUE(sound.clipVariants.empty());
    EXPECT_FLOAT_EQ(sound.pith.min, 0.9F);
    EXPECT_FLOAT_EQ(sound.pith.max(), 1.1F);
    EXPECT_FLOAT_EQ(sound.Cooldown(), 0.3F);
    EXPECT_FALSE(sound.IsNoCooldown());
}

TEST_F(GameSoundTest, ACooldownOfZeroOrLessIsNone) {
    const struct {
        float cooldown;
        bool none;
    } cases[] = {{0.3F, false}, {0.001F, false}, {0.0F, true}, {-1.0F, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Sound(c.cooldown).IsNoCooldown(), c.none) << "cooldown " << c.cooldown;
    }
}

TEST_F(GameSoundTest, RandomClipIsAnyVariantAndNoneWithoutVariants) {
    EXPECT_EQ(Sound(0.3F, 0).GetRandomClip(), nullptr);

    // With 300 draws over three clips each is expected about 100 times, with a standard deviation
    // near 8. Asking for more than 70 keeps chance failures rare while still catching a lopsided
    // choice.
    const GameSound& sound = Sound(0.3F, 3);
    std::map<const AudioClip*, int> draws;
    for (int i = 0; i < 300; ++i) {
        ++draws[sound.GetRandomClip().Get()];
    }
    // Checked before the lookups below, because operator[] would add a missing clip to the map
    // with a count of zero.
    ASSERT_EQ(draws.size(), 3U);
    for (const auto& variant : sound.clipVariants) {
        EXPECT_GT(draws[variant.Get()], 70) << variant->Name();
    }
}

}  // namespace
}  // namespace SoundTests
