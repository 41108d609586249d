#pragma once

#include <vector>

#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/ui/SelectLevelButton.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// Beside a SelectLevelButton: keeps it pointing at the location after the current one in the
// campaign's order, the last leading back to the first. A current location not in the list
// leaves the button as it is.
class NextLocationLink : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(NextLocationLink, ::Platform::SceneComponent)

    // The campaign in the order it is played; required of content.
    std::vector<Platform::Ref<Location>> locations;

protected:
    // Needs a SelectLevelButton on its object. Links at once, for a button made after the
    // current location started (a window opened for the first time).
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocationStarted(Location& location);

    Platform::Ref<SelectLevelButton> button;
    // The manager subscribed to, which may go before this one does.
    Platform::Ref<LocationManager> locations_;
};
