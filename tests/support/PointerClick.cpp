/*
 * Turns a widget into a mouse click: its rectangle gives a canvas point, CanvasFit turns that into
 * window points, and a press and a release there go onto SDL's queue. They wait there until
 * something polls the events.
 */
#include "tests/support/PointerClick.h"

#include <cmath>
#include <initializer_list>

#include <SDL2/SDL.h>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/uidraw/CanvasFit.h"

namespace Tests {

void PushClick(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

Platform::Vec2 WindowPointOf(const Platform::RectTransform& widget,
                             const Platform::RenderViewport& viewport, Platform::Vec2 within) {
    const auto* canvas = widget.GetSceneObject().GetComponentInParent<Platform::Canvas>();
    // A widget under no canvas is fitted with a zero reference resolution.
    const Platform::Vec2 reference =
        canvas != nullptr ? canvas->referenceResolution : Platform::Vec2::Zero();
    const Platform::Rect rect = widget.ScreenRect();
    const Platform::CanvasFit fit = Platform::CanvasFit::For(reference, viewport);
    // A rectangle from (100, 50) of size (200, 40) gives (200, 70) at its middle before the fit.
    return fit.ToWindow(rect.Min() + Platform::Vec2::Scale(within, rect.Size()));
}

void PushClickOn(const Platform::RectTransform& widget, const Platform::RenderViewport& viewport) {
    const Platform::Vec2 at = WindowPointOf(widget, viewport);
    PushClick(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

}  // namespace Tests
