/*
 * Keeps the record of a campaign from two events, a location starting and the currency changing,
 * and from a look at the castle and the victory window after each frame. The siege under way lives
 * in current_; when it is won, left or cut off by the end of the run, Finish copies it to
 * finished_, where TakeFinished collects it. currentOver_ marks a siege that has ended while its
 * record can still be shown. The functions at the end turn these records into lines of text and
 * touch no game state.
 */
#include "app/CampaignLog.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "app/SceneComponents.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "game/castle/Castle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace App {
namespace {

template <class T>
T* First(const Platform::Scene& scene) {
    const std::vector<T*> found = ComponentsInScene<T>(scene);
    return found.empty() ? nullptr : found.front();
}

// The attribute makes the compiler check the arguments against the format string, as it does for
// printf.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    // Writes at most 511 characters and the closing null; longer text is cut there.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return line;
}

std::string LevelsText(const std::vector<UpgradeLevel>& levels) {
    std::string text;
    for (const UpgradeLevel& upgrade : levels) {
        text += (text.empty() ? "" : ", ") + upgrade.name + " " + std::to_string(upgrade.level) +
                "/" + std::to_string(upgrade.max);
    }
    return text.empty() ? "none" : text;
}

}  // namespace

CampaignLog::CampaignLog(const Platform::Scene& scene)
    : manager_(First<LocationManager>(scene)),
      screens_(First<UIManager>(scene)),
      game_(First<GameManager>(scene)) {
    for (Location* location : ComponentsInScene<Location>(scene)) {
        locations_.emplace_back(location);
    }
    if (LocationManager* manager = manager_.Get()) {
        manager->OnLocationStarted.Add<&CampaignLog::OnLocationStarted>(this);
    }
    if (const GameManager* game = game_.Get()) {
        if (game->currencyType) {
            currency_ = game->currencyType->GetSession();
            // The starting balance is the base for the first change, so money held before the log
            // began is not counted as earned.
            money_ = currency_->Quantity();
            currency_->OnChanged.Add<&CampaignLog::OnCurrencyChanged>(this);
        }
        // The order here, count, speed, strength, is the order of the levels in the printed lines.
        // An upgrade that is not set is left out.
        for (const auto* upgrade :
             {&game->countUpgrade, &game->speedUpgrade, &game->strengthUpgrade}) {
            if (*upgrade) {
                upgrades_.push_back((*upgrade)->GetSession());
            }
        }
    }
}

// The events hold this object's address, so both handlers must be removed before it goes. The
// manager may already be destroyed by then, hence the check, while the currency session is shared
// and can outlive the log.
CampaignLog::~CampaignLog() {
    if (LocationManager* manager = manager_.Get()) {
        manager->OnLocationStarted.Remove<&CampaignLog::OnLocationStarted>(this);
    }
    if (currency_) {
        currency_->OnChanged.Remove<&CampaignLog::OnCurrencyChanged>(this);
    }
}

// A siege left before it was won ends as it stands.
void CampaignLog::OnLocationStarted(Location& location) {
    if (current_ && !currentOver_) {
        Finish();
    }
    SiegeRecord siege;
    // A location that is not among those found at construction keeps number 0.
    siege.of = static_cast<int32_t>(locations_.size());
    for (size_t i = 0; i < locations_.size(); ++i) {
        if (locations_[i].Get() == &location) {
            siege.number = static_cast<int32_t>(i + 1);
        }
    }
    siege.name = location.GetSceneObject().Name();
    siege.started = Platform::Time::Now();
    const ::Castle* castle = location.Castle();
    // Without a castle the reference is null, AfterFrame reads no health, and the record keeps its
    // initial 100 percent.
    castle_ = castle != nullptr ? castle->Health() : nullptr;
    // The old record is overwritten here, so the unfinished siege had to be handed to Finish
    // first.
    current_ = std::move(siege);
    currentOver_ = false;
}

void CampaignLog::OnCurrencyChanged(VORKEngine::CurrencySession& session, bool /*isShowAnim*/) {
    // The session gives only the new balance, so the change is the difference from the last one
    // seen: from 50 to 30 is -20, which adds 20 to spent. money_ must be updated at every call, or
    // the next difference would count this one again.
    const double change = session.Quantity() - money_;
    money_ = session.Quantity();
    const bool paidIn = change >= 0.0;
    (paidIn ? earned_ : spent_) += std::abs(change);
    // After a siege has ended, later changes still go to its record in current_ until the next
    // start, but not to the copy in finished_.
    if (current_) {
        (paidIn ? current_->earned : current_->spent) += std::abs(change);
    }
}

