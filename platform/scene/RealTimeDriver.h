#pragma once

#include <chrono>

namespace Platform {

// Drives frames from the wall clock for interactive runs, pacing them to Time's target frame
// rate (a target of -1 or 0 runs at the pace of whoever calls Tick, e.g. the display).
class RealTimeDriver {
public:
    RealTimeDriver();
    // Waits out the rest of the frame budget, then runs one frame of the elapsed real time.
    void Tick();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
};

}  // namespace Platform
