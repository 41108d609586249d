/*
 * Keeps a slider's value within its bounds when code sets it and after loading, and maps it to a
 * fraction. Writing minValue or maxValue directly does not clamp the stored value again, so
 * NormalizedValue clamps its own result.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/reflection/Attributes.h"

namespace Platform {

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Name("Platform.Slider")
        .Module("Platform")
        .Field<&Slider::minValue>("minValue")
        .Field<&Slider::maxValue>("maxValue")
        .Field<&Slider::value_>("value", Visibility::Private, SerializeField());
}

void Slider::Value(float value) {
    // Stored before the event is raised, so a handler that reads Value() sees the new value.
    value_ = Clamped(value);
    OnValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) {
        return 0.0F;
    }
    // Reversed bounds work too: from 10 to 0, a value of 8 gives (8 - 10) / (0 - 10) = 0.2.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0F, 1.0F);
}

void Slider::OnAfterDeserialize() {
    value_ = Clamped(value_);
}

float Slider::Clamped(float value) const {
    // std::clamp requires a lower bound that is not above the upper one, so the bounds are put in
    // order first.
    return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

}  // namespace Platform
