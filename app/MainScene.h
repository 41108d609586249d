#pragma once

#include "app/CommandLine.h"

namespace Platform {
class Scene;
}

namespace App {

// Starts a fresh run (the platform's one reset), opens its sound (StartAudio: the device, or
// for headless and screenshot runs the null output or the --record file), points the content
// at its folder, seeds the run's random source and loads the main scene; nullptr, with the
// reason printed, when the content does not load.
Platform::Scene* LoadMainScene(const Options& options, bool soundOnDevice);

}  // namespace App
