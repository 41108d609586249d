/*
 * Names the shared modifier operations for float stats, each returning the stat so calls can be
 * chained. Setting the base value recomputes the result silently, while adding or removing a
 * modifier also raises OnChanged.
 */
#pragma once

#include "framework/units/ModifiedStatCore.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// A float base value with the modifiers put on it; see ModifiedStatCore for the rule.
class ModifiedFloatStat : public ModifiedStatCore<float, ModifiedFloatStat> {
    VORK_REFLECT_STRUCT(ModifiedFloatStat)

    ModifiedFloatStat() = default;
    explicit ModifiedFloatStat(float baseValue) : ModifiedStatCore(baseValue) {}

    float baseValue() const { return value; }
    void baseValue(float newValue) { SetValue(newValue); }

    ModifiedFloatStat& AddModifier(const StatModifier* modifier) { return Put(modifier); }
    ModifiedFloatStat& AddModifier(float modifierValue, ModifierType type) {
        return Put(modifierValue, type);
    }
    ModifiedFloatStat& RemoveModifier(const StatModifier* modifier) { return TakeOff(modifier); }
    // Modifiers are not recorded singly, so pass the amount and type that were added; rounding may
    // leave a tiny remainder in the sum.
    ModifiedFloatStat& RemoveModifier(float modifierValue, ModifierType type) {
        return Put(-modifierValue, type);
    }
};

}  // namespace VORKEngine::BuffSystem
