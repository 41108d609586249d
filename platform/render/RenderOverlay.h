#pragma once

#include "platform/render/RenderViewport.h"

namespace Platform {

// A pass drawn over the 3D scene each frame, such as the interface. It runs after the scene's
// last pass, with the frame's surface bound and GL's state at its defaults (no depth test, no
// blending, no culling, nothing bound), and only for backends that draw pixels.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void Draw(const RenderViewport& viewport) = 0;
};

}  // namespace Platform
