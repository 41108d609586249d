#pragma once

#include <cstdint>

#include "framework/economy/ExperienceMather.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// 100 for any kill; level n needs baseExp * (2n - 1).
class DefaultExperienceMather : public ExperienceMather {
public:
    VORK_REFLECT_OBJECT(DefaultExperienceMather, ::VORKEngine::ExperienceMather)

    double MathForKill(Platform::SceneObject& killedUnit, double currentExp) const override;
    double MathNeededExp(int32_t level) const override;

    double baseExp = 0.0;
};

}  // namespace VORKEngine
