#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// A bar showing a value between two bounds, 0 and 1 unless authored otherwise.
class Slider : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Slider, ::Platform::SceneComponent)

    float minValue = 0.0F;
    float maxValue = 1.0F;
    // Raised with the stored value after every write, also when it did not change.
    Event<float> OnValueChanged;

    float Value() const { return value_; }
    // Clamped between the bounds (in whichever order they are authored).
    void Value(float value);
    // Where the value sits between minValue and maxValue, from 0 to 1; 0 when they are equal.
    float NormalizedValue() const;

    // An authored value outside the bounds is clamped silently.
    void OnAfterDeserialize();

private:
    float Clamped(float value) const;

    float value_ = 0.0F;
};

}  // namespace Platform
