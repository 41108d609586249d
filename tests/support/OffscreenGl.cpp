#include "tests/support/OffscreenGl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

// The X libraries and the GL driver keep a few allocations for the life of the process; they
// are pinned (below) so the leak checker can still name them when the window has closed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGLdispatch\nleak:libgallium\n"
           "leak:swrast_dri\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\nleak:libdrm\n"
           "leak:libEGL\nleak:libgbm\nleak:libdbus\n";
}

namespace Tests {
namespace {

void PinDisplayLibraries() {
    for (const char* library :
         {"libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libGL.so.1", "libGLX.so.0",
          "libGLX_mesa.so.0", "libGLdispatch.so.0", "libEGL.so.1", "libEGL_mesa.so.0",
          "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}

}  // namespace

void OffscreenGl::Open(int width, int height) {
    PinDisplayLibraries();
    std::string error;
    if (!Platform::Window::DisplayNamed()) {
        display_ = Platform::VirtualDisplay::Start(error);
        if (!display_) {
            GTEST_SKIP() << "no display and no virtual one (" << error
                         << "); install xvfb to run the tests that draw";
        }
    }
    Platform::WindowSettings settings;
    settings.hidden = true;
    window_ = Platform::Window::Open(settings, error);
    ASSERT_TRUE(window_) << error;
    auto backend = Platform::GlBackend::Offscreen(*window_, {width, height, 1.0F}, error);
    ASSERT_TRUE(backend) << error;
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
