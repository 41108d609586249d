/*
 * Holds the level reached in one upgrade and sells the next. BuyUp charges the currency session
 * and then goes through SetLevel, as does the free Up; SetLevel puts in the new level and
 * modifier, keeps the previous ones and tells the listeners. Each change of the currency's amount
 * makes the session report whether the next level can be bought.
 */
#include "framework/economy/UpgradeSession.h"

#include <string>

#include "framework/economy/CurrencySystem.h"
#include "platform/core/Errors.h"
#include "platform/journal/RunJournal.h"

namespace VORKEngine {

UpgradeSession::UpgradeSession(VORKEngine::Upgrade& upgrade) : upgrade(upgrade) {
    if (!upgrade.currency) {
        throw Platform::ArgumentNullException("currency");
    }
    // Everything that can fail comes before the subscription: a constructor that throws has no
    // destructor to take the listener off again.
    currentStatModifier = MakeStatModifier(0);
    // Until the first level change both modifiers are the same object.
    lastStatModifier = currentStatModifier;
    currencySession = CurrencySystem::Instance().GetCurrencySession(*upgrade.currency);
    currencySession->OnChanged.Add<&UpgradeSession::OnCurrencyChanged>(this);
}

UpgradeSession::~UpgradeSession() {
    currencySession->OnChanged.Remove<&UpgradeSession::OnCurrencyChanged>(this);
}

bool UpgradeSession::IsMax() const {
    return level >= upgrade->MaxLevel();
}

double UpgradeSession::GetNextLevelPrice() const {
    // At level 2 the price is prices[3]; at the top level there is no next entry to rely on, so 0
    // stands in.
    return IsMax() ? 0.0 : upgrade->GetPrice(level + 1);
}

bool UpgradeSession::IsCanBeBuyed() const {
    return !IsMax() && currencySession->Quantity() >= GetNextLevelPrice();
}

bool UpgradeSession::BuyUp() {
    if (!IsCanBeBuyed()) {
        return false;
    }
    // Read before SetLevel, after which the same call would give the price of the level beyond.
    const double price = GetNextLevelPrice();
    Platform::RunJournal::Note("purchase", upgrade->Name(), price);
    // Currency listeners hear the payment while this session still has its old level.
    currencySession->RemoveValue(price, false);
    SetLevel(level + 1);
    return true;
}

void UpgradeSession::Up() {
    // At the top level this throws from SetLevel.
    SetLevel(level + 1);
}

void UpgradeSession::SetLevel(int32_t value) {
    const int32_t maxLevel = upgrade->MaxLevel();
    if (value < 0 || value > maxLevel) {
        throw Platform::ArgumentOutOfRangeException("level " + std::to_string(value) +
                                                    " is outside 0.." + std::to_string(maxLevel));
    }
    // Made before any field changes: if this throws, the level and both modifiers stay as they
    // were.
    std::shared_ptr<const BuffSystem::StatModifier> made = MakeStatModifier(value);
    lastLevel = level;
    lastStatModifier = std::move(currentStatModifier);
    level = value;
    currentStatModifier = std::move(made);
    Platform::RunJournal::Note("level", upgrade->Name(), value);
    OnChanged.Invoke(*this);
    OnOneChanged.Invoke(*this);
}

std::shared_ptr<const BuffSystem::StatModifier> UpgradeSession::MakeStatModifier(
    int32_t index) const {
    return upgrade->MakeModifier(index);
}

float UpgradeSession::lastValue() const {
    return upgrade->GetValue(lastLevel);
}

float UpgradeSession::currentValue() const {
    return upgrade->GetValue(level);
}

void UpgradeSession::OnCurrencyChanged(CurrencySession& /*sender*/, bool /*isShowAnim*/) {
    // Raised on every change of the amount, not only when it crosses the price: at a price of 30,
    // going from 40 to 35 raises OnCanBeBuyed again.
    if (IsCanBeBuyed()) {
        OnCanBeBuyed.Invoke(*this);
    } else {
        OnCannotBeBuyed.Invoke(*this);
    }
}

}  // namespace VORKEngine
