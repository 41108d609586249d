/*
 * Gives the reflection system the names of the text label, its fields and its alignment values.
 * Drawing is done by CanvasPainter, which reads the fields directly.
 */
#include "platform/ui/Text.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void DescribeEnum(EnumBuilder<TextAlignment>& e) {
    // Each value is registered under its own string, so an enumerator added to TextAlignment needs
    // a line here to have a name.
    e.Name("Platform.TextAlignment")
        .Module("Platform")
        .Value("UpperLeft", TextAlignment::UpperLeft)
        .Value("UpperCenter", TextAlignment::UpperCenter)
        .Value("UpperRight", TextAlignment::UpperRight)
        .Value("MiddleLeft", TextAlignment::MiddleLeft)
        .Value("MiddleCenter", TextAlignment::MiddleCenter)
        .Value("MiddleRight", TextAlignment::MiddleRight)
        .Value("LowerLeft", TextAlignment::LowerLeft)
        .Value("LowerCenter", TextAlignment::LowerCenter)
        .Value("LowerRight", TextAlignment::LowerRight);
}

void Text::Describe(TypeBuilder<Text>& t) {
    // Positive() is part of the field's description and does not guard assignments from code;
    // CanvasPainter skips a label whose scaled size is zero or less.
    t.Name("Platform.Text")
        .Module("Platform")
        .Field<&Text::text>("text")
        .Field<&Text::fontSize>("fontSize", Visibility::Public, Positive())
        .Field<&Text::color>("color")
        .Field<&Text::alignment>("alignment");
}

}  // namespace Platform
