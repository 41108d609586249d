#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// A clickable widget. A player's clicks (the pointer's, found with Ui::HitTest, and an autoplay
// policy's) come through Platform::Clicks, which records and replays them; code may click too.
class Button : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Button, ::Platform::SceneComponent)

    // Whether the button accepts clicks; code flips it as the game allows or refuses them.
    bool interactable = true;
    // Raised for every click the button accepts, in subscription order.
    Event<> OnClick;

    // Interactable, enabled and on an object active in the hierarchy.
    bool AcceptsClicks() const { return interactable && IsActiveAndEnabled(); }
    // Raises OnClick when the button accepts clicks; otherwise the click is lost.
    void Click();
};

}  // namespace Platform
