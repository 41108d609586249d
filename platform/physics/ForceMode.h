#pragma once

#include <cstdint>

namespace Platform {

// How a force or torque given to a Rigidbody is applied.
enum class ForceMode : int32_t {
    // Newtons, over the next physics step; mass matters.
    Force,
    // Metres per second squared, over the next physics step; mass does not matter.
    Acceleration,
    // Newton-seconds, at once; mass matters.
    Impulse,
    // Metres per second, at once; mass does not matter.
    VelocityChange,
};

}  // namespace Platform
