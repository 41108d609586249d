#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace VORKEngine::UI {

// A button with two icons: a click flips isChecked, shows its icon and reports it.
class Toggle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Toggle, ::Platform::SceneComponent)

    Platform::Ref<Platform::Sprite> iconOn;
    Platform::Ref<Platform::Sprite> iconOff;
    // Shows the icon; may be absent.
    Platform::Ref<Platform::Image> iconImage;
    // Raised after every write of IsChecked, also when the value did not change.
    Platform::Event<Toggle&, bool> OnToggled;

    bool IsChecked() const { return isChecked; }
    void IsChecked(bool value);
    // iconOn while checked, iconOff otherwise, on the icon image if there is one.
    void ApplyIcon();

protected:
    // Needs a Button on its object.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Platform::Ref<Platform::Button> button;
    bool isChecked = false;
};

}  // namespace VORKEngine::UI
