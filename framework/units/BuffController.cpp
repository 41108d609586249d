/*
 * Registers the component's type name for reflection, without its methods.
 */
#include "framework/units/BuffController.h"

namespace VORKEngine::BuffSystem {

void BuffController::Describe(Platform::TypeBuilder<BuffController>& t) {
    t.Name("VORKEngine.BuffSystem.BuffController");
}

}  // namespace VORKEngine::BuffSystem
