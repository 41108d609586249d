#pragma once

#include "framework/core/ScSingleton.h"
#include "game/locations/Location.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

// Switches between the locations, one active at a time, and announces each start. The authored
// current location, if any, starts before the first frame.
class LocationManager : public VORKEngine::Singletons::ScSingleton<LocationManager> {
public:
    VORK_REFLECT_OBJECT(LocationManager, ::Platform::SceneComponent)

    using OnLocationStartedHandler = Platform::Delegate<void(Location& location)>;

    Location* Current() const { return current.Get(); }

    // Deactivates the current location's root, activates this one's, renews its castle and
    // raises OnLocationStarted; starting the current one again deactivates and reactivates it.
    void StartLocation(Location& location);

    Platform::Ref<Location> current;
    Platform::Event<Location&> OnLocationStarted;

protected:
    void Start() override;
};
