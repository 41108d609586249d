#pragma once

#include <cstddef>
#include <string>

#include "app/InputRecord.h"

namespace App {

// An input record as a small JSON file, one click a line:
//   {
//     "seed": 7,
//     "frames": 600,
//     "clicks": [
//       {"frame": 95, "scene": "Main", "path": ["HUD", "Play"], "kind": "Platform.Button"},
//       {"frame": 140, "scene": "Main", "path": ["HUD", ["Slot", 1]], "kind": "Platform.Button"}
//     ]
//   }
// A path step is a name, or [name, n] for the n-th (from 0) of several objects of that name.

// Far more than hours of clicking take.
constexpr size_t kMaxInputRecordBytes = size_t{4} << 20;
// Deeper than any interface is nested.
constexpr size_t kMaxPathSteps = 64;

std::string InputRecordText(const InputRecord& record);
// False, with the reason in problem, when the file cannot be written whole.
bool WriteInputRecord(const std::string& path, const InputRecord& record, std::string& problem);

// A record file is outside input: anything but a regular file of at most kMaxInputRecordBytes,
// bad JSON, a missing or unknown key, a value of the wrong kind or out of range, or clicks out
// of frame order is a ContentError naming the file, the place in it and what was expected.
InputRecord ParseInputRecord(const std::string& text, const std::string& file);
InputRecord ReadInputRecord(const std::string& path);

}  // namespace App
