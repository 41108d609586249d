/*
 * Describes the component to reflection by name alone, without fields.
 */
#include "framework/economy/ExperienceSystem.h"

namespace VORKEngine {

void ExperienceSystem::Describe(Platform::TypeBuilder<ExperienceSystem>& t) {
    t.Name("VORKEngine.ExperienceSystem");
}

}  // namespace VORKEngine
