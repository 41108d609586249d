#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/report/RunSampler.h"

namespace Tests {

struct PlannedPurchase {
    int32_t frame;
    const char* upgrade;
    int32_t level;
    double price;
};

// A location of a made-up run at 60 frames a second: the army deals damage at a rate that each
// purchase raises, damage pays one currency a point, the castle falls when its hit points run
// out, and the location ends after `frames`.
struct SyntheticLocation {
    std::string name;
    int32_t frames;
    double castleHitPoints;
    double damagePerFrame;
    std::vector<PlannedPurchase> purchases;
};

// Plays the locations through the sampler one after another, the game clock in float steps as
// the game's own; returns the clock at the end.
inline float PlaySynthetic(Report::RunSampler& sampler,
                           const std::vector<SyntheticLocation>& locations) {
    constexpr float kStep = 1.0F / 60.0F;
    float clock = 0.0F;
    double currency = 20.0;
    double damage = 0.0;
    int32_t army = 3;
    for (const SyntheticLocation& location : locations) {
        sampler.BeginLocation(location.name, clock, currency);
        double dealt = 0.0;
        double perFrame = location.damagePerFrame;
        for (int32_t frame = 1; frame <= location.frames; ++frame) {
            clock += kStep;
            for (const PlannedPurchase& purchase : location.purchases) {
                if (purchase.frame == frame) {
                    currency -= purchase.price;
                    sampler.Bought(clock, purchase.upgrade, purchase.level, purchase.price);
                    perFrame *= 1.35;
                    army += 1;
                }
            }
            const double hit = dealt < location.castleHitPoints ? perFrame : 0.0;
            dealt += hit;
            damage += hit;
            currency += hit;
            const double health = std::max(0.0, 100.0 * (1.0 - dealt / location.castleHitPoints));
            sampler.Frame(clock, static_cast<float>(health), currency, army, damage);
        }
    }
    return clock;
}

// Two locations: the first falls after about a minute, after four purchases (two of them a second
// apart); the second, a name that needs escaping, does not fall in its 160 s.
inline std::vector<SyntheticLocation> TwoLocations() {
    return {
        {"Green Valley",
         95 * 60,
         4200.0,
         0.6,
         {{12 * 60, "Army size", 2, 25.0},
          {30 * 60, "Strength", 2, 60.0},
          {31 * 60, "Speed", 2, 75.0},
          {52 * 60, "Army size", 3, 240.0}}},
        {"Harbour & \"Salt\" <Tower>",
         160 * 60,
         90000.0,
         3.0,
         {{20 * 60, "Strength", 3, 900.0},
          {70 * 60, "Army size", 4, 2500.0},
          {120 * 60, "Speed", 3, 6400.0}}},
    };
}

}  // namespace Tests
