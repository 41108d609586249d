#pragma once

#include "platform/math/Vec2.h"

namespace Platform {

class Button;
class Canvas;

namespace Ui {

// What a point on a canvas (canvas units, origin at the lower-left corner) falls on. Widgets
// draw in hierarchy order, so a child is above its parent and a later sibling above an earlier
// one. Enabled buttons and images with a RectTransform take pointer input; a widget without a
// rectangle is never hit.
struct HitResult {
    // Whether such a widget holds the point: the click then stops on this canvas.
    bool covered = false;
    // The topmost such widget when it is a button that accepts clicks; else null, so a click
    // on a panel or on a button that refuses clicks does nothing.
    Button* button = nullptr;
};

HitResult Hit(const Canvas& canvas, Vec2 point);

// The button that takes a click at `point`, or null.
Button* HitTest(const Canvas& canvas, Vec2 point);

}  // namespace Ui
}  // namespace Platform
