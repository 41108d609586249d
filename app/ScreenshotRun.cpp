/*
 * Plays the main scene for a set number of frames in a hidden window and saves the last one as a
 * PNG. The display, window, backend and renderer are built in that order, each needing the one
 * before, and the scene is loaded once they exist. Autoplay then acts ahead of every frame the
 * headless driver runs. Any failure ends the run with status 1.
 */
#include "app/ScreenshotRun.h"

#include <cstdio>
#include <string>

#include "app/Autoplay.h"
#include "app/MainScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/VirtualDisplay.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"
#include "platform/uidraw/UiOverlay.h"

namespace App {
namespace {

int Fail(const std::string& reason) {
    std::fprintf(stderr, "siege: no screenshot: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int RunScreenshot(const Options& options) {
    std::string error;
    // Declared ahead of the window so that it is destroyed after it; stays empty when a display is
    // already named.
    std::unique_ptr<Platform::VirtualDisplay> display;
    if (!Platform::Window::DisplayNamed()) {
        display = Platform::VirtualDisplay::Start(error);
        if (!display) {
            return Fail("no display, and no virtual one: " + error);
        }
    }
    Platform::WindowSettings settings;
    settings.hidden = true;
    std::unique_ptr<Platform::Window> window = Platform::Window::Open(settings, error);
    if (!window) {
        return Fail(error);
    }
    const Platform::RenderViewport size{settings.width, settings.height, 1.0F};
    std::unique_ptr<Platform::GlBackend> backend =
        Platform::GlBackend::Offscreen(*window, size, error);
    if (!backend) {
        return Fail(error);
    }
    // Taken before the move below: the renderer owns the backend from then on, but ReadPixels is
    // still needed at the end.
    Platform::GlBackend& gl = *backend;
    Platform::Renderer renderer(std::move(backend));
    const Platform::UiOverlay ui(*window, renderer);
    const Platform::Scene* scene = LoadMainScene(options, false);
    // LoadMainScene has already printed the reason, so Fail is not used here.
    if (scene == nullptr) {
        return 1;
    }

    // The frame shows the run `siege --headless` plays: the autoplay picks and buys.
    Autoplay autoplay(*scene);
    Platform::HeadlessDriver driver;
    // Counts from 1 and includes the last: with --frames 3, three frames run and the third is
    // read.
    for (int32_t frame = 1; frame <= options.frames; ++frame) {
        autoplay.BeforeFrame();
        renderer.EnsureAttached();
        driver.RunFrame();
    }
    const Platform::PixelImage image = gl.ReadPixels();
    // Ends the run after the pixels are read and before the file is written, so a failed write
    // leaves by the same state as a good one.
    Platform::RunState::Reset();
    if (!Platform::WritePng(options.screenshotFile, image, error)) {
        return Fail(error);
    }
    std::printf("Wrote %s: frame %d, %d x %d, %s, %u draw calls\n", options.screenshotFile.c_str(),
                options.frames, image.width, image.height, window->GlDescription().c_str(),
                renderer.LastFrame().drawCalls);
    return 0;
}

}  // namespace App
