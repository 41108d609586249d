/*
 * Keeps named stats up to date with upgrade levels. Start adds each upgrade's current modifier and
 * subscribes to its session; from then on a session change reaches ApplyStat through
 * SessionOnChanged. Changes are announced through this component's own OnChanged, which is
 * separate from the session's event of the same name. OnDestroy ends the subscriptions.
 */
#include "framework/units/StatsComponent.h"

#include <memory>

#include "framework/containers/KeyValueNamesAttribute.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/economy/UpgradeSystem.h"
#include "platform/core/Log.h"

namespace VORKEngine::BuffSystem {

void StatsComponent::Describe(Platform::TypeBuilder<StatsComponent>& t) {
    t.Name("VORKEngine.BuffSystem.StatsComponent")
        .Field<&StatsComponent::stats>(
            "stats", Platform::Visibility::Public,
            std::make_shared<const KeyValueNamesAttribute>("Stat name", "Data"))
        .Field<&StatsComponent::upgrades>("upgrades");
}

ModifiedFloatStat& StatsComponent::GetStat(const std::string& statName) {
    return stats[statName];
}

const ModifiedFloatStat& StatsComponent::GetStat(const std::string& statName) const {
    return stats[statName];
}

void StatsComponent::ApplyStat(UpgradeSession& session) {
    Platform::Log::Message("ApplyStat");
    const std::string& statName = session.Upgrade()->UpgradedStatName();
    ModifiedFloatStat& stat = stats[statName];
    // The old modifier comes off before the new one goes on, and listeners are called once after
    // both steps, so they never see the stat between levels.
    stat.RemoveModifier(session.lastModifier().get());
    stat.AddModifier(session.currentModifier().get());
    OnChanged.Invoke(statName, stat);
}

void StatsComponent::SessionOnChanged(UpgradeSession& session) {
    ApplyStat(session);
}

void StatsComponent::AddModifer(const std::string& statName, const StatModifier* modifier) {
    ModifiedFloatStat& stat = stats[statName];
    stat.AddModifier(modifier);
    OnChanged.Invoke(statName, stat);
}

void StatsComponent::RemoveModifer(const std::string& statName, const StatModifier* modifier) {
    ModifiedFloatStat& stat = stats[statName];
    stat.RemoveModifier(modifier);
    OnChanged.Invoke(statName, stat);
}

void StatsComponent::Start() {
    for (const Platform::Ref<Upgrade>& upgrade : upgrades) {
        // Empty entries in the authored list are skipped.
        if (!upgrade) {
            continue;
        }
        std::shared_ptr<UpgradeSession> session =
            UpgradeSystem::Instance().GetUpgradeSession(*upgrade.Get());
        // This stat never had the previous level's modifier: it starts from the current level,
        // and from then on each level change swaps the previous modifier for the new one.
        AddModifer(upgrade->UpgradedStatName(), session->currentModifier().get());
        // Subscribed after the current modifier is on the stat, so the first change has a modifier
        // to replace.
        session->OnChanged.Add<&StatsComponent::SessionOnChanged>(this);
        sessions_.push_back(std::move(session));
    }
}

void StatsComponent::OnDestroy() {
    for (const std::shared_ptr<UpgradeSession>& session : sessions_) {
        // The session is shared and may outlive this component, so leaving the subscription in
        // place would let it call a destroyed object.
        session->OnChanged.Remove<&StatsComponent::SessionOnChanged>(this);
    }
    sessions_.clear();
}

}  // namespace VORKEngine::BuffSystem
