/*
 * Generates the whole set of game sounds and checks properties of the raw 16-bit samples instead
 * of comparing with stored audio. One test runs the generator with equal and different seeds, and
 * also bounds length and loudness. The other looks at the sounds marked as loops and measures the
 * jump where the end meets the start.
 */
#include "tools/synth/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "tools/synth/Synth.h"

using Platform::Synth::kGameSoundsSeed;
using Platform::Synth::MakeGameSounds;
using Platform::Synth::SynthSound;

namespace {

TEST(GameSounds, TheSameSeedMakesTheSameSamples) {
    const std::vector<SynthSound> first = MakeGameSounds(kGameSoundsSeed);
    const std::vector<SynthSound> again = MakeGameSounds(kGameSoundsSeed);
    const std::vector<SynthSound> other = MakeGameSounds(kGameSoundsSeed + 1);
    ASSERT_EQ(first.size(), again.size());
    // A set drops duplicates, so two sounds sharing a name leave it smaller than the list at the
    // end.
    std::set<std::string> names;
    for (size_t i = 0; i < first.size(); ++i) {
        names.insert(first[i].name);
        EXPECT_EQ(first[i].samples, again[i].samples) << first[i].name;
        EXPECT_NE(first[i].samples, other[i].samples) << first[i].name << " ignores the seed";
        // Short and audible.
        EXPECT_LE(first[i].samples.size(), static_cast<size_t>(2 * Platform::Synth::kRate));
        // Compared by magnitude, so a deep negative peak counts as much as a high positive one.
        const auto loudest =
            std::max_element(first[i].samples.begin(), first[i].samples.end(),
                             [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 8000) << first[i].name;
    }
    EXPECT_EQ(names.size(), first.size());
}

// Played on repeat, the step from the last sample to the first is no bigger than the sound's
// ordinary steps from one sample to the next: no click at the seam.
TEST(GameSounds, TheLoopRepeatsWithoutAClick) {
    int loops = 0;
    for (const SynthSound& sound : MakeGameSounds(kGameSoundsSeed)) {
        if (!sound.loops) {
            continue;
        }
        ++loops;
        const std::vector<int16_t>& s = sound.samples;
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) {
            steps.push_back(std::abs(s[i] - s[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        const int seam = std::abs(s.front() - s.back());
        // With 1000 sorted steps this takes index 990, so the few largest jumps do not loosen the
        // limit. The fixed cap of 1638 below still holds when a noisy sound has large steps
        // throughout.
        EXPECT_LE(seam, steps[steps.size() * 99 / 100]) << sound.name;
        EXPECT_LT(seam, 32768 / 20) << sound.name;
    }
    // Without this count the test would pass with no looping sound at all.
    EXPECT_EQ(loops, 1);
}

}  // namespace
