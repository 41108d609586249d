#pragma once

#include <memory>
#include <vector>

#include "framework/economy/UpgradeSession.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/ui/SelectLevelButton.h"
#include "game/ui/UIManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace App {

// Plays the campaign for the player, between frames, where a player's clicks come in: it buys
// the cheapest upgrade that can be bought, by a click on its button as a player would make it,
// and once the victory window is open it goes on to the next location, by the window's level
// button or, without one, through the location manager: the next location in scene order, the
// last followed by the first. With no location running it starts the first one the same way
// (by a level button for it, as the main menu has). What the scene lacks (upgrade buttons,
// locations, a victory window) it does without.
class Autoplay {
public:
    // Finds the scene's upgrade buttons, locations, location manager and screens once.
    explicit Autoplay(const Platform::Scene& scene);

    // Every purchase there is money for, cheapest first, then the next location if the last
    // one is won.
    void BeforeFrame();
    // Clicks the button of the cheapest upgrade that can be bought now (the first such in scene
    // order at equal prices); false when none can, or the click bought nothing.
    bool BuyCheapest();
    // The location after the current one in scene order; the first when none runs.
    Location* NextLocation() const;

private:
    struct Offer {
        Platform::Ref<Platform::Button> button;
        std::shared_ptr<VORKEngine::UpgradeSession> session;
    };

    bool VictoryOpen() const;
    void Start(Location& location);

    std::vector<Offer> offers_;
    std::vector<Platform::Ref<Location>> locations_;
    std::vector<Platform::Ref<SelectLevelButton>> levelButtons_;
    Platform::Ref<LocationManager> manager_;
    Platform::Ref<UIManager> screens_;
    // The victory window's own level button, if it has one.
    Platform::Ref<SelectLevelButton> next_;
};

}  // namespace App
