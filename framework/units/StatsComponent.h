#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/SortedEvent.h"
#include "framework/units/ModifiedFloatStat.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {
class Upgrade;
class UpgradeSession;
}  // namespace VORKEngine

namespace VORKEngine::BuffSystem {

// A unit's named stats. From its start each stat carries the current level's modifier of every
// upgrade that names it, and follows the upgrade's level changes. Listeners of a stat name hear
// every change made through this component.
class StatsComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(StatsComponent, ::Platform::SceneComponent)

    using StatTable = SerializableDictionary<std::string, ModifiedFloatStat>;

    // The named stat; KeyNotFoundException when the unit has none of that name.
    ModifiedFloatStat& GetStat(const std::string& statName);
    const ModifiedFloatStat& GetStat(const std::string& statName) const;
    bool HasStat(const std::string& statName) const { return stats.ContainsKey(statName); }

    // Swaps the session's previous level modifier for its current one on the upgraded stat.
    void ApplyStat(UpgradeSession& session);
    void SessionOnChanged(UpgradeSession& session);
    void AddModifer(const std::string& statName, const StatModifier* modifier);
    void RemoveModifer(const std::string& statName, const StatModifier* modifier);

    StatTable stats;
    std::vector<Platform::Ref<Upgrade>> upgrades;
    // Keyed by stat name; called with the name and the stat.
    SortedEvent<std::string, ModifiedFloatStat&> OnChanged;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The sessions this component listens to, so that it can stop listening when destroyed.
    std::vector<std::shared_ptr<UpgradeSession>> sessions_;
};

}  // namespace VORKEngine::BuffSystem
