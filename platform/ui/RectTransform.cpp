/*
 * Works out interface rectangles on demand. ChildLayout recurses up the parents until it meets a
 * canvas or runs past a root, and on the way back LayoutOf turns each parent's rectangle into the
 * next object's. Nothing is cached here, so a changed anchor shows at the next query, and each
 * query pays for the walk again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

// The rectangle `object` gives its children; a walk up that stops at the first canvas.
Rect ChildLayout(const SceneObject* object, Vec2 canvasSize) {
    const Rect canvas = Rect::FromMinSize({}, canvasSize);
    if (object == nullptr || object->GetComponent<Canvas>() != nullptr) {
        return canvas;
    }
    return RectTransform::LayoutOf(*object, ChildLayout(object->ParentObject(), canvasSize),
                                   canvasSize);
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Name("Platform.RectTransform")
        .Module("Platform")
        .Field<&RectTransform::anchorMin>("anchorMin")
        .Field<&RectTransform::anchorMax>("anchorMax")
        .Field<&RectTransform::pivot>("pivot")
        .Field<&RectTransform::anchoredPosition>("anchoredPosition")
        .Field<&RectTransform::sizeDelta>("sizeDelta");
}

Rect RectTransform::RectIn(const ::Platform::Rect& parent) const {
    const Vec2 boxMin = parent.Min() + Vec2::Scale(anchorMin, parent.Size());
    const Vec2 boxSize = Vec2::Scale(anchorMax - anchorMin, parent.Size());
    const Vec2 size = boxSize + sizeDelta;
    // With a 200 by 100 parent at the origin, both anchors and the pivot at 0.5, no offset and a
    // sizeDelta of 100 by 100, the anchor box is the point (100, 50), and the rectangle's
    // lower-left corner lands at (50, 0).
    const Vec2 pivotAt = boxMin + Vec2::Scale(pivot, boxSize) + anchoredPosition;
    return ::Platform::Rect::FromMinSize(pivotAt - Vec2::Scale(pivot, size), size);
}

Rect RectTransform::ScreenRect(Vec2 canvasSize) const {
    return ChildLayout(&GetSceneObject(), canvasSize);
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>();
    return ScreenRect(canvas != nullptr ? canvas->referenceResolution : Vec2::Zero());
}

Rect RectTransform::Rect() const {
    // The position drops out and the size alone is kept: 100 by 40 with a pivot of (0.5, 0.5)
    // gives a corner at (-50, -20).
    const Vec2 size = ScreenRect().Size();
    return ::Platform::Rect::FromMinSize(-Vec2::Scale(pivot, size), size);
}

Rect RectTransform::LayoutOf(const SceneObject& object, const ::Platform::Rect& parentLayout,
                             Vec2 canvasSize) {
    if (object.GetComponent<Canvas>() != nullptr) {
        return ::Platform::Rect::FromMinSize({}, canvasSize);
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        return rect->RectIn(parentLayout);
    }
    return parentLayout;
}

}  // namespace Platform
