#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Rect.h"

namespace Platform {

// Places an interface object's rectangle inside its parent's: the nearest ancestor with a
// RectTransform, or the canvas. The anchors are fractions of the parent's rectangle and mark
// out the anchor box; the rectangle is the anchor box grown by sizeDelta, with its pivot moved
// by anchoredPosition from the pivot's place in the anchor box. Equal anchors pin the rectangle
// to a point of the parent; anchors at 0 and 1 stretch it with the parent. Layout is computed
// when asked for, from the authored values, and does not move the object's Transform.
class RectTransform : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(RectTransform, ::Platform::SceneComponent)

    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    // A fraction of the rectangle's own size: the point anchoredPosition places.
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0F, 100.0F};

    // The rectangle in the same space as the given parent rectangle.
    ::Platform::Rect RectIn(const ::Platform::Rect& parent) const;
    // The rectangle in canvas units, for a canvas of the given size.
    ::Platform::Rect ScreenRect(Vec2 canvasSize) const;
    // The same for the nearest canvas above (or on) the object; without one the canvas has no
    // size.
    ::Platform::Rect ScreenRect() const;
    // The rectangle relative to its own pivot (the lower-left corner is -pivot * size).
    ::Platform::Rect Rect() const;
    float RectWidth() const { return Rect().width; }

    // The rectangle an object gives its children, from the one its parent gives: a canvas
    // object gives the whole canvas, a RectTransform its own rectangle, any other object passes
    // its parent's on.
    static ::Platform::Rect LayoutOf(const SceneObject& object,
                                     const ::Platform::Rect& parentLayout, Vec2 canvasSize);
};

}  // namespace Platform
