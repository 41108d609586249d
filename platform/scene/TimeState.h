#pragma once

#include <cstdint>

#include "platform/scene/Time.h"

namespace Platform {

// The mutable clock behind Time; only the frame loop writes it. The run state keeps it and puts
// it back to frame zero last in its reset.
struct TimeState {
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    float timeScale = 1.0F;
    float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
    double now = 0.0;
    double unscaledNow = 0.0;
    double fixedAccumulator = 0.0;
    int32_t frameCount = 0;
    int32_t targetFrameRate = Time::kPlatformDefaultFrameRate;
    bool inFixedStep = false;
    bool inFrame = false;

    static TimeState& Get();
};

}  // namespace Platform
