#pragma once

#include "platform/math/Vec2.h"
#include "platform/render/RenderViewport.h"

namespace Platform {

// Where a canvas sits in the window: its reference rectangle scaled as large as the window
// allows without changing its shape, and centred, so a portrait layout stays whole in any
// window. Window points run from the top-left corner, +y down (as SDL and ImGui count them);
// canvas units from the lower-left corner, +y up.
class CanvasFit {
public:
    // For a window of the viewport's size in points (pixels over pixelScale).
    static CanvasFit For(Vec2 referenceResolution, const RenderViewport& viewport);
    // The viewport's size in window points, and its pixels per point (1 when it does not say).
    static Vec2 WindowPoints(const RenderViewport& viewport);
    static float PixelsPerPoint(const RenderViewport& viewport);

    // Window points per canvas unit; 0 when the canvas or the window has no area.
    float Scale() const { return scale_; }
    bool IsEmpty() const { return scale_ <= 0.0F; }

    // Only meaningful when not empty.
    Vec2 ToCanvas(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 canvasPoint) const;

private:
    float scale_ = 0.0F;
    // The canvas's lower-left corner, in points from the window's lower-left corner.
    Vec2 origin_;
    float windowHeight_ = 0.0F;
};

}  // namespace Platform
