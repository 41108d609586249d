#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Platform {

// An image with two looks: it shows onSprite while on and offSprite while off.
class ToggleImage : public Image {
public:
    VORK_REFLECT_OBJECT(ToggleImage, ::Platform::Image)

    Ref<Sprite> onSprite;
    Ref<Sprite> offSprite;

    bool IsOn() const { return isOn_; }
    // Stores the state and shows its sprite, also when the state did not change.
    void SetOn(bool on);

    // A loaded image shows the sprite of its authored state.
    void OnAfterDeserialize();

private:
    bool isOn_ = false;
};

}  // namespace Platform
