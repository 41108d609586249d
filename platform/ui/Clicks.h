#pragma once

#include "platform/core/Event.h"

namespace Platform {

class Button;

// The one way a click from outside the game reaches a button, so that recording a run hears
// every click and a replay makes them again the way they came: the window's pointer, an
// autoplay policy and a replay all click here. A click is delivered at once, with destruction
// during it held until it is over; an exception from a listener is logged as a warning. A
// click a listener makes while one is delivered is part of that one: delivered, not raised.
class Clicks {
public:
    // A player's click, by the pointer or by an autoplay policy acting for the player:
    //   Platform::Clicks::Click(*upgradeButton);
    // A policy clicks between frames (in a headless run too, between two of its frames), where
    // the pointer's clicks come in as the window polls its events before each frame: that is
    // the place a replay gives every click back. Dropped while live clicks are held.
    static void Click(Button& button);
    // A recorded click given back by a replay; it reaches the button while live clicks are held.
    static void Replay(Button& button);

    // A replay holds live clicks for its run, so that a stray click on its window or a policy
    // left on cannot make the run another one. Run state: the platform's reset lets them in.
    static void HoldLiveClicks(bool held);

    // Raised with each click a button accepts, except those a listener makes, before its
    // listeners hear it.
    static Event<Button&>& OnClick();
};

}  // namespace Platform
