#pragma once

#include <cstddef>
#include <vector>

#include "platform/content/ContentIssue.h"

namespace Platform {

struct ContentCheckResult {
    size_t files = 0;
    // File by file, in the order of their content paths.
    std::vector<ContentIssue> issues;

    size_t Errors() const;
    size_t Warnings() const;
};

// The content check (siege --check-content) of the content folder (Content::Root()): every
// JSON file under it, each loaded on its own as Content::Check loads it, after a reset of the
// run, and then looked at by
//   - the checks of the types read from it (ContentCheckAttribute.h), which add errors and
//     warnings and tell the names of things they define and use (pools);
//   - the names: one that a file uses and no file defines is an error where it is used;
//   - the ids: a reference to an id that only another scene defines says so.
// An issue inside or around the place of an error already found in the file is left out, as
// that error most likely caused it. The run is reset at the end, with the root kept.
ContentCheckResult CheckContent();

}  // namespace Platform
