#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vec3.h"

namespace Platform {

// The run's physics settings: gravity and which layers pass through each other.
class PhysicsSettings {
public:
    static Vec3 Gravity();
    static void Gravity(Vec3 gravity);

    static bool Ignores(int32_t layer1, int32_t layer2);
    static void Ignore(int32_t layer1, int32_t layer2, bool ignore);
    // Bit n set: the layer collides with layer n.
    static uint32_t CollidingLayers(int32_t layer);

    // Throws an out-of-range error unless 0 <= layer < 32.
    static void CheckLayer(int32_t layer);
};

}  // namespace Platform
