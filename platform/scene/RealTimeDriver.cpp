/*
 * Measures real time between ticks, sleeps when pacing asks for it, and hands FrameLoop either the
 * measured time or the fixed step.
 */
#include "platform/scene/RealTimeDriver.h"

#include <thread>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Platform {

RealTimeDriver::RealTimeDriver(float fixedStep, Pacing pacing)
    : last_(Clock::now()), fixedStep_(fixedStep), pacing_(pacing) {}

void RealTimeDriver::Tick() {
    const int32_t target = Time::TargetFrameRate();
    // A fixed step overrides the target rate; a budget of zero means no sleep.
    const double budget = fixedStep_ > 0.0F ? fixedStep_ : (target > 0 ? 1.0 / target : 0.0);
    if (budget > 0.0 && pacing_ == Pacing::WallClock) {
        const auto deadline = last_ + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(budget));
        std::this_thread::sleep_until(deadline);
    }
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - last_;
    // Taken after the sleep, so a late frame moves the next deadline instead of causing a burst of
    // catch-up frames.
    last_ = now;
    FrameLoop::RunFrame(fixedStep_ > 0.0F ? fixedStep_ : elapsed.count());
}

}  // namespace Platform
