#pragma once

#include "app/CommandLine.h"

namespace App {

// Runs the authored scene at the fixed headless step, draws its frame number --frames off
// screen and writes it to the --screenshot file. Works without a display by starting a
// virtual one. Returns the process exit status.
int RunScreenshot(const Options& options);

}  // namespace App
