/*
 * Reads an upgrade's level tables. GetValue and GetPrice go through At, which checks the index,
 * and MakeModifier pairs GetValue with the modifier type. CheckContent reports tables too short
 * for their levels, and GetSession leads to the shared session that holds the level reached.
 */
#include "framework/economy/Upgrade.h"

#include "framework/economy/UpgradeSystem.h"
#include "platform/content/ContentCheckAttribute.h"
#include "platform/core/Errors.h"

namespace VORKEngine {
namespace {

template <class T>
const T& At(const std::vector<T>& list, int32_t index, const char* listName) {
    // The size is cast to keep the comparison signed. An empty list refuses every index and
    // reports the range as 0..-1.
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        throw Platform::ArgumentOutOfRangeException(
            std::string(listName) + " index " + std::to_string(index) + " is outside 0.." +
            std::to_string(static_cast<int32_t>(list.size()) - 1));
    }
    return list[static_cast<size_t>(index)];
}

}  // namespace

void Upgrade::Describe(Platform::TypeBuilder<Upgrade>& t) {
    t.Name("VORKEngine.Upgrade")
        .Attribute(Platform::ContentCheck<&Upgrade::CheckContent>())
        .Field<&Upgrade::icon>("icon")
        .Field<&Upgrade::modifierType>("modifierType")
        .Field<&Upgrade::currency>("currency")
        .Field<&Upgrade::values>("values")
        .Field<&Upgrade::prices>("prices")
        .Field<&Upgrade::upgradedStatName>("upgradedStatName");
}

void Upgrade::CheckContent(Platform::ContentFindings& findings) const {
    if (values.empty()) {
        findings.Error("/fields/values",
                       "expected a value for each level, from level 0, but the upgrade has none");
        // Without values MaxLevel() is -1, so there are no levels to compare the prices with.
        return;
    }
    // Buying level i charges prices[i]; one level alone is never bought.
    if (values.size() > 1 && prices.size() < values.size()) {
        // Three values with two prices report levels up to 2, 3 in all, got 2. The uncharged
        // prices[0] counts too, since prices are indexed by level.
        findings.Error("/fields/prices", "expected a price for each level up to " +
                                             std::to_string(MaxLevel()) + ", " +
                                             std::to_string(values.size()) + " in all, got " +
                                             std::to_string(prices.size()));
    }
}

float Upgrade::GetValue(int32_t index) const {
    return At(values, index, "values");
}

double Upgrade::GetPrice(int32_t index) const {
    return static_cast<double>(At(prices, index, "prices"));
}

// Builds a new modifier on each call; an index outside values throws from GetValue before anything
// is made.
std::shared_ptr<const BuffSystem::StatModifier> Upgrade::MakeModifier(int32_t index) const {
    return std::make_shared<const BuffSystem::StatModifier>(modifierType, GetValue(index));
}

std::shared_ptr<UpgradeSession> Upgrade::GetSession() {
    return UpgradeSystem::Instance().GetUpgradeSession(*this);
}

}  // namespace VORKEngine
