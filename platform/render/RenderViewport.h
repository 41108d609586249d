#pragma once

#include <cstdint>

namespace Platform {

// The surface a frame is drawn on: its size in pixels, and pixels per window point (above 1 on
// high-density displays), which a pass measuring in points needs.
struct RenderViewport {
    int32_t width = 540;
    int32_t height = 960;
    float pixelScale = 1.0F;

    float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0F;
    }
};

}  // namespace Platform
