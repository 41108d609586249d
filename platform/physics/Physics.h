#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

// Queries and settings of the 3D physics world. Layers are the objects' layers, 0 to 31; a
// layer mask has bit n set for layer n. The settings belong to the run: they outlive the world
// (built when the first collider or body needs it, dropped when the last one leaves) and go
// back to their defaults at the platform's reset.
class Physics {
public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest collider the ray crosses within maxDistance on the mask's layers. Rays that
    // start inside a collider do not hit it; a zero or non-finite direction hits nothing.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = kAllLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        int32_t layerMask = kAllLayers);
    // Every collider the ray crosses, in the order the world's query finds them (not sorted
    // by distance). Fills out, reusing its storage, and returns the count.
    static int32_t RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int32_t layerMask,
                              std::vector<RaycastHit>& out);

    // Whether colliders on the two layers pass through each other (no contacts at all).
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);

    // (0, -9.81, 0) unless set.
    static Vec3 Gravity();
    static void Gravity(Vec3 gravity);
};

}  // namespace Platform
