#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Rgba.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Where the lines sit inside the label's rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
VORK_REFLECT_ENUM(TextAlignment)

// A text label; it is drawn from these values as they are at drawing time.
class Text : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Text, ::Platform::SceneComponent)

    std::string text;
    // In canvas units, so it reads alike on every screen.
    int32_t fontSize = 36;
    Rgba color = Rgba::Black();
    TextAlignment alignment = TextAlignment::UpperLeft;
};

}  // namespace Platform
