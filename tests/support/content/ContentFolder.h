#pragma once

#include <filesystem>
#include <string>

namespace Tests {

// A fresh, empty folder of its own under the system's temporary folder, made the content root
// while it lives, so that a test writes the files it then loads. The folder's name carries the
// process id: test programs of other builds may run the same test at the same time.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& name);
    // Removes the folder and gives the previous content root back.
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes a content file by its content path ("scenes/Main" is "scenes/Main.json").
    void Write(const std::string& path, const std::string& text) const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::string previousRoot_;
};

}  // namespace Tests
