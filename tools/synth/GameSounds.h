#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Synth {

// One of the game's clips, mono at Synth::kRate.
struct SynthSound {
    std::string name;
    // Made to repeat without a seam (the helicopter).
    bool loops = false;
    std::vector<int16_t> samples;
};

// The seed content/sounds was made with.
constexpr uint64_t kGameSoundsSeed = 1;

// Hits, breaking wood, collapse, bow release, missile impact, the helicopter loop, the click
// and the victory jingle. Each sound draws from its own stream of the seed, so changing one
// recipe leaves the others' samples as they were.
std::vector<SynthSound> MakeGameSounds(uint64_t seed);

}  // namespace Platform::Synth
