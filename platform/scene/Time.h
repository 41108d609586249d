#pragma once

#include <cstdint>

#include "platform/scene/TimeState.h"

namespace Platform {

// Frame timing as the components see it. Values change only between phases of a frame.
class Time {
public:
    // Scaled frame step in seconds; during a physics step, the physics step length. Inline:
    // most components read it every frame.
    static float DeltaTime() {
        const TimeState& s = TimeState::Get();
        return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
    }
    static float UnscaledDeltaTime();
    // Physics step length in seconds; 0.02 unless set.
    static float FixedDeltaTime();
    static void FixedDeltaTime(float seconds);
    static float TimeScale();
    static void TimeScale(float scale);
    // Scaled seconds since the run began.
    static float Now();
    static double NowPrecise();
    static float UnscaledNow();
    static int32_t FrameCount();
    // Frames per second the real-time driver aims at; -1 is the platform default.
    static int32_t TargetFrameRate();
    static void TargetFrameRate(int32_t framesPerSecond);
    // Longest real (unscaled) step one frame may take before the time scale applies, so a
    // slow frame does not spiral.
    static float MaximumDeltaTime();
    static void MaximumDeltaTime(float seconds);
    static bool InFixedStep();
    // Whether a frame is running: false between frames, where input arrives.
    static bool InFrame();

    static constexpr float kDefaultFixedDeltaTime = TimeState::kDefaultFixedDeltaTime;
    static constexpr float kDefaultMaximumDeltaTime = TimeState::kDefaultMaximumDeltaTime;
    static constexpr int32_t kPlatformDefaultFrameRate = TimeState::kPlatformDefaultFrameRate;
};

}  // namespace Platform
