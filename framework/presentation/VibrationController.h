#pragma once

#include <cstdint>

#include "framework/core/ScSingleton.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// Vibrates the device through the platform's vibration service, unless muted. Where the
// service has no vibrator, a request gets the platform's default short vibration, whose length
// the platform fixes.
class VibrationController : public Singletons::ScSingleton<VibrationController> {
public:
    VORK_REFLECT_OBJECT(VibrationController, ::Platform::SceneComponent)

    void VibrateM(int64_t timeMillisecond);
    // Seconds times 1000 in 32-bit float, truncated toward zero: 0.25 s vibrates 250 ms.
    void VibrateS(float timeSeconds);
    void Cancel();

    bool IsMute() const { return isMute; }
    // Muting cancels the vibration under way; unmuting only clears the flag.
    void IsMute(bool value);

private:
    bool isMute = false;
};

}  // namespace VORKEngine
