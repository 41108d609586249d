/*
 * Prints the issues and closing totals of a content check to the given stream and turns the error
 * count into an exit status.
 */
#include "app/ContentCheckRun.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/scene/RunState.h"

namespace App {
namespace {

// Adds a plain s for any count but one: 0 gives "0 files", 1 gives "1 file".
std::string Count(size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

int RunContentCheck(const Options& options, std::ostream& out) {
    const std::string folder = ContentFolder(options);
    std::error_code error;
    // With the error_code overload a path that cannot be examined gives false here instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, error)) {
        out << "siege: there is no content folder " << folder << "\n";
        return 1;
    }
    Platform::RunState::Reset();
    Platform::Content::SetRoot(folder);
    const Platform::ContentCheckResult result = Platform::CheckContent();
    for (const Platform::ContentIssue& issue : result.issues) {
        out << issue.Line() << "\n";
    }
    out << "Checked " << Count(result.files, "file") << " in " << folder << ": "
        << Count(result.Errors(), "error") << ", " << Count(result.Warnings(), "warning") << "\n";
    return result.Errors() > 0 ? 1 : 0;
}

}  // namespace App
