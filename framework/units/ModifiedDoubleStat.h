#pragma once

#include <string>

#include "framework/units/ModifierType.h"
#include "framework/units/StatModifier.h"
#include "platform/core/Event.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// The 64-bit twin of ModifiedFloatStat; a modifier's value is widened:
// result = (base + additions) * (1 + percentages). Percentages add up, they do not compound.
class ModifiedDoubleStat {
    VORK_REFLECT_STRUCT(ModifiedDoubleStat)

    ModifiedDoubleStat() = default;
    explicit ModifiedDoubleStat(double value) : value(value), resultValue_(value) {}
    // Listeners belong to the original stat: a copy starts without them.
    ModifiedDoubleStat(const ModifiedDoubleStat& other);
    ModifiedDoubleStat& operator=(const ModifiedDoubleStat& other);
    ModifiedDoubleStat(ModifiedDoubleStat&&) noexcept = default;
    ModifiedDoubleStat& operator=(ModifiedDoubleStat&&) noexcept = default;

    double Value() const { return value; }
    void Value(double newValue) { SetValue(newValue); }
    // The plain setters of the sums and the result do not recompute anything.
    double addedValue() const { return addedValue_; }
    void addedValue(double newValue) { addedValue_ = newValue; }
    double percentValue() const { return percentValue_; }
    void percentValue(double newValue) { percentValue_ = newValue; }
    double resultValue() const { return resultValue_; }
    void resultValue(double newValue) { resultValue_ = newValue; }

    // None of SetValue, Apply and Renew raises OnChanged.
    ModifiedDoubleStat& SetValue(double newValue);
    // A missing modifier changes nothing and raises nothing.
    ModifiedDoubleStat& AddBuff(const StatModifier* modifier);
    ModifiedDoubleStat& AddBuff(double modifierValue, ModifierType type);
    ModifiedDoubleStat& RemoveBuff(const StatModifier* modifier);
    ModifiedDoubleStat& RemoveBuff(double modifierValue, ModifierType type);
    ModifiedDoubleStat& Apply();
    // Drops every modifier.
    ModifiedDoubleStat& Renew();

    void OnAfterDeserialize() { Apply(); }

    // "(10 + 2) + 50.00 % = 18", numbers in the invariant format.
    std::string ToString() const;

    Platform::Event<ModifiedDoubleStat&> OnChanged;

private:
    ModifiedDoubleStat& Change(double modifierValue, ModifierType type);

    double value = 0.0;
    double addedValue_ = 0.0;
    double percentValue_ = 0.0;
    double resultValue_ = 0.0;
};

}  // namespace VORKEngine::BuffSystem
