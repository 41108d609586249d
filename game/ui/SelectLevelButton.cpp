/*
 * Connects a Button's click to a location start. Awake finds the Button on the same object and
 * subscribes, OnClick asks the LocationManager to start the chosen location, and OnDestroy takes
 * the subscription back.
 */
#include "game/ui/SelectLevelButton.h"

#include "game/locations/LocationManager.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"

void SelectLevelButton::Describe(Platform::TypeBuilder<SelectLevelButton>& t) {
    using Platform::Visibility;
    t.Name("SelectLevelButton")
        .Field<&SelectLevelButton::location>("location", Visibility::Public, Platform::NotEmpty())
        .Field<&SelectLevelButton::button>("button", Visibility::Private);
}

void SelectLevelButton::Awake() {
    button = GetComponent<Platform::Button>();
    if (!button) {
        throw Platform::InvalidOperationException("SelectLevelButton needs a Button on its object");
    }
    button->OnClick.Add<&SelectLevelButton::OnClick>(this);
}

void SelectLevelButton::OnDestroy() {
    // If the Button went first, there is nothing left to unsubscribe from.
    if (Platform::Button* clicked = button.Get()) {
        clicked->OnClick.Remove<&SelectLevelButton::OnClick>(this);
    }
}

// A location destroyed since it was authored leaves nothing to start.
void SelectLevelButton::OnClick() {
    if (Location* chosen = location.Get()) {
        LocationManager::Instance().StartLocation(*chosen);
    }
}
