#pragma once

#include <cstdint>

#include "platform/math/Vec2.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// The root of a widget tree. Its object and everything below it lay out in a rectangle of
// referenceResolution units with the origin at the lower-left corner, whatever the screen.
class Canvas : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Canvas, ::Platform::SceneComponent)

    // A portrait phone screen unless authored otherwise.
    Vec2 referenceResolution{1080.0F, 1920.0F};
    // Canvases draw in rising order, so a higher one covers a lower one.
    int32_t sortOrder = 0;
};

}  // namespace Platform
