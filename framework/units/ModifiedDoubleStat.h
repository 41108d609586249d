/*
 * Gives the shared modifier arithmetic a 64-bit face: AddBuff and RemoveBuff end in the base
 * class's Put, which updates a sum, recomputes the result and raises OnChanged; a null modifier
 * skips all of that.
 */
#pragma once

#include "framework/units/ModifiedStatCore.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// The 64-bit twin of ModifiedFloatStat; a modifier's value is widened.
class ModifiedDoubleStat : public ModifiedStatCore<double, ModifiedDoubleStat> {
    VORK_REFLECT_STRUCT(ModifiedDoubleStat)

    ModifiedDoubleStat() = default;
    explicit ModifiedDoubleStat(double baseValue) : ModifiedStatCore(baseValue) {}

    double Value() const { return value; }
    void Value(double newValue) { SetValue(newValue); }

    ModifiedDoubleStat& AddBuff(const StatModifier* modifier) { return Put(modifier); }
    ModifiedDoubleStat& AddBuff(double modifierValue, ModifierType type) {
        return Put(modifierValue, type);
    }
    ModifiedDoubleStat& RemoveBuff(const StatModifier* modifier) { return TakeOff(modifier); }
    // Removal adds the opposite amount: with base 10, additions 2 and percentages 0.5, taking off
    // Addition 2 turns 18 into 15.
    ModifiedDoubleStat& RemoveBuff(double modifierValue, ModifierType type) {
        return Put(-modifierValue, type);
    }
};

}  // namespace VORKEngine::BuffSystem
