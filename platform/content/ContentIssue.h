#pragma once

#include <string>

#include "platform/content/ContentError.h"

namespace Platform {

// One thing the content check found, named like a ContentError: the file, the place in it and
// what was expected. An error makes the content unusable; a warning is for content that loads
// but most likely does not do what was meant.
struct ContentIssue {
    std::string file;
    std::string place;
    std::string problem;
    bool warning = false;

    static ContentIssue Of(const ContentError& error);

    // "file: place: problem", as a ContentError reads; a warning says so before its problem.
    std::string Line() const;
};

}  // namespace Platform
