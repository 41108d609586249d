#pragma once

#include "framework/units/modifiers/ModifierType.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// One change to a stat, made by an upgrade level. It does not change once made: a stat takes
// off exactly the modifier it was given.
class StatModifier {
    VORK_REFLECT_STRUCT(StatModifier)

    StatModifier() = default;
    StatModifier(ModifierType type, float value) : type(type), value(value) {}

    ModifierType Type() const { return type; }
    float Value() const { return value; }

private:
    ModifierType type = ModifierType::Addition;
    float value = 0.0F;
};

}  // namespace VORKEngine::BuffSystem
