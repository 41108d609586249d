#include "framework/economy/Upgrade.h"

#include "framework/economy/UpgradeSystem.h"
#include "platform/core/Errors.h"

namespace VORKEngine {
namespace {

template <class T>
const T& At(const std::vector<T>& list, int32_t index, const char* listName) {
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
        .Field<&Upgrade::icon>("icon")
        .Field<&Upgrade::modifierType>("modifierType")
        .Field<&Upgrade::currency>("currency")
        .Field<&Upgrade::values>("values")
        .Field<&Upgrade::prices>("prices")
        .Field<&Upgrade::upgradedStatName>("upgradedStatName");
}

float Upgrade::GetValue(int32_t index) const {
    return At(values, index, "values");
}

double Upgrade::GetPrice(int32_t index) const {
    return static_cast<double>(At(prices, index, "prices"));
}

std::shared_ptr<const BuffSystem::StatModifier> Upgrade::MakeModifier(int32_t index) const {
    return std::make_shared<const BuffSystem::StatModifier>(modifierType, GetValue(index));
}

std::shared_ptr<UpgradeSession> Upgrade::GetSession() {
    return UpgradeSystem::Instance().GetUpgradeSession(*this);
}

}  // namespace VORKEngine
