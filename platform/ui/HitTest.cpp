#include "platform/ui/HitTest.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Ui {
namespace {

struct Probe {
    Vec2 canvasSize;
    Vec2 point;
    // The last hit in drawing order is the topmost so far.
    Button* topmost = nullptr;

    void Visit(const SceneObject& object, const Rect& parentLayout) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        const Rect layout = RectTransform::LayoutOf(object, parentLayout, canvasSize);
        Button* button = object.GetComponent<Button>();
        if (button != nullptr && button->AcceptsClicks() &&
            object.GetComponent<RectTransform>() != nullptr && layout.Contains(point)) {
            topmost = button;
        }
        for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
            Visit(object.ChildObject(i), layout);
        }
    }
};

}  // namespace

Button* HitTest(const Canvas& canvas, Vec2 point) {
    Probe probe{canvas.referenceResolution, point};
    const Rect whole = Rect::FromMinSize({}, canvas.referenceResolution);
    probe.Visit(canvas.GetSceneObject(), whole);
    return probe.topmost;
}

}  // namespace Platform::Ui
