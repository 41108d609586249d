#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/report/CampaignRun.h"

namespace Report {

// Turns a run's frames into the campaign's samples: one per simulated second of each location,
// the first at its first frame, the next at the first frame at or past each whole second after
// it, and the location's last frame too. Damage per second is taken from the cumulative damage
// between samples. A frame allocates nothing while the location's reserved samples last; past
// them the storage doubles.
class RunSampler {
public:
    // Samples for this many seconds of each location are reserved as it begins.
    explicit RunSampler(std::string campaignName, int32_t reservedSeconds = 600);

    // Ends the location that is open, if any, and opens the next, which starts at this game time
    // (seconds) holding this currency.
    void BeginLocation(std::string name, double gameTime, double currency);
    // Once a frame of the open location, after it ran. The castle falls at the first frame its
    // health is 0. cumulativeDamage counts from anywhere before the location (the run's start or
    // the location's): only its growth is used.
    void Frame(double gameTime, float castleHealthPercent, double currency, int32_t armySize,
               double cumulativeDamage);
    // A purchase in the open location, of an upgrade that reached this level.
    void Bought(double gameTime, std::string upgrade, int32_t level, double price);
    // Closes the open location, if any: its last frame becomes a sample and its summary is
    // filled in.
    void EndLocation();
    // Ends the open location and hands over the campaign; the sampler starts over, with no
    // locations and no upgrades bought.
    CampaignRun Finish();

private:
    LocationRun& Open();
    // Of the last frame.
    void TakeSample();

    CampaignRun campaign_;
    int32_t reservedSeconds_;
    bool open_ = false;
    bool framed_ = false;
    double startCurrency_ = 0.0;
    double nextSampleAt_ = 0.0;
    // The last frame, its damage per second not yet known, and its cumulative damage.
    Sample last_;
    double lastDamage_ = 0.0;
    // Of the frame of the latest sample.
    double sampledTime_ = 0.0;
    double sampledDamage_ = 0.0;
    // Across locations: upgrades carry on.
    std::vector<UpgradeLevel> levels_;
};

}  // namespace Report
