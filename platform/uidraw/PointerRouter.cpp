/*
 * Turns SDL mouse and finger events into button presses and clicks. Each pointer that goes down
 * takes a slot remembering the button under it; moves update whether it is still over that button,
 * and a release frees the slot and clicks if the same button is topmost there. Hit tests gather
 * the canvases afresh, so they follow the current scene. The painter asks IsPressed for the look.
 */
#include "platform/uidraw/PointerRouter.h"

#include <SDL2/SDL.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Clicks.h"
#include "platform/ui/HitTest.h"
#include "platform/uidraw/CanvasFit.h"

namespace Platform {
namespace {

// Fingers report fractions of the window; the mouse reports window points.
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger, const RenderViewport& viewport) {
    return Vec2::Scale({finger.x, finger.y}, CanvasFit::WindowPoints(viewport));
}

Vec2 MousePoint(int32_t x, int32_t y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void PointerRouter::Handle(const SDL_Event& event, const RenderViewport& viewport) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID; those are
            // dropped, as the finger events below already handle them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Press(kMouse, MousePoint(event.button.x, event.button.y), viewport);
            } else {
                Release(kMouse, MousePoint(event.button.x, event.button.y), viewport);
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Move(kMouse, MousePoint(event.motion.x, event.motion.y), viewport);
            }
            return;
        case SDL_FINGERDOWN:
            Press(event.tfinger.fingerId, FingerPoint(event.tfinger, viewport), viewport);
            return;
        case SDL_FINGERMOTION:
            Move(event.tfinger.fingerId, FingerPoint(event.tfinger, viewport), viewport);
            return;
        case SDL_FINGERUP:
            Release(event.tfinger.fingerId, FingerPoint(event.tfinger, viewport), viewport);
            return;
        default:
            return;
    }
}

bool PointerRouter::IsPressed(const Button& button) const {
    for (const Pointer& pointer : pointers_) {
        // The pointer has to be over the button as well, so sliding off lifts the pressed look and
        // sliding back restores it.
        if (pointer.down && pointer.over && pointer.pressed == &button) {
            return true;
        }
    }
    return false;
}

void PointerRouter::Press(int64_t id, Vec2 windowPoint, const RenderViewport& viewport) {
    // A pointer pressed again without a release seen in between starts over.
    Pointer* pointer = Find(id);
    if (pointer == nullptr) {
        pointer = FreeSlot();
    }
    // With all slots taken the press is ignored, and its later moves and release find no slot
    // either.
    if (pointer == nullptr) {
        return;
    }
    // A press that hits no button still holds its slot until release, with a null button.
    Button* button = TopmostAt(windowPoint, viewport);
    *pointer = {true, id, button, button != nullptr};
}

void PointerRouter::Move(int64_t id, Vec2 windowPoint, const RenderViewport& viewport) {
    Pointer* pointer = Find(id);
    // A press that began off any button cannot pick one up by sliding onto it.
    if (pointer == nullptr || !pointer->pressed) {
        return;
    }
    pointer->over = pointer->pressed == TopmostAt(windowPoint, viewport);
}

void PointerRouter::Release(int64_t id, Vec2 windowPoint, const RenderViewport& viewport) {
    Pointer* pointer = Find(id);
    if (pointer == nullptr) {
        return;
    }
    // The button is copied out and the slot cleared before Click, so whatever the click sets off
    // finds this pointer already up.
    Button* pressed = pointer->pressed.Get();
    *pointer = {};
    // The hit test is repeated at the release point instead of relying on over, which is as old as
    // the last move.
    if (pressed != nullptr && pressed == TopmostAt(windowPoint, viewport)) {
        Clicks::Click(*pressed);
    }
}

PointerRouter::Pointer* PointerRouter::Find(int64_t id) {
    for (Pointer& pointer : pointers_) {
        // The down test matters because a cleared slot still has an id value that could match.
        if (pointer.down && pointer.id == id) {
            return &pointer;
        }
    }
    return nullptr;
}

PointerRouter::Pointer* PointerRouter::FreeSlot() {
    for (Pointer& pointer : pointers_) {
        if (!pointer.down) {
            return &pointer;
        }
    }
    return nullptr;
}

Button* PointerRouter::TopmostAt(Vec2 windowPoint, const RenderViewport& viewport) {
    const std::vector<Canvas*>& canvases = canvases_.Gather();
    // Backwards through the drawing order, so the canvas painted last is asked first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        const CanvasFit fit = CanvasFit::For(canvas.referenceResolution, viewport);
        // Skipped before ToCanvas, which would divide by a zero scale.
        if (fit.IsEmpty()) {
            continue;
        }
        // A widget that holds the point keeps the click from the canvases below.
        const Ui::HitResult hit = Ui::Hit(canvas, fit.ToCanvas(windowPoint));
        if (hit.covered) {
            // This is null when the covering widget belongs to no button; the search stops there
            // all the same.
            return hit.button;
        }
    }
    return nullptr;
}

}  // namespace Platform
