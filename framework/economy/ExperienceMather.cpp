/*
 * Registers the abstract rule's type name; derived classes supply the formulas.
 */
#include "framework/economy/ExperienceMather.h"

namespace VORKEngine {

void ExperienceMather::Describe(Platform::TypeBuilder<ExperienceMather>& t) {
    t.Name("VORKEngine.ExperienceMather");
}

}  // namespace VORKEngine
