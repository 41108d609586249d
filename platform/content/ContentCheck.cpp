/*
 * Loads the JSON files under the content root one at a time and gathers what is wrong in one
 * result. CheckContent lists the paths, and for each it resets the run, loads the file and runs
 * the checks of the types it read before the next reset. Names and ids need the reports of the
 * other files too, so they are compared after the last load. The reports keep the order of the
 * paths, and a file's index in them ties a used name to its file.
 */
#include "platform/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/content/Content.h"
#include "platform/content/ContentCheckAttribute.h"
#include "platform/content/ContentFindings.h"
#include "platform/content/LoadReport.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/scene/RunState.h"

namespace Platform {
namespace {

// The content paths of the JSON files under the folder ("scenes/Main"), in order.
std::vector<std::string> ContentPaths(const std::string& root, std::vector<ContentIssue>& issues) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code error;
    fs::recursive_directory_iterator it(root, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& file = it->path();
        if (file.extension() == ".json" && !it->is_directory(error)) {
            fs::path path = file.lexically_relative(root);
            // "scenes/Main.json" becomes "scenes/Main", with forward slashes on every platform.
            paths.push_back(path.replace_extension().generic_string());
        }
    }
    // A failure ends the walk but not the check: the paths found so far are still loaded.
    if (error) {
        issues.push_back(
            {root, "/", "expected a content folder that can be read, but " + error.message()});
    }
    // Directory order is unspecified, so sorting keeps the order of the issues the same between
    // runs.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void RunTypeChecks(LoadReport& report, size_t index, ContentNames& names) {
    for (const LoadReport::Read& read : report.read) {
        const Object* object = read.object.Get();
        if (object == nullptr) {
            continue;
        }
        ContentFindings findings(report, index, read.place, names);
        // Goes up through the base types, so a check attached to a base also covers what derives
        // from it.
        for (const TypeInfo* type = &object->GetType(); type != nullptr; type = type->Base()) {
            for (const auto& attribute : type->Attributes()) {
                if (const auto* check =
                        dynamic_cast<const ContentCheckAttribute*>(attribute.get())) {
                    check->Run(*object, findings);
                }
            }
        }
    }
}

void CheckNames(const ContentNames& names, std::vector<LoadReport>& reports) {
    for (const ContentNames::Use& use : names.uses) {
        // The first test covers a kind that no file defines at all, and keeps the second from
        // using the end iterator.
        const auto kind = names.defined.find(use.kind);
        if (kind == names.defined.end() || !kind->second.contains(use.name)) {
            LoadReport& report = reports[use.file];
            report.Add({report.file, use.place,
                        "expected the name of a " + use.kind + " some content file defines, " +
                            "but none defines '" + use.name + "'"});
        }
    }
}

// A reference reaches only ids of its own file; one that names an id of another scene most
// likely meant an object there.
void CheckIds(std::vector<LoadReport>& reports) {
    for (LoadReport& report : reports) {
        for (const LoadReport::Unresolved& unresolved : report.unresolved) {
            std::string scenes;
            for (const LoadReport& other : reports) {
                if (&other != &report && other.scene &&
                    std::find(other.ids.begin(), other.ids.end(), unresolved.id) !=
                        other.ids.end()) {
                    scenes += (scenes.empty() ? "" : " and ") + other.file;
                }
            }
            if (!scenes.empty()) {
                // Replaces the text of the issue already noted for this reference, so it is not
                // counted twice.
                report.issues[unresolved.issue].problem =
                    "expected the id of an object or component in this file, but '" +
                    unresolved.id + "' is only in another scene, " + scenes +
                    "; a reference reaches only its own file";
            }
        }
    }
}

}  // namespace

size_t ContentCheckResult::Errors() const {
    return static_cast<size_t>(std::count_if(issues.begin(), issues.end(),
                                             [](const ContentIssue& i) { return !i.warning; }));
}

size_t ContentCheckResult::Warnings() const {
    return issues.size() - Errors();
}

ContentCheckResult CheckContent() {
    // A copy, as Root() returns a reference into the shared state and RunState::Reset goes back to
    // the default root; SetRoot puts this one back after each reset.
    const std::string root = Content::Root();
    ContentCheckResult result;
    const std::vector<std::string> paths = ContentPaths(root, result.issues);
    std::vector<LoadReport> reports;
    ContentNames names;
    for (const std::string& path : paths) {
        RunState::Reset();
        Content::SetRoot(root);
        reports.push_back(Content::Check(path));
        RunTypeChecks(reports.back(), reports.size() - 1, names);
    }
    RunState::Reset();
    Content::SetRoot(root);
    CheckNames(names, reports);
    CheckIds(reports);
    result.files = reports.size();
    // Issues from walking the folder are already in the result and so come first.
    for (const LoadReport& report : reports) {
        result.issues.insert(result.issues.end(), report.issues.begin(), report.issues.end());
    }
    return result;
}

}  // namespace Platform
