#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Rgba.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Sprite.h"

namespace Platform {

// Draws a sprite over the object's rectangle, tinted by color; a disabled image is not drawn.
// Without a sprite it is a plain rectangle of its colour.
class Image : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Image, ::Platform::SceneComponent)

    Ref<Sprite> sprite;
    Rgba color = Rgba::White();

    // How much of the image is drawn, from its left edge: 0 nothing, 1 all of it.
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void FillAmount(float amount);

    // An authored fill outside 0..1 is clamped.
    void OnAfterDeserialize();

private:
    float fillAmount_ = 1.0F;
};

}  // namespace Platform
