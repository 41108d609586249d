#pragma once

#include <optional>
#include <string>

#include "tests/support/World.h"
#include "tests/support/content/ContentFolder.h"
#include "tests/support/content/FindObject.h"

namespace Tests {

// A WorldTest with an empty content folder of its own for each test, named after the test.
class ContentWorld : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a content file by its content path ("scenes/Main").
    void Write(const std::string& path, const std::string& text) const {
        folder_->Write(path, text);
    }

    // The first object of the name in any scene; Get fails without one.
    static Platform::SceneObject* Find(const std::string& name) { return FindObject(name); }
    static Platform::SceneObject& Get(const std::string& name) { return GetObject(name); }

private:
    std::optional<ContentFolder> folder_;
};

}  // namespace Tests
