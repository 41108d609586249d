/*
 * Turns vibration requests in milliseconds or seconds into calls on the platform's vibration
 * service. Requests in seconds are converted and then take the same path as those in milliseconds,
 * so the mute flag is tested in one place. Cancelling does not look at the flag, which lets muting
 * set it first and then stop what is running.
 */
#include "framework/presentation/VibrationController.h"

#include <cmath>
#include <limits>

#include "platform/reflection/Attributes.h"
#include "platform/vibration/Vibration.h"

namespace VORKEngine {
namespace {

// Converting a float outside the range of int64_t is undefined; such lengths saturate and a
// NaN asks for nothing.
int64_t TruncatedMilliseconds(float milliseconds) {
    // 2 to the 63rd.
    constexpr float LIMIT = 0x1p63F;
    if (std::isnan(milliseconds)) {
        return 0;
    }
    // LIMIT is one past the largest int64_t, so it has to saturate as well, hence >= here. -LIMIT
    // is exactly the smallest int64_t and converts as it is, hence < below.
    if (milliseconds >= LIMIT) {
        return std::numeric_limits<int64_t>::max();
    }
    if (milliseconds < -LIMIT) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(milliseconds);
}

}  // namespace

void VibrationController::Describe(Platform::TypeBuilder<VibrationController>& t) {
    t.Name("VORKEngine.VibrationController")
        .Field<&VibrationController::isMute>("isMute", Platform::Visibility::Private,
                                             Platform::SerializeField());
}

void VibrationController::VibrateM(int64_t timeMillisecond) {
    if (isMute) {
        return;
    }
    Platform::VibrationService& service = Platform::Vibration::Service();
    if (service.HasVibrator()) {
        service.Vibrate(timeMillisecond);
    } else {
        service.DefaultVibrate();
    }
}

void VibrationController::VibrateS(float timeSeconds) {
    VibrateM(TruncatedMilliseconds(timeSeconds * 1000.0F));
}

void VibrationController::Cancel() {
    Platform::VibrationService& service = Platform::Vibration::Service();
    if (service.HasVibrator()) {
        service.Cancel();
    }
}

void VibrationController::IsMute(bool value) {
    isMute = value;
    if (value) {
        Cancel();
    }
}

}  // namespace VORKEngine
