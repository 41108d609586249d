#include "tools/synth/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/synth/Synth.h"

// Every random draw is a statement of its own: the order a call's arguments are evaluated in is
// up to the compiler, and the sounds must not depend on it.

namespace Platform::Synth {
namespace {

constexpr float kTwoPi = 2.0F * kPi;

// A tone with a few harmonics, each weaker than the last (a plucked or struck body).
Signal Tone(float hz, float seconds, float attack, float decay, int harmonics) {
    Signal tone(FramesFor(seconds));
    for (size_t i = 0; i < tone.size(); ++i) {
        const float t = TimeOf(i);
        float sum = 0;
        for (int k = 1; k <= harmonics; ++k) {
            sum += std::sin(kTwoPi * hz * static_cast<float>(k) * t) / static_cast<float>(k * k);
        }
        tone[i] = sum * AttackDecay(t, attack, decay);
    }
    return tone;
}

// Filtered noise that snaps and dies away: a crack of wood, a pebble, a crackle.
Signal Crack(Random& random, float centreHz, float q, float decay) {
    BandPass band(centreHz, q);
    Signal crack(FramesFor(decay * 6.0F));
    for (size_t i = 0; i < crack.size(); ++i) {
        crack[i] = band.Process(random.Noise()) * AttackDecay(TimeOf(i), 0.0005F, decay);
    }
    return crack;
}

// A low body that thumps: its pitch falls as the blow settles.
Signal Thump(float hz, float seconds, float decay) {
    Signal thump(FramesFor(seconds));
    float phase = 0;
    for (size_t i = 0; i < thump.size(); ++i) {
        const float t = TimeOf(i);
        phase += kTwoPi * hz * (1.0F + 1.5F * Decay(t, 0.02F)) / kRate;
        thump[i] = std::sin(phase) * AttackDecay(t, 0.002F, decay);
    }
    return thump;
}

Signal Hit(Random& random) {
    Signal hit = Thump(random.Range(70.0F, 95.0F), 0.35F, 0.09F);
    MixInto(hit, Crack(random, random.Range(500.0F, 800.0F), 3.0F, 0.03F), 0, 4.0F);
    LowPass soften(1800.0F);
    for (float& s : hit) {
        s = soften.Process(s);
    }
    return hit;
}

Signal WoodBreak(Random& random) {
    Signal wood = Thump(random.Range(90.0F, 120.0F), 0.8F, 0.06F);
    float at = 0;
    const int cracks = 6 + static_cast<int>(random.Range(0.0F, 4.0F));
    for (int k = 0; k < cracks; ++k) {
        const float centre = random.Range(1200.0F, 3500.0F);
        const float q = random.Range(4.0F, 8.0F);
        const float decay = random.Range(0.01F, 0.03F);
        const Signal crack = Crack(random, centre, q, decay);
        MixInto(wood, crack, FramesFor(at), 6.0F / static_cast<float>(k + 2));
        at += random.Range(0.01F, 0.09F);
    }
    // Splinters rustling after the break.
    LowPass rustle(2500.0F);
    for (size_t i = 0; i < wood.size(); ++i) {
        wood[i] += 0.3F * rustle.Process(random.Noise()) * AttackDecay(TimeOf(i), 0.01F, 0.15F);
    }
    return wood;
}

Signal Collapse(Random& random) {
    Signal collapse = Thump(45.0F, 2.0F, 0.4F);
    LowPass first(250.0F);
    LowPass second(250.0F);
    for (size_t i = 0; i < collapse.size(); ++i) {
        const float rumble = second.Process(first.Process(random.Noise()));
        collapse[i] += 6.0F * rumble * AttackDecay(TimeOf(i), 0.08F, 0.7F);
    }
    for (int k = 0; k < 14; ++k) {
        const float at = random.Range(0.0F, 1.4F);
        const float centre = random.Range(200.0F, 900.0F);
        const float q = random.Range(2.0F, 4.0F);
        const float decay = random.Range(0.02F, 0.06F);
        const float gain = random.Range(0.3F, 1.0F);
        MixInto(collapse, Crack(random, centre, q, decay), FramesFor(at), gain * Decay(at, 0.8F));
    }
    return collapse;
}

Signal BowRelease(Random& random) {
    const float string = random.Range(170.0F, 200.0F);
    Signal bow = Tone(string, 0.45F, 0.002F, 0.12F, 3);
    MixInto(bow, Thump(120.0F, 0.1F, 0.015F), 0, 0.8F);
    BandPass air(2500.0F, 1.0F);
    for (size_t i = 0; i < bow.size(); ++i) {
        bow[i] += 0.6F * air.Process(random.Noise()) * AttackDecay(TimeOf(i), 0.03F, 0.08F);
    }
    return bow;
}

Signal MissileImpact(Random& random) {
    Signal impact = Thump(random.Range(45.0F, 60.0F), 1.1F, 0.3F);
    LowPass blast(4000.0F);
    for (size_t i = 0; i < impact.size(); ++i) {
        const float t = TimeOf(i);
        // The blast darkens as it spreads.
        blast.Cutoff(200.0F + 3800.0F * Decay(t, 0.12F));
        impact[i] += 1.5F * blast.Process(random.Noise()) * AttackDecay(t, 0.003F, 0.25F);
    }
    for (int k = 0; k < 10; ++k) {
        const float at = random.Range(0.05F, 0.6F);
        MixInto(impact, Crack(random, 3000.0F, 5.0F, 0.004F), FramesFor(at),
                0.5F * Decay(at, 0.3F));
    }
    return impact;
}

Signal HelicopterLoop(Random& random) {
    // Whole numbers of blade passes and of engine cycles in one loop length, so the loop's
    // rhythm and pitch line up at the seam; the crossfade hides the noise.
    constexpr float kLoopSeconds = 1.0F;
    constexpr float kCrossfadeSeconds = 0.1F;
    constexpr float kBladePasses = 15.0F;
    Signal rotor(FramesFor(kLoopSeconds + kCrossfadeSeconds));
    LowPass first(400.0F);
    LowPass second(400.0F);
    BandPass hiss(3000.0F, 0.7F);
    for (size_t i = 0; i < rotor.size(); ++i) {
        const float t = TimeOf(i);
        const float sinceBlade = std::fmod(t * kBladePasses, 1.0F) / kBladePasses;
        const float whop = AttackDecay(sinceBlade, 0.004F, 0.025F);
        const float wash = second.Process(first.Process(random.Noise()));
        rotor[i] = 8.0F * wash * (0.25F + whop) + 0.5F * std::sin(kTwoPi * 60.0F * t) * whop +
                   0.08F * std::sin(kTwoPi * 340.0F * t) + 0.04F * std::sin(kTwoPi * 680.0F * t) +
                   0.05F * hiss.Process(random.Noise());
    }
    return SeamlessLoop(rotor, FramesFor(kCrossfadeSeconds));
}

Signal Click(Random& random) {
    Signal click = Tone(1800.0F, 0.05F, 0.0005F, 0.006F, 2);
    MixInto(click, Crack(random, 4000.0F, 2.0F, 0.003F), 0, 0.5F);
    return click;
}

Signal Victory(Random& random) {
    // G4, C5, E5, G5 rising, then a C major chord held.
    constexpr float kRising[] = {392.0F, 523.25F, 659.25F, 783.99F};
    constexpr float kChord[] = {523.25F, 659.25F, 783.99F, 1046.5F};
    Signal jingle(FramesFor(1.8F));
    for (size_t n = 0; n < std::size(kRising); ++n) {
        MixInto(jingle, Tone(kRising[n], 0.4F, 0.005F, 0.15F, 4),
                FramesFor(0.12F * static_cast<float>(n)));
    }
    for (float note : kChord) {
        // A slight detune per note, so the chord shimmers rather than beeps.
        const float detuned = note * (1.0F + random.Range(-0.003F, 0.003F));
        MixInto(jingle, Tone(detuned, 1.3F, 0.01F, 0.5F, 4), FramesFor(0.5F), 0.6F);
    }
    return jingle;
}

// A short fade at the end, so a sound that has not quite died away does not stop with a click.
void FadeOut(Signal& signal) {
    const size_t frames = std::min(FramesFor(0.015F), signal.size());
    for (size_t i = 0; i < frames; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

struct Recipe {
    const char* name;
    Signal (*make)(Random&);
    float peak;
    bool loops;
};

constexpr Recipe kRecipes[] = {
    {"hit_1", Hit, 0.9F, false},
    {"hit_2", Hit, 0.9F, false},
    {"hit_3", Hit, 0.9F, false},
    {"wood_break_1", WoodBreak, 0.85F, false},
    {"wood_break_2", WoodBreak, 0.85F, false},
    {"collapse", Collapse, 0.9F, false},
    {"bow_release", BowRelease, 0.7F, false},
    {"missile_impact", MissileImpact, 0.95F, false},
    {"helicopter_loop", HelicopterLoop, 0.6F, true},
    {"click", Click, 0.5F, false},
    {"victory", Victory, 0.7F, false},
};

}  // namespace

std::vector<SynthSound> MakeGameSounds(uint64_t seed) {
    std::vector<SynthSound> sounds;
    for (uint64_t index = 0; index < std::size(kRecipes); ++index) {
        const Recipe& recipe = kRecipes[index];
        Random random(seed ^ (0x9E3779B97F4A7C15ULL * (index + 1)));
        Signal signal = recipe.make(random);
        if (!recipe.loops) {
            FadeOut(signal);
        }
        sounds.push_back({recipe.name, recipe.loops, ToPcm16(signal, recipe.peak)});
    }
    return sounds;
}

}  // namespace Platform::Synth
