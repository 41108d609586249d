/*
 * Makes an issue out of a caught content error, always as an error, and formats issues as one
 * line.
 */
#include "platform/content/ContentIssue.h"

namespace Platform {

ContentIssue ContentIssue::Of(const ContentError& error) {
    return {error.File(), error.Place(), error.Problem(), false};
}

std::string ContentIssue::Line() const {
    return file + ": " + place + ": " + (warning ? "warning: " : "") + problem;
}

}  // namespace Platform
