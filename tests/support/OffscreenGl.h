#pragma once

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/PngFile.h"
#include "platform/render/gl/VirtualDisplay.h"
#include "platform/render/gl/Window.h"

namespace Tests {

// A hidden window on the display, or on a virtual one started for the test, with a renderer
// drawing into an offscreen frame. Opening it needs a display (TestDisplay.h).
class OffscreenGl {
public:
    OffscreenGl() = default;
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    ~OffscreenGl() { Close(); }

    // Skips the running test when there is no display to be had and fails it when the window or
    // its GL context cannot be made; the caller checks IsSkipped() and HasFatalFailure().
    void Open(int width, int height);
    void Close();

    Platform::Window& Window() { return *window_; }
    Platform::Renderer& Renderer() { return *renderer_; }
    // The frame last drawn, written to a PNG and read back as a screenshot would be.
    Platform::PixelImage Screenshot() const;

private:
    std::unique_ptr<Platform::VirtualDisplay> display_;
    std::unique_ptr<Platform::Window> window_;
    std::unique_ptr<Platform::Renderer> renderer_;
    Platform::GlBackend* gl_ = nullptr;
};

}  // namespace Tests
