/*
 * Keeps the inherited sprite in step with a stored on or off state. Code and loading both go
 * through SetOn; replacing onSprite or offSprite directly shows after the next SetOn.
 */
#include "platform/ui/ToggleImage.h"

#include "platform/reflection/Attributes.h"

namespace Platform {

void ToggleImage::Describe(TypeBuilder<ToggleImage>& t) {
    t.Name("Platform.ToggleImage")
        .Module("Platform")
        .Field<&ToggleImage::onSprite>("onSprite")
        .Field<&ToggleImage::offSprite>("offSprite")
        .Field<&ToggleImage::isOn_>("isOn", Visibility::Private, SerializeField());
}

void ToggleImage::SetOn(bool on) {
    isOn_ = on;
    sprite = on ? onSprite : offSprite;
}

void ToggleImage::OnAfterDeserialize() {
    // The base class runs first, so the sprite picked from isOn_ has the last word.
    Image::OnAfterDeserialize();
    SetOn(isOn_);
}

}  // namespace Platform
