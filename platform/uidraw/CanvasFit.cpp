/*
 * Fits a canvas into the window with one scale for both axes and converts points between the two
 * spaces. For computes the scale and origin once; ToCanvas and ToWindow then apply them in
 * opposite directions, each flipping y.
 */
#include "platform/uidraw/CanvasFit.h"

#include <algorithm>

namespace Platform {

CanvasFit CanvasFit::For(Vec2 referenceResolution, const RenderViewport& viewport) {
    CanvasFit fit;
    const Vec2 window = WindowPoints(viewport);
    fit.windowHeight_ = window.y;
    // The early return leaves the scale at 0, which IsEmpty reports; callers must test that first,
    // as ToCanvas divides by the scale.
    if (referenceResolution.x <= 0.0F || referenceResolution.y <= 0.0F || window.x <= 0.0F ||
        window.y <= 0.0F) {
        return fit;
    }
    // A 1000 by 2000 canvas in an 800 by 800 window could scale by 0.8 or 0.4; the smaller wins,
    // it covers 400 by 800 points, and the origin is (200, 0).
    fit.scale_ = std::min(window.x / referenceResolution.x, window.y / referenceResolution.y);
    fit.origin_ = (window - referenceResolution * fit.scale_) / 2.0F;
    return fit;
}

Vec2 CanvasFit::WindowPoints(const RenderViewport& viewport) {
    return Vec2{static_cast<float>(viewport.width), static_cast<float>(viewport.height)} /
           PixelsPerPoint(viewport);
}

float CanvasFit::PixelsPerPoint(const RenderViewport& viewport) {
    // A scale of zero or less counts as 1, which also keeps WindowPoints from dividing by zero.
    return viewport.pixelScale > 0.0F ? viewport.pixelScale : 1.0F;
}

Vec2 CanvasFit::ToCanvas(Vec2 windowPoint) const {
    const Vec2 fromLowerLeft{windowPoint.x, windowHeight_ - windowPoint.y};
    return (fromLowerLeft - origin_) / scale_;
}

Vec2 CanvasFit::ToWindow(Vec2 canvasPoint) const {
    const Vec2 fromLowerLeft = origin_ + canvasPoint * scale_;
    return {fromLowerLeft.x, windowHeight_ - fromLowerLeft.y};
}

}  // namespace Platform
