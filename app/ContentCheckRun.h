#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace App {

// siege --check-content: loads every scene, template and data asset of the content folder
// (Platform::CheckContent) without running a frame and writes each problem found as one line,
// "file: place: problem" like the loader's errors, then a summary. Returns the process exit
// status: 1 when there is an error or no such folder, 0 otherwise (warnings alone included).
int RunContentCheck(const Options& options, std::ostream& out);

}  // namespace App
