/*
 * Turns a button click into a change of state: OnClick passes the flipped value to IsChecked,
 * which stores it, swaps the icon and raises OnToggled. Code that sets the value takes the same
 * path as a click.
 */
#include "framework/presentation/ui/Toggle.h"

#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"

namespace VORKEngine::UI {

void Toggle::Describe(Platform::TypeBuilder<Toggle>& t) {
    using Platform::Visibility;
    t.Name("VORKEngine.UI.Toggle")
        .Field<&Toggle::button>("button", Visibility::Private)
        .Field<&Toggle::iconOn>("iconOn")
        .Field<&Toggle::iconOff>("iconOff")
        .Field<&Toggle::iconImage>("iconImage")
        .Field<&Toggle::isChecked>("isChecked", Visibility::Private, Platform::SerializeField());
}

void Toggle::IsChecked(bool value) {
    isChecked = value;
    ApplyIcon();
    // Raised last, so a listener finds the new state and icon already in place.
    OnToggled.Invoke(*this, value);
}

void Toggle::ApplyIcon() {
    if (Platform::Image* image = iconImage.Get()) {
        image->sprite = isChecked ? iconOn : iconOff;
    }
}

void Toggle::Awake() {
    button = GetComponent<Platform::Button>();
    if (!button) {
        throw Platform::InvalidOperationException("Toggle needs a Button on its object");
    }
    button->OnClick.Add<&Toggle::OnClick>(this);
    // Shows the authored state without going through IsChecked, so waking raises no OnToggled.
    ApplyIcon();
}

void Toggle::OnDestroy() {
    if (Platform::Button* clicked = button.Get()) {
        clicked->OnClick.Remove<&Toggle::OnClick>(this);
    }
}

void Toggle::OnClick() {
    IsChecked(!isChecked);
}

}  // namespace VORKEngine::UI
