/*
 * Registers the marker's type name for reflection, with no fields.
 */
#include "framework/units/AttackTargetComponent.h"

namespace VORKEngine {

void AttackTargetComponent::Describe(Platform::TypeBuilder<AttackTargetComponent>& t) {
    t.Name("VORKEngine.AttackTargetComponent");
}

}  // namespace VORKEngine
