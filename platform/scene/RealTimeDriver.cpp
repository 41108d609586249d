#include "platform/scene/RealTimeDriver.h"

#include <thread>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Time.h"

namespace Platform {

RealTimeDriver::RealTimeDriver() : last_(Clock::now()) {}

void RealTimeDriver::Tick() {
    const int32_t target = Time::TargetFrameRate();
    if (target > 0) {
        const auto budget = std::chrono::duration<double>(1.0 / target);
        const auto deadline = last_ + std::chrono::duration_cast<Clock::duration>(budget);
        std::this_thread::sleep_until(deadline);
    }
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - last_;
    last_ = now;
    FrameLoop::RunFrame(elapsed.count());
}

}  // namespace Platform
