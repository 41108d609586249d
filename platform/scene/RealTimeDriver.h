#pragma once

#include <chrono>

namespace Platform {

// Drives frames from the wall clock for interactive runs, pacing them to Time's target frame
// rate (a target of -1 or 0 runs at the pace of whoever calls Tick, e.g. the display).
class RealTimeDriver {
public:
    // Whether a frame waits for its budget.
    enum class Pacing {
        // For a person watching.
        WallClock,
        // Each frame straight after the one before, for runs a program drives rather than a
        // person (a test playing a window through its events), which nobody watches: with a
        // fixed step, a headless run's frames in a window, as fast as they can be drawn.
        BackToBack,
    };

    // With a fixedStep, every frame is a step of exactly that many seconds, paced to the wall
    // clock at that step instead of the target frame rate (or not at all, back to back): an
    // interactive run that plays as a headless one does.
    explicit RealTimeDriver(float fixedStep = 0.0F, Pacing pacing = Pacing::WallClock);
    // Waits out the rest of the frame budget, then runs one frame of the elapsed real time (or
    // of the fixed step).
    void Tick();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
    // 0: frames of the elapsed real time.
    float fixedStep_;
    Pacing pacing_;
};

}  // namespace Platform
