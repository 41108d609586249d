/*
 * Collects the issues of one file's check and keeps out follow-on errors, by refusing an issue
 * whose place overlaps one already noted for that file.
 */
#include "platform/content/LoadReport.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

// Whether the JSON pointer inner is outer or lies below it; "/" holds the whole file.
bool Inside(const std::string& inner, const std::string& outer) {
    // The slash test keeps siblings apart: "/children/1" contains "/children/1/name" but not
    // "/children/10".
    return outer == "/" || inner == outer ||
           (inner.starts_with(outer) && inner.size() > outer.size() && inner[outer.size()] == '/');
}

}  // namespace

bool LoadReport::Add(ContentIssue issue) {
    // Issues that name another file skip the overlap test and are always added.
    if (issue.file == file && Near(issue.place)) {
        return false;
    }
    issues.push_back(std::move(issue));
    return true;
}

bool LoadReport::Near(const std::string& place) const {
    return std::any_of(issues.begin(), issues.end(), [&](const ContentIssue& noted) {
        return noted.file == file && (Inside(place, noted.place) || Inside(noted.place, place));
    });
}

bool LoadReport::HasErrors() const {
    return std::any_of(issues.begin(), issues.end(),
                       [](const ContentIssue& issue) { return !issue.warning; });
}

}  // namespace Platform
