#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class PhysicsWorld;

// Ray casts against the world's Bullet side; direction is of unit length. Unbounded rays are cut
// where they leave the world's bounds, which keeps Bullet's single-precision sums accurate.
bool CastClosest(PhysicsWorld& world, Vec3 origin, Vec3 direction, float maxDistance,
                 int32_t layerMask, RaycastHit& hit);
void CastAll(PhysicsWorld& world, Vec3 origin, Vec3 direction, float maxDistance, int32_t layerMask,
             std::vector<RaycastHit>& out);

}  // namespace Platform
