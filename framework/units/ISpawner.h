#pragma once

#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// A component that picks random points of the world, e.g. a ground region to spawn on or to
// aim at. A component itself, so authored data can reference it.
class ISpawner : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ISpawner, ::Platform::SceneComponent)

    virtual Platform::Vec3 GetRandomPoint() = 0;
};

}  // namespace VORKEngine
