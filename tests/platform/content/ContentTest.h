#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/Content.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/content/ContentTestTypes.h"
#include "tests/support/World.h"

namespace ContentTests {

// A fresh platform and an empty content folder of its own for each test.
class ContentTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterTypes();
        std::string name =
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        name += ".";
        name += ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() / "siege-content-tests" / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Platform::Content::SetRoot(folder_.string());
        Recorder::Events().clear();
        Recorder::OnAwake() = nullptr;
    }

    void TearDown() override {
        Recorder::OnAwake() = nullptr;
        WorldTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // Writes a content file, by its content path ("scenes/Main").
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = folder_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> events = std::move(Recorder::Events());
        Recorder::Events().clear();
        return events;
    }

    // The first object of the name in any scene, depth first.
    static SceneObject* Find(const std::string& name) {
        for (size_t s = 0; s < Platform::SceneManager::SceneCount(); ++s) {
            const Platform::Scene& scene = Platform::SceneManager::SceneAt(s);
            for (size_t r = 0; r < scene.RootCount(); ++r) {
                if (SceneObject* found = FindUnder(scene.RootAt(r), name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    static SceneObject& Get(const std::string& name) {
        SceneObject* found = Find(name);
        if (found == nullptr) {
            throw std::runtime_error("no object '" + name + "'");
        }
        return *found;
    }

private:
    static SceneObject* FindUnder(SceneObject& object, const std::string& name) {
        if (object.Name() == name) {
            return &object;
        }
        for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
            if (SceneObject* found = FindUnder(object.ChildObject(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    std::filesystem::path folder_;
};

}  // namespace ContentTests
