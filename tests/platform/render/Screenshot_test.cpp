/*
 * Renders a small lit scene through OpenGL into an offscreen target, writes it as a PNG, decodes
 * that with stb_image and checks a few pixels. The fixture builds a chain in which each part needs
 * the one before: display, window, backend, renderer. It starts a virtual display if none is
 * named, and skips the test if that fails. Teardown releases the chain from the other end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <dlfcn.h>
#include <unistd.h>

#include "platform/render/GlBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/render/Window.h"
#include "tests/platform/render/RenderScene.h"
#include "tests/support/World.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

// The X libraries and the GL driver keep a few allocations for the life of the process; they
// are pinned (below) so the leak checker can still name them when the window has closed.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name, hence the C linkage. Each line is a pattern
    // for leaks to ignore.
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGLdispatch\nleak:libgallium\n"
           "leak:swrast_dri\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\nleak:libdrm\n"
           "leak:libEGL\nleak:libgbm\nleak:libdbus\n";
}

namespace {

using Platform::PrimitiveShape;

void PinDisplayLibraries() {
    for (const char* library :
         {"libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libGL.so.1", "libGLX.so.0",
          "libGLX_mesa.so.0", "libGLdispatch.so.0", "libEGL.so.1", "libEGL_mesa.so.0",
          "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        // RTLD_NODELETE keeps a library mapped even after its last close. A library that is not
        // installed just yields null, which is ignored.
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class Screenshot : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PinDisplayLibraries();
        std::string error;
        if (!Platform::Window::DisplayNamed()) {
            display = Platform::VirtualDisplay::Start(error);
            if (!display) {
                // Skipping returns from SetUp with window and renderer still null. TearDown runs
                // even so, and resetting empty pointers does nothing.
                GTEST_SKIP() << "no display and no virtual one (" << error
                             << "); install xvfb to run the screenshot tests";
            }
        }
        Platform::WindowSettings settings;
        settings.hidden = true;
        window = Platform::Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
        auto backend = Platform::GlBackend::Offscreen(*window, {kWidth, kHeight, 1.0F}, error);
        ASSERT_TRUE(backend) << error;
        // Taken before the move below empties the unique_ptr. The renderer owns the backend, so
        // this pointer is valid only as long as the renderer lives.
        gl = backend.get();
        renderer = std::make_unique<Platform::Renderer>(std::move(backend));
    }

    void TearDown() override {
        WorldTest::TearDown();
        // The renderer holds the backend made from the window, and the window needs the display,
        // so they go in this order.
        renderer.reset();
        window.reset();
        display.reset();
    }

    std::unique_ptr<Platform::VirtualDisplay> display;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::Renderer> renderer;
    Platform::GlBackend* gl = nullptr;
};

struct Pixel {
    int r, g, b;
    // std::set needs an ordering; comparing red, then green, then blue gives one in which equal
    // colours collapse into one entry.
    friend bool operator<(const Pixel& x, const Pixel& y) {
        return std::tie(x.r, x.g, x.b) < std::tie(y.r, y.g, y.b);
    }
};

// Rows are kWidth pixels of four bytes, so (160, 120) starts at byte (120 * 320 + 160) * 4 =
// 154240. Coordinates are not checked, and alpha is dropped.
Pixel At(const unsigned char* rgba, int x, int y) {
    const unsigned char* p = rgba + (static_cast<size_t>(y) * kWidth + x) * 4;
    return {p[0], p[1], p[2]};
}

TEST_F(Screenshot, LitBoxOnAPlaneReadsBackFromThePng) {
    auto& ground = RenderTests::MakeMaterial({0.35F, 0.6F, 0.3F, 1});
    auto& red = RenderTests::MakeMaterial({0.85F, 0.15F, 0.1F, 1});
    RenderTests::MakeShape(PrimitiveShape::Plane, {0, 0, 0}, ground, {20, 1, 20});
    RenderTests::MakeShape(PrimitiveShape::Box, {0, 0.75F, 0}, red, {1.5F, 1.5F, 1.5F});
    RenderTests::MakeCamera({0, 2.5F, -5}, {0, 0.75F, 0}).backgroundColor = {0.6F, 0.75F, 0.9F, 1};
    RenderTests::MakeSun({45, 30, 0});
    Frame();
    EXPECT_GT(renderer->LastFrame().drawCalls, 2U);

    // The process id keeps test processes running side by side from using the same file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("siege_screenshot_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    std::string error;
    ASSERT_TRUE(Platform::WritePng(path, gl->ReadPixels(), error)) << error;

    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    // The buffer belongs to the caller until stbi_image_free.
    unsigned char* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
    std::filesystem::remove(path);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);

    std::set<Pixel> colours;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            colours.insert(At(rgba, x, y));
        }
    }
    // Every fourth pixel both ways makes 80 * 60 = 4800 samples. Flat fills of sky, ground and box
    // would give just three colours, so this needs shading.
    EXPECT_GT(colours.size(), 20U) << "the image is nearly blank";

    // Row 0 is the top of the image: (2, 2) falls on the background, the centre on the box the
    // camera looks at, and row 237 on the ground.
    const Pixel sky = At(rgba, 2, 2);
    const Pixel box = At(rgba, kWidth / 2, kHeight / 2);
    const Pixel floor = At(rgba, kWidth / 2, kHeight - 3);
    EXPECT_NEAR(sky.b, 0.9 * 255, 3);
    EXPECT_GT(box.r, box.g + 40) << "the box is red";
    EXPECT_GT(floor.g, floor.r) << "the ground is green";
    // Neither being less than the other would mean equal colours, so this demands that box and sky
    // differ.
    EXPECT_FALSE(!(box < sky) && !(sky < box));
    stbi_image_free(rgba);
}

}  // namespace
