/*
 * Keeps the newest frame as a pending sample and stores it only when a whole second is reached or
 * the location ends. Work goes to the last location in the list, so a location has to be begun
 * before frames or purchases arrive. Times are kept relative to the location's start, while
 * upgrade levels outlive each location until the campaign is handed over.
 */
#include "app/report/RunSampler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Errors.h"

namespace Report {
namespace {

// A clock that adds float frame steps lands a hair before or after each whole second; the frame
// that lands just before it is the one at that second.
constexpr double kClockSlack = 1.0e-3;

}  // namespace

RunSampler::RunSampler(std::string campaignName, int32_t reservedSeconds)
    : reservedSeconds_(reservedSeconds) {
    campaign_.name = std::move(campaignName);
}

LocationRun& RunSampler::Open() {
    if (!open_) {
        throw Platform::InvalidOperationException("the balance report has no location open");
    }
    return campaign_.locations.back();
}

void RunSampler::BeginLocation(std::string name, double gameTime, double currency) {
    // Must come before the new entry is added, since closing works on the last location in the
    // list.
    EndLocation();
    LocationRun& location = campaign_.locations.emplace_back();
    location.name = std::move(name);
    location.startTime = gameTime;
    // One more for the sample at the start, one for the last frame.
    location.samples.reserve(static_cast<size_t>(reservedSeconds_) + 2);
    open_ = true;
    framed_ = false;
    startCurrency_ = currency;
    nextSampleAt_ = 0.0;
}

void RunSampler::Frame(double gameTime, float castleHealthPercent, double currency,
                       int32_t armySize, double cumulativeDamage) {
    LocationRun& location = Open();
    last_ = {gameTime - location.startTime, castleHealthPercent, currency, armySize, 0.0};
    lastDamage_ = cumulativeDamage;
    if (!location.summary.fellAfter && castleHealthPercent <= 0.0F) {
        location.summary.fellAfter = last_.time;
    }
    if (last_.time + kClockSlack >= nextSampleAt_) {
        TakeSample();
        // Counts from the frame's own time, so skipped seconds are not filled in: a frame at 3.4
        // sets the next sample at 4, and one at 0.9995 counts as second 1 and sets 2.
        nextSampleAt_ = std::floor(last_.time + kClockSlack) + 1.0;
    }
    framed_ = true;
}

void RunSampler::TakeSample() {
    std::vector<Sample>& samples = campaign_.locations.back().samples;
    Sample sample = last_;
    // A location's first sample keeps a rate of 0, because the sampled time and damage still
    // belong to the location before.
    if (!samples.empty() && last_.time > sampledTime_) {
        sample.damagePerSecond = (lastDamage_ - sampledDamage_) / (last_.time - sampledTime_);
    }
    samples.push_back(sample);
    sampledTime_ = last_.time;
    sampledDamage_ = lastDamage_;
}

void RunSampler::Bought(double gameTime, std::string upgrade, int32_t level, double price) {
    LocationRun& location = Open();
    location.summary.moneySpent += price;
    const auto held = std::find_if(levels_.begin(), levels_.end(),
                                   [&](const UpgradeLevel& l) { return l.upgrade == upgrade; });
    if (held != levels_.end()) {
        held->level = level;
    } else {
        // Copied here because the purchase below moves the name away.
        levels_.push_back({upgrade, level});
    }
    location.purchases.push_back({gameTime - location.startTime, std::move(upgrade), level, price});
}

void RunSampler::EndLocation() {
    if (!open_) {
        return;
    }
    LocationRun& location = campaign_.locations.back();
    if (framed_) {
        // Skips a last frame that was already sampled, which would otherwise appear twice.
        if (location.samples.empty() || last_.time > sampledTime_) {
            TakeSample();
        }
        // Starting with 100, spending 30 and ending with 90 means 90 - 100 + 30 = 20 earned.
        // Without a frame, duration and earnings keep their defaults.
        location.duration = last_.time;
        // Currency only grows by earning and shrinks by buying.
        location.summary.moneyEarned =
            last_.currency - startCurrency_ + location.summary.moneySpent;
    }
    location.summary.upgradeLevels = levels_;
    open_ = false;
}

CampaignRun RunSampler::Finish() {
    EndLocation();
    CampaignRun finished = std::move(campaign_);
    campaign_ = {};
    campaign_.name = finished.name;
    // Cleared only after the last location has copied the levels into its summary.
    levels_.clear();
    return finished;
}

}  // namespace Report
