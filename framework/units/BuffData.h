#pragma once

#include <string>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/Timer.h"
#include "framework/units/modifiers/StatModifier.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::BuffSystem {

// The authored shape of a buff: a timed or permanent set of stat modifiers.
class BuffData {
    VORK_REFLECT_STRUCT(BuffData)

    bool isPermanent = false;
    Utils::Timer cooldown;
    SerializableDictionary<std::string, StatModifier> modifiers;
};

}  // namespace VORKEngine::BuffSystem
