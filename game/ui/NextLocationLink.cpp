/*
 * Retargets the neighbouring SelectLevelButton whenever a location starts. Awake subscribes and
 * then handles the location already running, if there is one, through the same handler; OnDestroy
 * unsubscribes if the manager still exists.
 */
#include "game/ui/NextLocationLink.h"

#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"

void NextLocationLink::Describe(Platform::TypeBuilder<NextLocationLink>& t) {
    using Platform::Visibility;
    t.Name("NextLocationLink")
        .Field<&NextLocationLink::locations>("locations", Visibility::Public, Platform::NotEmpty())
        .Field<&NextLocationLink::button>("button", Visibility::Private);
}

void NextLocationLink::Awake() {
    button = GetComponent<SelectLevelButton>();
    if (!button) {
        throw Platform::InvalidOperationException(
            "NextLocationLink needs a SelectLevelButton on its object");
    }
    locations_ = LocationManager::Instance();
    locations_->OnLocationStarted.Add<&NextLocationLink::OnLocationStarted>(this);
    if (Location* current = locations_->Current()) {
        OnLocationStarted(*current);
    }
}

void NextLocationLink::OnDestroy() {
    if (LocationManager* manager = locations_.Get()) {
        manager->OnLocationStarted.Remove<&NextLocationLink::OnLocationStarted>(this);
    }
}

void NextLocationLink::OnLocationStarted(Location& location) {
    for (size_t i = 0; i < locations.size(); ++i) {
        if (locations[i].Get() == &location) {
            // The remainder wraps the end: of three locations, index 2 leads to 3 % 3 = 0. An
            // empty list never gets here, and of duplicates the first one decides.
            button->location = locations[(i + 1) % locations.size()];
            return;
        }
    }
}
