#pragma once

#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// What delivers an attack component's blow: a bow launching missiles, a ram striking directly.
// A component itself, so an attack component can reference it in authored data.
class Weapon : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Weapon, ::Platform::SceneComponent)

    virtual void UseToTarget(float strength, Platform::SceneObject& target) = 0;
    virtual void UseToPoint(float strength, Platform::Vec3 point) = 0;
    virtual void Use(float strength) = 0;
};

}  // namespace VORKEngine
