#pragma once

#include "platform/vibration/VibrationService.h"

namespace Platform {

// Where the game's vibration goes: the host's service, which a test may replace.
class Vibration {
public:
    // The installed service; the desktop's controller rumble unless replaced.
    static VibrationService& Service();
    // Installs a service, e.g. one that records what it is asked; nullptr restores the
    // desktop's. Returns the previous one, nullptr when that was the desktop's.
    static VibrationService* SetService(VibrationService* service);
};

}  // namespace Platform
