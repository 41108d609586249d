#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/UpgradeSession.h"
#include "game/flow/GameManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"

namespace App {

// One location's siege, from its start until it was won or left.
struct SiegeRecord {
    // Its place in scene order, from 1, of `of` locations.
    int32_t number = 0;
    int32_t of = 0;
    std::string name;
    // Game time of its start, and of its castle's fall.
    float started = 0.0F;
    std::optional<float> fell;
    // Game time it was played, once it ended.
    float lasted = 0.0F;
    // The castle's health left, clipped to 0..100.
    float castlePercent = 100.0F;
    // Currency paid in (income, gifts) and paid out (purchases) meanwhile.
    double earned = 0.0;
    double spent = 0.0;
};

struct UpgradeLevel {
    std::string name;
    int32_t level = 0;
    int32_t max = 0;
};

// Follows the campaign as it is played: each location started, its castle's fall, the victory
// that ends it, the currency earned and spent. A scene without a location manager has no
// sieges; without a game manager, no currency, army or upgrades.
class CampaignLog {
public:
    explicit CampaignLog(const Platform::Scene& scene);
    ~CampaignLog();
    CampaignLog(const CampaignLog&) = delete;
    CampaignLog& operator=(const CampaignLog&) = delete;

    // After each frame: the castle's fall, and the victory window opening, which wins the
    // siege.
    void AfterFrame();
    // The siege that ended since the last call (won, or left for another location), once.
    std::optional<SiegeRecord> TakeFinished();
    // The run is over: the siege under way, if any, ends as it stands.
    void EndRun();

    // None before the first location starts.
    const SiegeRecord* Current() const { return current_ ? &*current_ : nullptr; }
    int32_t Won() const { return won_; }
    double Earned() const { return earned_; }
    double Spent() const { return spent_; }
    double Money() const;
    size_t Army() const;
    std::vector<UpgradeLevel> Levels() const;

private:
    void OnLocationStarted(Location& location);
    void OnCurrencyChanged(VORKEngine::CurrencySession& session, bool isShowAnim);
    void Finish();

    std::vector<Platform::Ref<Location>> locations_;
    Platform::Ref<LocationManager> manager_;
    Platform::Ref<UIManager> screens_;
    Platform::Ref<GameManager> game_;
    std::shared_ptr<VORKEngine::CurrencySession> currency_;
    std::vector<std::shared_ptr<VORKEngine::UpgradeSession>> upgrades_;
    Platform::Ref<VORKEngine::HealthComponent> castle_;
    double money_ = 0.0;
    std::optional<SiegeRecord> current_;
    bool currentOver_ = false;
    std::optional<SiegeRecord> finished_;
    int32_t won_ = 0;
    double earned_ = 0.0;
    double spent_ = 0.0;
};

// What one simulated second of a headless run prints.
struct RunCounts {
    float time = 0.0F;
    int32_t frame = 0;
    size_t objects = 0;
    int physicsSteps = 0;
};

// "t=  1.00 s  frame     60  objects   812  physics steps     50  location 1/2  castle  97.5%
// money     12.0  army   3" (one line); "location -/-  castle     -" before any location starts.
std::string ProgressLine(const RunCounts& counts, const SiegeRecord* siege, double money,
                         size_t army);
// "Location 1/2 'Location 1': fell after 43.20 s, earned 240.0, spent 220.0, levels Army 1/13,
// Speed 0/10, Strength 0/10"; a siege left standing says "standing at 35.0% after 20.00 s".
std::string SiegeLine(const SiegeRecord& siege, const std::vector<UpgradeLevel>& levels);
// "Campaign: 2 locations won in 95.40 s of game time, earned 480.0, spent 470.0, levels ...".
std::string CampaignLine(int32_t won, float time, double earned, double spent,
                         const std::vector<UpgradeLevel>& levels);

}  // namespace App
