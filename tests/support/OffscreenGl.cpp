/*
 * Builds display, window, GL backend and renderer in that order, since each needs the one before,
 * and takes them down in reverse. Open can stop half way; Close copes with that, as resetting an
 * empty pointer does nothing.
 */
#include "tests/support/OffscreenGl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/support/TestDisplay.h"

namespace Tests {

void OffscreenGl::Open(int width, int height) {
    NeedDisplay(display_);
    // GTEST_SKIP returns from NeedDisplay only, so the skip has to be asked about here.
    if (::testing::Test::IsSkipped()) {
        return;
    }
    std::string error;
    Platform::WindowSettings settings;
    settings.hidden = true;
    window_ = Platform::Window::Open(settings, error);
    ASSERT_TRUE(window_) << error;
    auto backend = Platform::GlBackend::Offscreen(*window_, {width, height, 1.0F}, error);
    ASSERT_TRUE(backend) << error;
    // Taken before the move empties backend; the renderer owns it, and gl_ only borrows it for
    // Screenshot.
    gl_ = backend.get();
    renderer_ = std::make_unique<Platform::Renderer>(std::move(backend));
}

void OffscreenGl::Close() {
    renderer_.reset();
    gl_ = nullptr;
    window_.reset();
    display_.reset();
}

Platform::PixelImage OffscreenGl::Screenshot() const {
    // The process id keeps test programs running side by side off one another's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("siege_screenshot_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    std::string error;
    Platform::PixelImage image;
    EXPECT_TRUE(Platform::WritePng(path, gl_->ReadPixels(), error)) << error;
    EXPECT_TRUE(Platform::ReadPng(path, image, error)) << error;
    std::filesystem::remove(path);
    return image;
}

}  // namespace Tests
