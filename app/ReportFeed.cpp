/*
 * Turns the state of the game into the sampler's events for one run. After each frame the log's
 * current siege is compared with the one already open; a different one opens a new location, and
 * then the frame's figures are passed on. Purchases come by a second path, the upgrade sessions'
 * change event, and are recognised by comparing levels. Write closes the sampler, judges the
 * pacing and hands the result to the page writer.
 */
#include "app/ReportFeed.h"

#include <utility>

#include "app/report/Pacing.h"
#include "app/report/ReportPage.h"
#include "framework/economy/Upgrade.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/Castle.h"
#include "game/locations/LocationManager.h"
#include "platform/scene/Time.h"

namespace App {

namespace {

// Hit points the current castle has lost; damage past its death is not counted.
double CastleDamage() {
    const Location* location = LocationManager::Instance().Current();
    const Castle* castle = location != nullptr ? location->Castle() : nullptr;
    const VORKEngine::HealthComponent* health = castle != nullptr ? castle->Health() : nullptr;
    if (health == nullptr) {
        return 0.0;
    }
    // With hpMax 200 and 0.25 of it left, 150 points are lost.
    return static_cast<double>(health->hpMax) * (1.0 - health->GetClipedHpPercent());
}

}  // namespace

ReportFeed::ReportFeed(std::string runName) : sampler_(std::move(runName)) {
    VORKEngine::UpgradeSession::OnOneChanged.Add<&ReportFeed::OnUpgradeChanged>(this);
}

ReportFeed::~ReportFeed() {
    // The event was given this object's address, so it must be taken out before the object goes.
    VORKEngine::UpgradeSession::OnOneChanged.Remove<&ReportFeed::OnUpgradeChanged>(this);
}

void ReportFeed::AfterFrame(const CampaignLog& log) {
    const SiegeRecord* siege = log.Current();
    if (siege == nullptr) {
        return;
    }
    // The start time is compared too, so the same place besieged again opens a location of its
    // own.
    if (siege->number != openNumber_ || siege->started != openStarted_) {
        openNumber_ = siege->number;
        openStarted_ = siege->started;
        sampler_.BeginLocation(siege->name, siege->started, log.Money());
    }
    sampler_.Frame(Platform::Time::Now(), siege->castlePercent, log.Money(),
                   static_cast<int32_t>(log.Army()), CastleDamage());
}

void ReportFeed::OnUpgradeChanged(VORKEngine::UpgradeSession& session) {
    // A session not seen before is entered at level 0, so a first event at level 1 counts as a
    // purchase.
    int32_t& known = levels_[&session];
    const int32_t level = session.Level();
    const VORKEngine::Upgrade* upgrade = session.Upgrade().Get();
    if (level > known && upgrade != nullptr) {
        sampler_.Bought(Platform::Time::Now(), upgrade->Name(), level, upgrade->GetPrice(level));
    }
    // Stored when the level falls as well, so climbing back is reported again.
    known = level;
}

bool ReportFeed::Write(const std::string& path, std::string& error) {
    Report::CampaignRun run = sampler_.Finish();
    Report::JudgePacing(run, Report::PacingBounds{});
    return Report::WriteReport(path, run, error);
}

}  // namespace App
