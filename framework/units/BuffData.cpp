/*
 * Registers BuffData as serializable with its fields under literal names, so renaming a C++ member
 * leaves the registered name unchanged.
 */
#include "framework/units/BuffData.h"

namespace VORKEngine::BuffSystem {

void BuffData::Describe(Platform::TypeBuilder<BuffData>& t) {
    t.Name("VORKEngine.BuffSystem.BuffData")
        .Serializable()
        .Field<&BuffData::isPermanent>("isPermanent")
        .Field<&BuffData::cooldown>("cooldown")
        .Field<&BuffData::modifiers>("modifiers");
}

}  // namespace VORKEngine::BuffSystem
