#pragma once

#include <cstdint>

#include "platform/content/DataAsset.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// The rule of how much experience a kill gives and a level needs.
class ExperienceMather : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(ExperienceMather, ::Platform::DataAsset)

    virtual double MathForKill(Platform::SceneObject& killedUnit, double currentExp) const = 0;
    virtual double MathNeededExp(int32_t level) const = 0;
};

}  // namespace VORKEngine
