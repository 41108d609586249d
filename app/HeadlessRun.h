#pragma once

#include "app/CommandLine.h"

namespace App {

// Loads the authored scene and runs it without a window at a fixed frame step, printing one
// summary line per simulated second. Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace App
