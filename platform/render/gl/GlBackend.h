#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/PngFile.h"

namespace Platform {

class Window;

// Draws frames with OpenGL 3.3 core in the current context: a shadow map from the sun, the
// solid meshes, the see-through ones, particles, then trails. Each batch is one instanced draw.
class GlBackend final : public RenderBackend {
public:
    // Draws into the window's own surface, following its size.
    static std::unique_ptr<GlBackend> ForWindow(const Window& window, std::string& error);
    // Draws into an image of its own of that size, for screenshots; the window only lends its
    // context.
    static std::unique_ptr<GlBackend> Offscreen(const Window& window, RenderViewport size,
                                                std::string& error);
    ~GlBackend() override;

    RenderViewport Viewport() const override;
    void Draw(const RenderFrame& frame) override;
    bool DrawsPixels() const override { return true; }

    // The pixels of the frame last drawn.
    PixelImage ReadPixels() const;
    // Blocks until GL has finished every frame drawn so far, e.g. to time them.
    void WaitUntilDrawn() const;

private:
    struct State;

    GlBackend();
    bool Initialise(std::string& error);

    std::unique_ptr<State> gl_;
};

}  // namespace Platform
