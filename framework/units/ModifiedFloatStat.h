#pragma once

#include <string>

#include "framework/units/ModifierType.h"
#include "framework/units/StatModifier.h"
#include "platform/core/Event.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// A base value with the sums of the modifiers put on it:
// result = (base + additions) * (1 + percentages). Percentages add up, they do not compound.
class ModifiedFloatStat {
    VORK_REFLECT_STRUCT(ModifiedFloatStat)

    ModifiedFloatStat() = default;
    explicit ModifiedFloatStat(float value) : value(value), resultValue_(value) {}
    // Listeners belong to the original stat: a copy starts without them.
    ModifiedFloatStat(const ModifiedFloatStat& other);
    ModifiedFloatStat& operator=(const ModifiedFloatStat& other);
    ModifiedFloatStat(ModifiedFloatStat&&) noexcept = default;
    ModifiedFloatStat& operator=(ModifiedFloatStat&&) noexcept = default;

    float baseValue() const { return value; }
    void baseValue(float newValue) { SetValue(newValue); }
    // The plain setters of the sums and the result do not recompute anything.
    float addedValue() const { return addedValue_; }
    void addedValue(float newValue) { addedValue_ = newValue; }
    float percentValue() const { return percentValue_; }
    void percentValue(float newValue) { percentValue_ = newValue; }
    float resultValue() const { return resultValue_; }
    void resultValue(float newValue) { resultValue_ = newValue; }

    // None of SetValue, Apply and Renew raises OnChanged.
    ModifiedFloatStat& SetValue(float newValue);
    // A missing modifier changes nothing and raises nothing.
    ModifiedFloatStat& AddModifier(const StatModifier* modifier);
    ModifiedFloatStat& AddModifier(float modifierValue, ModifierType type);
    ModifiedFloatStat& RemoveModifier(const StatModifier* modifier);
    ModifiedFloatStat& RemoveModifier(float modifierValue, ModifierType type);
    ModifiedFloatStat& Apply();
    // Drops every modifier.
    ModifiedFloatStat& Renew();

    void OnAfterDeserialize() { Apply(); }

    // "(10 + 2) + 50.00 % = 18", numbers in the invariant format.
    std::string ToString() const;

    Platform::Event<ModifiedFloatStat&> OnChanged;

private:
    ModifiedFloatStat& Change(float modifierValue, ModifierType type);

    float value = 0.0F;
    float addedValue_ = 0.0F;
    float percentValue_ = 0.0F;
    float resultValue_ = 0.0F;
};

}  // namespace VORKEngine::BuffSystem
