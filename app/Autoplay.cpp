/*
 * Plays by itself from references gathered once, when the object is built. Called between frames,
 * it first spends what money it can on upgrades, then decides whether a location has to be
 * started. Purchases and, where a clickable button exists, location changes go through button
 * clicks, so they take the same path as a player's. The scene is not searched again, so objects
 * created later are not noticed, while destroyed ones are met as null references and passed over.
 */
#include "app/Autoplay.h"

#include "app/SceneComponents.h"
#include "framework/economy/UpgradeButton.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Clicks.h"

namespace App {
namespace {

// Climbs the parent chain from the child, starting with the child itself, so a transform counts as
// being under itself.
bool IsUnder(const Platform::Transform& child, const Platform::Transform& ancestor) {
    for (const Platform::Transform* t = &child; t != nullptr; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// A level button that the player could click now, or none.
Platform::Button* Clickable(const SelectLevelButton* level) {
    auto* button = level != nullptr ? level->GetComponent<Platform::Button>() : nullptr;
    return button != nullptr && button->AcceptsClicks() ? button : nullptr;
}

}  // namespace

Autoplay::Autoplay(const Platform::Scene& scene) {
    for (VORKEngine::UpgradeButton* shop : ComponentsInScene<VORKEngine::UpgradeButton>(scene)) {
        auto* button = shop->GetComponent<Platform::Button>();
        // An offer needs both a button to click and an upgrade whose session gives the price and
        // level.
        if (button != nullptr && shop->upgrade) {
            offers_.push_back({button, shop->upgrade->GetSession()});
        }
    }
    for (Location* location : ComponentsInScene<Location>(scene)) {
        locations_.emplace_back(location);
    }
    const std::vector<LocationManager*> managers = ComponentsInScene<LocationManager>(scene);
    manager_ = managers.empty() ? nullptr : managers.front();
    const std::vector<UIManager*> screens = ComponentsInScene<UIManager>(scene);
    screens_ = screens.empty() ? nullptr : screens.front();
    const Platform::SceneObject* victory =
        screens_ && screens_->VICTORY ? &screens_->VICTORY->GetSceneObject() : nullptr;
    for (SelectLevelButton* level : ComponentsInScene<SelectLevelButton>(scene)) {
        levelButtons_.emplace_back(level);
        // The first level button found inside the victory window is kept as next_; it also stays
        // in levelButtons_, where Start may use it.
        if (!next_ && victory != nullptr &&
            IsUnder(level->GetTransform(), victory->GetTransform())) {
            next_ = level;
        }
    }
}

// Nothing before the first frame: a player's first click comes once there is something to see,
// and the location manager starts its location before that frame.
void Autoplay::BeforeFrame() {
    if (Platform::Time::FrameCount() == 0) {
        return;
    }
    // Another round follows only when a purchase changed a level. A click without effect ends the
    // loop, which would otherwise choose the same offer for ever.
    while (BuyCheapest()) {
    }
    const LocationManager* manager = manager_.Get();
    if (manager == nullptr || locations_.empty()) {
        return;
    }
    const bool won = VictoryOpen();
    // A running location is left alone until it is won; with no current location the code goes on
    // to start one.
    if (manager->Current() != nullptr && !won) {
        return;
    }
    // The window's own button, once it can be clicked: it may come on screen after the window.
    if (won && next_) {
        // While the window's button takes no clicks, nothing is started in its place; the next
        // frame tries again.
        if (Platform::Button* next = Clickable(next_.Get())) {
            Platform::Clicks::Click(*next);
        }
    } else if (Location* location = NextLocation()) {
        Start(*location);
    }
}

bool Autoplay::BuyCheapest() {
    const Offer* cheapest = nullptr;
    double price = 0.0;
    for (const Offer& offer : offers_) {
        const Platform::Button* button = offer.button.Get();
        if (button == nullptr || !button->AcceptsClicks() || !offer.session->IsCanBeBuyed()) {
            continue;
        }
        const double asked = offer.session->GetNextLevelPrice();
        // The strict comparison lets the earlier offer stand at a tie: of prices 30, 20 and 20 the
        // second is bought.
        if (cheapest == nullptr || asked < price) {
            cheapest = &offer;
            price = asked;
        }
    }
    if (cheapest == nullptr) {
        return false;
    }
    // The level has to be read before the click, since a changed level is the sign that the click
    // bought something.
    const int32_t level = cheapest->session->Level();
    Platform::Clicks::Click(*cheapest->button);
    return cheapest->session->Level() != level;
}

Location* Autoplay::NextLocation() const {
    const LocationManager* manager = manager_.Get();
    const Location* current = manager != nullptr ? manager->Current() : nullptr;
    size_t next = 0;
    for (size_t i = 0; i < locations_.size(); ++i) {
        if (current != nullptr && locations_[i].Get() == current) {
            // Wraps at the end: with three locations and the last one (index 2) current, next is
            // (2 + 1) % 3 = 0.
            next = (i + 1) % locations_.size();
        }
    }
    // A location destroyed since the scene loaded is passed over.
    for (size_t i = 0; i < locations_.size(); ++i) {
        // Tries the whole list once from next on, so the current location comes last: with three
        // locations and index 0 current the order is 1, 2, 0. A lone location therefore follows
        // itself.
        if (Location* location = locations_[(next + i) % locations_.size()].Get()) {
            return location;
        }
    }
    return nullptr;
}

bool Autoplay::VictoryOpen() const {
    const UIManager* screens = screens_.Get();
    return screens != nullptr && screens->VICTORY && screens->VICTORY->IsOpened();
}

// As the player would: by a level button for it that can be clicked, else straight away.
void Autoplay::Start(Location& location) {
    for (const Platform::Ref<SelectLevelButton>& level : levelButtons_) {
        // A matching button that takes no clicks is skipped, as a later one for the same location
        // may take them.
        if (level && level->location == &location) {
            if (Platform::Button* button = Clickable(level.Get())) {
                Platform::Clicks::Click(*button);
                return;
            }
        }
    }
    if (LocationManager* manager = manager_.Get()) {
        manager->StartLocation(location);
    }
}

}  // namespace App
