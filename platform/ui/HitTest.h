#pragma once

#include "platform/math/Vec2.h"

namespace Platform {

class Button;
class Canvas;

namespace Ui {

// The button that takes a click at `point` (canvas units, origin at the lower-left corner):
// the topmost one that accepts clicks and whose rectangle holds the point, or null. Widgets
// draw in hierarchy order, so a child is above its parent and a later sibling above an
// earlier one. Buttons without a RectTransform have no rectangle and are never hit.
Button* HitTest(const Canvas& canvas, Vec2 point);

}  // namespace Ui
}  // namespace Platform
