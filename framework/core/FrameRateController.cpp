/*
 * Pushes the stored rate to the platform's target when the component starts and again on each
 * SetFrameRate call.
 */
#include "framework/core/FrameRateController.h"

#include "platform/scene/Time.h"

namespace VORKEngine {

void FrameRateController::Describe(Platform::TypeBuilder<FrameRateController>& t) {
    t.Name("VORKEngine.FrameRateController").Field<&FrameRateController::frameRate>("frameRate");
}

void FrameRateController::SetFrameRate(int32_t value) {
    frameRate = value;
    Apply();
}

void FrameRateController::Start() {
    Apply();
}

void FrameRateController::OnDestroy() {
    // Puts back the platform default, not whatever target was in force before Start.
    Platform::Time::TargetFrameRate(Platform::Time::kPlatformDefaultFrameRate);
}

void FrameRateController::Apply() {
    Platform::Time::TargetFrameRate(frameRate);
}

}  // namespace VORKEngine
