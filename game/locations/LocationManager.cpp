#include "game/locations/LocationManager.h"

#include "platform/scene/SceneObject.h"

void LocationManager::Describe(Platform::TypeBuilder<LocationManager>& t) {
    t.Name("LocationManager").Field<&LocationManager::current>("current");
}

void LocationManager::Start() {
    if (Location* location = current.Get()) {
        StartLocation(*location);
    }
}

void LocationManager::StartLocation(Location& location) {
    if (Location* previous = current.Get()) {
        previous->GetSceneObject().SetActive(false);
    }
    current = location;
    location.GetSceneObject().SetActive(true);
    // A location played again is a new siege: everyone who hears of the start finds its castle
    // whole.
    if (Castle* castle = location.Castle()) {
        castle->Renew();
    }
    OnLocationStarted.Invoke(location);
}