void CampaignLog::AfterFrame() {
    // Once the siege is over the window may stay open for many frames; this check keeps the
    // victory from being counted again.
    if (!current_ || currentOver_) {
        return;
    }
    if (const VORKEngine::HealthComponent* castle = castle_.Get()) {
        current_->castlePercent = castle->GetClipedHpPercent() * 100.0F;
        // Only the first frame that finds the castle dead sets the time of its fall. Health is
        // read before the victory check, so a win in the same frame still records both.
        if (!current_->fell && castle->IsDead()) {
            current_->fell = Platform::Time::Now();
        }
    }
    const UIManager* screens = screens_.Get();
    if (screens != nullptr && screens->VICTORY && screens->VICTORY->IsOpened()) {
        ++won_;
        Finish();
    }
}

// Needs a siege in current_. The length is set before the copy so that the copy has it, and a
// finished record not yet taken is replaced.
void CampaignLog::Finish() {
    currentOver_ = true;
    current_->lasted = Platform::Time::Now() - current_->started;
    finished_ = current_;
}

// Ends the siege without adding to the victories; a siege that is already over is not finished
// twice.
void CampaignLog::EndRun() {
    if (current_ && !currentOver_) {
        Finish();
    }
}

std::optional<SiegeRecord> CampaignLog::TakeFinished() {
    std::optional<SiegeRecord> taken;
    // The swap leaves finished_ empty, so a second call returns nothing until another siege ends.
    taken.swap(finished_);
    return taken;
}

double CampaignLog::Money() const {
    return currency_ ? currency_->Quantity() : 0.0;
}

size_t CampaignLog::Army() const {
    const GameManager* game = game_.Get();
    return game != nullptr ? game->AllUnits().size() : 0;
}

std::vector<UpgradeLevel> CampaignLog::Levels() const {
    std::vector<UpgradeLevel> levels;
    for (const auto& session : upgrades_) {
        const VORKEngine::Upgrade* upgrade = session->Upgrade().Get();
        // When the session's upgrade is gone, the entry stays with the name "?" and a maximum of
        // 0, so the number of entries does not change.
        levels.push_back({upgrade != nullptr ? upgrade->Name() : "?", session->Level(),
                          upgrade != nullptr ? upgrade->MaxLevel() : 0});
    }
    return levels;
}

std::string ProgressLine(const RunCounts& counts, const SiegeRecord* siege, double money,
                         size_t army) {
    std::string line = Format("t=%6.2f s  frame %6d  objects %5zu  physics steps %6d", counts.time,
                              counts.frame, counts.objects, counts.physicsSteps);
    if (siege != nullptr) {
        line += Format("  location %d/%d  castle %5.1f%%", siege->number, siege->of,
                       static_cast<double>(siege->castlePercent));
    } else {
        line += "  location -/-  castle     -";
    }
    return line + Format("  money %8.1f  army %3zu", money, army);
}

std::string SiegeLine(const SiegeRecord& siege, const std::vector<UpgradeLevel>& levels) {
    std::string line = Format("Location %d/%d '%s': ", siege.number, siege.of, siege.name.c_str());
    if (siege.fell) {
        // The fall is kept as a point in game time, so the start is taken off: started at 10.50
        // and fell at 53.70 gives 43.20 s.
        line += Format("fell after %.2f s", static_cast<double>(*siege.fell - siege.started));
    } else {
        line += Format("standing at %.1f%% after %.2f s", static_cast<double>(siege.castlePercent),
                       static_cast<double>(siege.lasted));
    }
    // The levels are joined on outside Format, so their length is not held to its buffer.
    return line + Format(", earned %.1f, spent %.1f, levels ", siege.earned, siege.spent) +
           LevelsText(levels);
}

std::string CampaignLine(int32_t won, float time, double earned, double spent,
                         const std::vector<UpgradeLevel>& levels) {
    return Format(
               "Campaign: %d locations won in %.2f s of game time, earned %.1f, spent %.1f, "
               "levels ",
               won, static_cast<double>(time), earned, spent) +
           LevelsText(levels);
}

}  // namespace App
