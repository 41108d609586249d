#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Marks an object that units may pick as their attack target.
class AttackTargetComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AttackTargetComponent, ::Platform::SceneComponent)
};

}  // namespace VORKEngine
