/*
 * Gives a flat reward for a kill, whatever its arguments, and a level requirement that grows
 * linearly.
 */
#include "framework/economy/DefaultExperienceMather.h"

namespace VORKEngine {

void DefaultExperienceMather::Describe(Platform::TypeBuilder<DefaultExperienceMather>& t) {
    t.Name("VORKEngine.DefaultExperienceMather")
        .Field<&DefaultExperienceMather::baseExp>("baseExp");
}

double DefaultExperienceMather::MathForKill(Platform::SceneObject& /*killedUnit*/,
                                            double /*currentExp*/) const {
    return 100.0;
}

double DefaultExperienceMather::MathNeededExp(int32_t level) const {
    const auto levelValue = static_cast<double>(level);
    // With baseExp 50, level 3 needs 50 * 2 + 50 * 3 = 250.
    return baseExp * (levelValue - 1.0) + baseExp * levelValue;
}

}  // namespace VORKEngine
