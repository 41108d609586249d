#pragma once

#include <string>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/Timer.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// A timed or permanent set of stat modifiers; applying it is not decided yet.
class Buff {
    VORK_REFLECT_STRUCT(Buff)

    bool isPermanent = false;
    Utils::Timer cooldown;
    SerializableDictionary<std::string, StatModifier> modifiers;
};

}  // namespace VORKEngine::BuffSystem
