#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// The place of experience tracking in a scene; nothing is tracked yet.
class ExperienceSystem : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ExperienceSystem, ::Platform::SceneComponent)
};

}  // namespace VORKEngine
