/*
 * Swaps the content root for a fresh temporary folder on construction and puts the earlier root
 * back on destruction, so folders that overlap must end in reverse order of creation.
 */
#include "tests/support/content/ContentFolder.h"

#include <unistd.h>

#include <fstream>

#include "platform/content/Content.h"

namespace Tests {

ContentFolder::ContentFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / "siege-tests" /
            (name + "." + std::to_string(getpid()))),
      previousRoot_(Platform::Content::Root()) {
    // Clears leftovers of an earlier process that had the same id and folder name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    Platform::Content::SetRoot(path_.string());
}

ContentFolder::~ContentFolder() {
    Platform::Content::SetRoot(previousRoot_);
    // With an error_code, a removal that fails does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ContentFolder::Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = path_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace Tests
