/*
 * Feeds FrameLoop the same step every frame, without reading a clock.
 */
#include "platform/scene/HeadlessDriver.h"

#include <cmath>

#include "platform/scene/FrameLoop.h"

namespace Platform {

void HeadlessDriver::RunFrame() {
    FrameLoop::RunFrame(frameStep_);
}

void HeadlessDriver::RunFrames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        RunFrame();
    }
}

int32_t HeadlessDriver::FramesFor(float seconds) const {
    // Rounding matters: 0.25 seconds at the default step divides to just under 15, which
    // truncation would make 14.
    return static_cast<int32_t>(std::lround(static_cast<double>(seconds) / frameStep_));
}

}  // namespace Platform
