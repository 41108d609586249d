/*
 * Checks where a data singleton gets its values: from a resource file named after its type, or
 * from the defaults of a new instance when no fitting file exists. The fixture gives each test an
 * empty folder and makes it the content root. A resource has to be written before the first
 * Instance call of a test, because later calls return the same object.
 */
#include "framework/core/DataSingleton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/Content.h"
#include "tests/support/World.h"

using VORKEngine::Singletons::DataSingleton;
using VORKEngine::Singletons::DataSingletonBase;

namespace Tests::Singletons {

class Settings : public DataSingleton<Settings> {
public:
    VORK_REFLECT_OBJECT(Settings, ::VORKEngine::Singletons::DataSingletonBase)
    int32_t level = 7;
};

// The full name given here is what the type entry of a resource must hold, while the file is found
// by the short name Settings.
void Settings::Describe(Platform::TypeBuilder<Settings>& t) {
    t.Name("Tests.Singletons.Settings").Field<&Settings::level>("level");
}

namespace {

// Each test gets an empty content folder of its own.
class DataSingletonTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The folder carries the test's name, so tests of this fixture that run in parallel
        // processes don't delete each other's files.
        folder_ = std::filesystem::temp_directory_path() / "siege-data-singleton-tests" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was cut short may have left a resource here, which the test without one would
        // then load.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "resources");
        Platform::Content::SetRoot(folder_.string());
    }

    void TearDown() override {
        std::filesystem::remove_all(folder_);
        WorldTest::TearDown();
    }

    void WriteResource(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the test asks for the instance.
        std::ofstream(folder_ / "resources" / (name + ".json"), std::ios::binary) << text;
    }

private:
    std::filesystem::path folder_;
};

TEST_F(DataSingletonTest, WithoutAResourceAnEmptyInstanceIsMadeOnce) {
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.level, 7);
    EXPECT_TRUE(settings.AssetPath().empty());
    settings.level = 9;
    EXPECT_EQ(&Settings::Instance(), &settings);
    EXPECT_EQ(&Settings::GetInstance(), &settings);
    EXPECT_TRUE(settings.GetType().Is(Platform::TypeOf<DataSingletonBase>()));
}

TEST_F(DataSingletonTest, TheResourceNamedAfterTheShortTypeNameIsLoaded) {
    WriteResource("Settings", R"({"type": "Tests.Singletons.Settings", "fields": {"level": 3}})");
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.level, 3);
    // The path is relative to the content root and has no .json ending.
    EXPECT_EQ(settings.AssetPath(), "resources/Settings");
    EXPECT_EQ(&Settings::Instance(), &settings);
}

TEST_F(DataSingletonTest, AResourceOfAnotherTypeIsIgnored) {
    // This file is found by its name but holds another type, so the level stays 7 and the path
    // empty, as if there were no file.
    WriteResource("Settings", R"({"type": "Platform.DataAsset"})");
    EXPECT_EQ(Settings::Instance().level, 7);
    EXPECT_TRUE(Settings::Instance().AssetPath().empty());
}

}  // namespace
}  // namespace Tests::Singletons
