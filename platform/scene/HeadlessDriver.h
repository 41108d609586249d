#pragma once

#include <cstdint>

namespace Platform {

// Drives frames with a fixed step, as fast as the CPU allows; the same input replays the
// same run.
class HeadlessDriver {
public:
    static constexpr float kDefaultFrameStep = 1.0F / 60.0F;

    explicit HeadlessDriver(float frameStep = kDefaultFrameStep) : frameStep_(frameStep) {}

    float FrameStep() const { return frameStep_; }
    void RunFrame();
    void RunFrames(int32_t count);
    // Frames needed to cover the given simulated seconds at this step, rounded to nearest.
    int32_t FramesFor(float seconds) const;

private:
    float frameStep_;
};

}  // namespace Platform
