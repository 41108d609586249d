#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/render/RenderViewport.h"
#include "platform/uidraw/ActiveCanvases.h"

union SDL_Event;

namespace Platform {

class Button;

// Turns the window's pointer events into button clicks. A click is a press and a release of
// the same pointer (the left mouse button, or one finger) over the same button, found with
// Ui::HitTest on the canvases from the topmost down; a press or release anywhere else does
// nothing. Clicks go through Platform::Clicks as the events are handled.
class PointerRouter {
public:
    // The viewport is the window's, as the event saw it. Events other than pointer ones are
    // ignored, and so is the mouse SDL makes up from touches (the fingers count already).
    void Handle(const SDL_Event& event, const RenderViewport& viewport);

    // Whether a pointer that pressed the button is held and still over it: the pressed look.
    bool IsPressed(const Button& button) const;

private:
    // Pointer ids: the mouse, or SDL's finger id.
    static constexpr int64_t kMouse = -1;
    // More fingers than this at once are ignored until one lifts.
    static constexpr size_t kMaxPointers = 10;

    struct Pointer {
        bool down = false;
        int64_t id = 0;
        Ref<Button> pressed;
        bool over = false;
    };

    void Press(int64_t id, Vec2 windowPoint, const RenderViewport& viewport);
    void Move(int64_t id, Vec2 windowPoint, const RenderViewport& viewport);
    void Release(int64_t id, Vec2 windowPoint, const RenderViewport& viewport);
    // The held pointer with that id, or a slot for a new one; nullptr when there is none.
    Pointer* Find(int64_t id);
    Pointer* FreeSlot();
    Button* TopmostAt(Vec2 windowPoint, const RenderViewport& viewport);

    std::array<Pointer, kMaxPointers> pointers_{};
    ActiveCanvases canvases_;
};

}  // namespace Platform
