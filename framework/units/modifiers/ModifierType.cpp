/*
 * Gives reflection a name for each modifier kind. They are not flags, so a modifier has exactly
 * one kind.
 */
#include "framework/units/modifiers/ModifierType.h"

namespace VORKEngine::BuffSystem {

void DescribeEnum(Platform::EnumBuilder<ModifierType>& t) {
    t.Name("VORKEngine.BuffSystem.ModifierType")
        .Value("Addition", ModifierType::Addition)
        .Value("Percent", ModifierType::Percent)
        .Value("DecreasingPercent", ModifierType::DecreasingPercent);
}

}  // namespace VORKEngine::BuffSystem
