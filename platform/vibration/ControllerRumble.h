#pragma once

#include <cstdint>

#include "platform/vibration/VibrationService.h"

namespace Platform {

// The desktop's vibration: rumbles the first connected game controller that can rumble, for
// the length asked. SDL's game-controller subsystem starts at the first request, so a run that
// never vibrates never starts it. When it cannot start, or no controller can rumble, requests
// do nothing and the log says so once.
class ControllerRumble final : public VibrationService {
public:
    ControllerRumble() = default;
    // Closes its controller and stops the subsystem if it started it.
    ~ControllerRumble() override;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    // A controller's rumble honours the length; without one nothing does.
    bool HasVibrator() const override { return true; }
    void Vibrate(int64_t milliseconds) override;
    void Cancel() override;
    // Rumbles for DEFAULT_MILLISECONDS.
    void DefaultVibrate() override;

    static constexpr uint32_t DEFAULT_MILLISECONDS = 300;

private:
    void Rumble(uint32_t milliseconds);
    bool Started();

    bool startTried_ = false;
    bool started_ = false;
    // SDL's instance id of the controller that rumbles; -1 while there is none.
    int32_t controllerId_ = -1;
    bool saidNone_ = false;
};

}  // namespace Platform
