#pragma once

#include "platform/render/RenderFrame.h"
#include "platform/render/RenderViewport.h"

namespace Platform {

// What puts a gathered frame on a surface: GL for windows and screenshots, nothing at all for
// headless runs.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The surface the next frame is drawn on.
    virtual RenderViewport Viewport() const = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
    // False for a backend that draws nothing; overlays are not run for it.
    virtual bool DrawsPixels() const = 0;
};

}  // namespace Platform
