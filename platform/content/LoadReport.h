#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/content/ContentIssue.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Platform {

// What the load of one file reports when the content check loads it (Content::Check): its
// issues, for every part of the file that reads on its own instead of the first error only, and
// what the checks after the load look at.
struct LoadReport {
    // A component or asset read from this file (not one cloned from a template) and its place.
    struct Read {
        Ref<Object> object;
        std::string place;
    };
    // A reference to an id this file does not define, and the issue that says so.
    struct Unresolved {
        std::string id;
        size_t issue;
    };

    // The file as messages name it.
    std::string file;
    std::vector<ContentIssue> issues;
    std::vector<Read> read;
    // The ids the file defines.
    std::vector<std::string> ids;
    std::vector<Unresolved> unresolved;
    // Whether the file holds a scene.
    bool scene = false;

    // Adds the issue unless one already there lies at its place, inside it or around it: that
    // one most likely caused it (a value refused after one of its fields failed). Whether it
    // was added.
    bool Add(ContentIssue issue);
    // Whether an issue of the file lies at the place, inside it or around it.
    bool Near(const std::string& place) const;
    bool HasErrors() const;
};

}  // namespace Platform
