/*
 * Registers the type name and takes damage calls without acting on either argument.
 */
#include "framework/units/ArmorComponent.h"

namespace VORKEngine {

void ArmorComponent::Describe(Platform::TypeBuilder<ArmorComponent>& t) {
    t.Name("VORKEngine.ArmorComponent");
}

void ArmorComponent::GiveDamage(Platform::SceneObject* /*damagingUnit*/, float /*damage*/) {}

}  // namespace VORKEngine
