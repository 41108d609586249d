#pragma once

#include <cstdint>

namespace Platform {

// The host's vibration: its vibrator service, when it has one, and the short vibration it
// gives by default. Calls return at once; the motor runs in the background.
class VibrationService {
public:
    virtual ~VibrationService() = default;

    // Whether Vibrate honours the length asked for; otherwise only DefaultVibrate is there.
    virtual bool HasVibrator() const = 0;
    // Runs the motor for that many milliseconds, replacing a vibration under way; 0 or less
    // runs nothing.
    virtual void Vibrate(int64_t milliseconds) = 0;
    // Stops a vibration under way.
    virtual void Cancel() = 0;
    // A short vibration whose length the host fixes.
    virtual void DefaultVibrate() = 0;
};

}  // namespace Platform
