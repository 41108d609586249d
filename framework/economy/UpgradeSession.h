#pragma once

#include <cstdint>
#include <memory>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/Upgrade.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace VORKEngine {

// The running level of one upgrade, bought with the upgrade's currency. Levels are kept in
// memory only. Every level change hands the current modifier over as the last one and makes a
// new one, so listeners swap the old level's modifier for the new level's.
class UpgradeSession {
public:
    explicit UpgradeSession(VORKEngine::Upgrade& upgrade);
    ~UpgradeSession();
    UpgradeSession(const UpgradeSession&) = delete;
    UpgradeSession& operator=(const UpgradeSession&) = delete;

    Platform::Ref<VORKEngine::Upgrade> Upgrade() const { return upgrade; }
    int32_t Level() const { return level; }
    // The number shown to the player.
    int32_t visualLEvel() const { return level + 1; }
    bool IsMax() const;
    // 0 at the maximum.
    double GetNextLevelPrice() const;
    // An amount exactly equal to the price is enough.
    bool IsCanBeBuyed() const;

    // Pays for the next level and raises it; false, changing nothing, when it cannot be bought.
    bool BuyUp();
    // Neither pays nor checks the currency. A level outside 0..MaxLevel is refused with
    // ArgumentOutOfRangeException and changes nothing.
    void Up();
    void SetLevel(int32_t value);

    std::shared_ptr<const BuffSystem::StatModifier> MakeStatModifier(int32_t index) const;
    float lastValue() const;
    float currentValue() const;
    // Truncated toward zero.
    int32_t lastIntValue() const { return static_cast<int32_t>(lastValue()); }
    int32_t currentIntValue() const { return static_cast<int32_t>(currentValue()); }
    const std::shared_ptr<const BuffSystem::StatModifier>& lastModifier() const {
        return lastStatModifier;
    }
    const std::shared_ptr<const BuffSystem::StatModifier>& currentModifier() const {
        return currentStatModifier;
    }

    // Raised on every level change, also when the level stays the same.
    Platform::Event<UpgradeSession&> OnChanged;
    // Raised after OnChanged, for any session.
    static inline Platform::Event<UpgradeSession&> OnOneChanged;
    // One of the two on every change of the currency amount.
    Platform::Event<UpgradeSession&> OnCanBeBuyed;
    Platform::Event<UpgradeSession&> OnCannotBeBuyed;

private:
    void OnCurrencyChanged(CurrencySession& sender, bool isShowAnim);

    Platform::Ref<VORKEngine::Upgrade> upgrade;
    std::shared_ptr<CurrencySession> currencySession;
    int32_t lastLevel = 0;
    int32_t level = 0;
    std::shared_ptr<const BuffSystem::StatModifier> lastStatModifier;
    std::shared_ptr<const BuffSystem::StatModifier> currentStatModifier;
};

}  // namespace VORKEngine
