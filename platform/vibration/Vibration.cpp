#include "platform/vibration/Vibration.h"

#include "platform/vibration/ControllerRumble.h"

namespace Platform {
namespace {

VibrationService* installed = nullptr;

// Never destroyed: SDL may already be shut down when static objects go.
ControllerRumble& Desktop() {
    static auto* rumble = new ControllerRumble();
    return *rumble;
}

}  // namespace

VibrationService& Vibration::Service() {
    return installed != nullptr ? *installed : Desktop();
}

VibrationService* Vibration::SetService(VibrationService* service) {
    VibrationService* previous = installed;
    installed = service;
    return previous;
}

}  // namespace Platform
