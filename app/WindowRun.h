#pragma once

#include <optional>

#include "app/CommandLine.h"

namespace App {

// Plays the authored scene in a window at the target frame rate until the window is closed
// (or for --seconds). Nullopt, with the reason printed, when no window can be opened, so the
// caller can run headless instead; otherwise the process exit status.
std::optional<int> RunWindow(const Options& options);

}  // namespace App
