/*
 * Builds an in-memory upgrade for tests, with an additive modifier and the stat "Strength" unless
 * told otherwise.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/Upgrade.h"
#include "framework/units/modifiers/ModifierType.h"
#include "platform/content/DataAsset.h"

namespace UpgradeTests {

// An in-memory upgrade paid in gold.
inline VORKEngine::Upgrade& MakeUpgrade(
    VORKEngine::CurrencyType& gold, std::vector<float> values, std::vector<float> prices,
    VORKEngine::BuffSystem::ModifierType type = VORKEngine::BuffSystem::ModifierType::Addition,
    const std::string& statName = "Strength") {
    auto& upgrade = Platform::DataAsset::CreateInstance<VORKEngine::Upgrade>();
    upgrade.currency = &gold;
    // Values and prices share the level as index: with values {1, 2} and prices {0, 100}, going
    // from level 0 to 1 costs 100.
    upgrade.values = std::move(values);
    upgrade.prices = std::move(prices);
    upgrade.modifierType = type;
    upgrade.upgradedStatName = statName;
    return upgrade;
}

}  // namespace UpgradeTests
