#pragma once

#include "platform/math/Vec2.h"
#include "platform/render/RenderViewport.h"
#include "platform/ui/RectTransform.h"

namespace Tests {

// A left-button press and release at a point of the window (in window points, from the upper
// left corner), pushed onto the window's own event queue as a person's mouse puts them there.
void PushClick(int x, int y);

// Where a window of the viewport's size shows a point of the widget's rectangle as its canvas
// lays it out (`within` as fractions of the rectangle from its lower-left corner: the middle
// unless told), fitted to the window as the interface draws it, in window points.
Platform::Vec2 WindowPointOf(const Platform::RectTransform& widget,
                             const Platform::RenderViewport& viewport,
                             Platform::Vec2 within = {0.5F, 0.5F});

// PushClick at the middle of the widget, for a window of the viewport's size.
void PushClickOn(const Platform::RectTransform& widget, const Platform::RenderViewport& viewport);

}  // namespace Tests
