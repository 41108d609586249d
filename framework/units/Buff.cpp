/*
 * Describes the buff as serializable data, naming its permanence flag, its timer and its modifiers
 * for reflection.
 */
#include "framework/units/Buff.h"

namespace VORKEngine::BuffSystem {

void Buff::Describe(Platform::TypeBuilder<Buff>& t) {
    t.Name("VORKEngine.BuffSystem.Buff")
        .Serializable()
        .Field<&Buff::isPermanent>("isPermanent")
        .Field<&Buff::cooldown>("cooldown")
        .Field<&Buff::modifiers>("modifiers");
}

}  // namespace VORKEngine::BuffSystem
