/*
 * Renders the main scene to a PNG through App::RunScreenshot and reads the file back to check its
 * size and that something was drawn. The fixture needs a display, and registers the types and
 * starts silent audio before the run.
 */
#include "app/ScreenshotRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/Setup.h"
#include "platform/audio/Audio.h"
#include "platform/render/gl/PngFile.h"
#include "platform/render/gl/VirtualDisplay.h"
#include "tests/support/TestDisplay.h"
#include "tests/support/World.h"

namespace {

class ScreenshotRunTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tests::NeedDisplay(display);
        // A skip inside NeedDisplay() ends only that call, so SetUp() has to return by itself.
        if (IsSkipped()) {
            return;
        }
        App::RegisterAllTypes();
        App::StartAudio(false);
    }
    // Also runs after a skipped SetUp(), when audio was never started.
    void TearDown() override {
        Platform::Audio::Shutdown();
        display.reset();
        WorldTest::TearDown();
    }

    std::unique_ptr<Platform::VirtualDisplay> display;
};

TEST_F(ScreenshotRunTest, WritesTheAskedForFrameOfTheMainSceneAsAPortraitPng) {
    App::Options options;
    options.screenshotFile = (std::filesystem::temp_directory_path() /
                              ("siege_run_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    options.frames = 2;
    ASSERT_EQ(App::RunScreenshot(options), 0);

    Platform::PixelImage image;
    std::string error;
    ASSERT_TRUE(Platform::ReadPng(options.screenshotFile, image, error)) << error;
    std::filesystem::remove(options.screenshotFile);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    // Not one flat colour: the scene was drawn.
    bool varied = false;
    // Compares red and green of each later pixel with the first one, four bytes a pixel, and stops
    // at the first difference.
    for (size_t i = 4; i < image.rgba.size() && !varied; i += 4) {
        varied = image.rgba[i] != image.rgba[0] || image.rgba[i + 1] != image.rgba[1];
    }
    EXPECT_TRUE(varied);
}

}  // namespace
