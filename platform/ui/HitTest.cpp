/*
 * Finds what a canvas point falls on by walking the object tree from the canvas down, parents
 * before children. Each layout is computed from its parent's on the way, and a later hit replaces
 * an earlier one.
 */
#include "platform/ui/HitTest.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Ui {
namespace {

struct Probe {
    Vec2 canvasSize;
    Vec2 point;
    // The last hit in drawing order is the topmost so far.
    HitResult topmost;

    void Visit(const SceneObject& object, const Rect& parentLayout) {
        // An inactive object hides its whole subtree, so the walk stops here.
        if (!object.ActiveInHierarchy()) {
            return;
        }
        const Rect layout = RectTransform::LayoutOf(object, parentLayout, canvasSize);
        if (object.GetComponent<RectTransform>() != nullptr && layout.Contains(point)) {
            Button* button = object.GetComponent<Button>();
            const Image* image = object.GetComponent<Image>();
            const bool isButton = button != nullptr && button->Enabled();
            if (isButton || (image != nullptr && image->Enabled())) {
                // A button that refuses clicks still replaces the hit below it, leaving covered
                // true with no button.
                topmost = {true, isButton && button->AcceptsClicks() ? button : nullptr};
            }
        }
        // Children are visited even when the point misses this object, since they may extend
        // beyond its rectangle.
        for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
            Visit(object.ChildObject(i), layout);
        }
    }
};

}  // namespace

HitResult Hit(const Canvas& canvas, Vec2 point) {
    Probe probe{canvas.referenceResolution, point, {}};
    const Rect whole = Rect::FromMinSize({}, canvas.referenceResolution);
    probe.Visit(canvas.GetSceneObject(), whole);
    return probe.topmost;
}

Button* HitTest(const Canvas& canvas, Vec2 point) {
    return Hit(canvas, point).button;
}

}  // namespace Platform::Ui
