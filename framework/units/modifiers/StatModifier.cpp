/*
 * Describes a modifier's two private fields for serialization, so authored data can fill them.
 * With no setters, code chooses their values at construction.
 */
#include "framework/units/modifiers/StatModifier.h"

#include "platform/reflection/Attributes.h"

namespace VORKEngine::BuffSystem {

void StatModifier::Describe(Platform::TypeBuilder<StatModifier>& t) {
    t.Name("VORKEngine.BuffSystem.StatModifier")
        .Serializable()
        .Field<&StatModifier::type>("type", Platform::Visibility::Private,
                                    Platform::SerializeField())
        .Field<&StatModifier::value>("value", Platform::Visibility::Private,
                                     Platform::SerializeField());
}

}  // namespace VORKEngine::BuffSystem
