#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Turns its object (a label or bar in the world) to face away from the main camera after each
// frame's updates. A fixed axis keeps that component of the object's own rotation quaternion
// and takes the rest from the facing rotation; w always comes from the facing rotation, and the
// mix is normalised when it is set. Without a main camera, or at the camera's very place, the
// object keeps its rotation.
class LockAtCamera : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(LockAtCamera, ::Platform::SceneComponent)

    bool xFixed = false;
    bool yFixed = false;
    bool zFixed = false;

protected:
    void LateUpdate() override;
};

}  // namespace VORKEngine
