#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

// The one point the run hears from, fixed until something moves it, and the master volume.
class AudioListener {
public:
    static Vec3 Position();
    static void Position(Vec3 position);
    // Scales everything heard; 1 as mixed, values below 0 count as 0.
    static float Volume();
    static void Volume(float volume);
};

}  // namespace Platform
