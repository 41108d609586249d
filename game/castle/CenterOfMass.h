#pragma once

#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace DestroySystem {

// How far the body's centre of mass lies from the object's position, in world space; without
// a body the object's position is its middle.
inline Platform::Vec3 CenterOfMassOffset(const Platform::Transform& transform,
                                         const Platform::Rigidbody* body) {
    return body != nullptr ? body->WorldCenterOfMass() - transform.Position()
                           : Platform::Vec3::Zero();
}

}  // namespace DestroySystem
