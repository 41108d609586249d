#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/economy/CurrencyType.h"
#include "framework/units/modifiers/ModifierType.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/ui/Sprite.h"

namespace Platform {
class ContentFindings;
}

namespace VORKEngine {

class UpgradeSession;

// Level by level, the value of one stat modifier and the price of reaching that level. Levels
// run from 0 to MaxLevel; prices[i] pays for going from level i - 1 to i, so prices[0] is never
// charged. The asset's name is its display name.
class Upgrade : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(Upgrade, ::Platform::DataAsset)

    Platform::Ref<Platform::Sprite> Icon() const { return icon; }
    BuffSystem::ModifierType ModifierType() const { return modifierType; }
    Platform::Ref<CurrencyType> Currency() const { return currency; }
    const std::string& UpgradedStatName() const { return upgradedStatName; }

    int32_t MaxLevel() const { return static_cast<int32_t>(values.size()) - 1; }
    // ArgumentOutOfRangeException outside the lists.
    float GetValue(int32_t index) const;
    double GetPrice(int32_t index) const;
    std::shared_ptr<const BuffSystem::StatModifier> MakeModifier(int32_t index) const;

    // The upgrade system's session for this upgrade.
    std::shared_ptr<UpgradeSession> GetSession();

    void CheckContent(Platform::ContentFindings& findings) const;

    Platform::Ref<Platform::Sprite> icon;
    BuffSystem::ModifierType modifierType = BuffSystem::ModifierType::Addition;
    Platform::Ref<CurrencyType> currency;
    std::vector<float> values;
    std::vector<float> prices;
    std::string upgradedStatName;
};

}  // namespace VORKEngine
