#pragma once

#include <cstdint>

namespace Platform {

// The mutable clock behind Time; only the frame loop writes it. The run state keeps it and puts
// it back to frame zero last in its reset.
struct TimeState {
    // Time's defaults; Time names them for the components.
    static constexpr float kDefaultFixedDeltaTime = 0.02F;
    static constexpr float kDefaultMaximumDeltaTime = 1.0F / 3.0F;
    static constexpr int32_t kPlatformDefaultFrameRate = -1;

    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0F;
    float maximumDeltaTime = kDefaultMaximumDeltaTime;
    double now = 0.0;
    double unscaledNow = 0.0;
    double fixedAccumulator = 0.0;
    int32_t frameCount = 0;
    int32_t targetFrameRate = kPlatformDefaultFrameRate;
    bool inFixedStep = false;
    bool inFrame = false;

    // Inline: every component's frame reads the clock.
    static TimeState& Get() { return run; }

private:
    // Not a run state part: every frame reads it, and parts still read it while they are
    // dropped.
    static TimeState run;
};

inline constinit TimeState TimeState::run{};

}  // namespace Platform
