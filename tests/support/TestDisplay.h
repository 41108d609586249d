#pragma once

#include <memory>

#include "platform/render/gl/VirtualDisplay.h"

namespace Tests {

// A display for the test's windows: the one named in the environment, or a virtual one started
// into `display` (kept running while the caller holds it). Skips the running test when neither
// can be had; the caller checks IsSkipped(). Pins the display libraries first.
void NeedDisplay(std::unique_ptr<Platform::VirtualDisplay>& display);

}  // namespace Tests
