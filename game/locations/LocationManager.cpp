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
    OnLocationStarted.Invoke(location);
}
