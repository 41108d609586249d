#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Report {

// What the run looked like at one simulated second; times are seconds since the location began.
struct Sample {
    double time = 0.0;
    // 0 to 100.
    float castleHealthPercent = 0.0F;
    double currency = 0.0;
    int32_t armySize = 0;
    // Over the time since the sample before; 0 for the location's first.
    double damagePerSecond = 0.0;
};

struct Purchase {
    // Seconds since the location began.
    double time = 0.0;
    std::string upgrade;
    // The level the purchase reached.
    int32_t level = 0;
    double price = 0.0;
};

struct UpgradeLevel {
    std::string upgrade;
    int32_t level = 0;
};

struct LocationSummary {
    // Seconds from the location's start to the first frame its castle's health was 0; none when
    // it did not fall.
    std::optional<double> fellAfter;
    double moneyEarned = 0.0;
    double moneySpent = 0.0;
    // Every upgrade bought so far in the campaign, in the order each was first bought.
    std::vector<UpgradeLevel> upgradeLevels;
};

// A bound, inclusive, on how long something took in seconds.
struct PacingTarget {
    std::string label;
    // None when it never happened (the castle did not fall); that fails the target.
    std::optional<double> measured;
    // What the page says instead of a missing measure: "did not fall".
    std::string whenMissing;
    double atLeast = -std::numeric_limits<double>::infinity();
    double atMost = std::numeric_limits<double>::infinity();

    static PacingTarget Within(std::string label, std::optional<double> measured, double atLeast,
                               double atMost, std::string whenMissing);
    static PacingTarget AtMost(std::string label, std::optional<double> measured, double atMost,
                               std::string whenMissing);

    bool Passed() const;
};

struct LocationRun {
    std::string name;
    // Game time of the location's start.
    double startTime = 0.0;
    // Seconds played in it, up to its last frame.
    double duration = 0.0;
    std::vector<Sample> samples;
    std::vector<Purchase> purchases;
    LocationSummary summary;
    std::vector<PacingTarget> targets;
};

struct CampaignRun {
    // Says which run this was on the page: "Headless autoplay, seed 7".
    std::string name;
    std::vector<LocationRun> locations;
    std::vector<PacingTarget> targets;

    // Game time from the first location's start to the last one's end; 0 without locations.
    double Duration() const;
    // Whether there are locations and every castle fell.
    bool AllFell() const;
};

}  // namespace Report
