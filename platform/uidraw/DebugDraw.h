#pragma once

#include <cstddef>
#include <string_view>

#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/ui/Rect.h"

namespace Platform {

// Immediate-mode drawing for diagnostics: text and rectangles queued for the current frame and
// drawn over the interface by the interface overlay at the frame's render, which empties the
// queue. What is queued after that, or in a frame with no overlay to draw it (headless), is
// dropped when the next frame queues or reads. Positions are in
// window points from the lower-left corner, +y up. The queue reuses its storage, so a steady
// stream of calls allocates nothing.
class DebugDraw {
public:
    enum class Kind { Text, Rect };

    struct Item {
        Kind kind = Kind::Rect;
        // For text, x and y are the upper-left corner of its first line.
        ::Platform::Rect rect;
        Rgba colour;
        // Text height, or a rectangle's outline width (0 fills it).
        float size = 0.0F;
        // Valid until the next call that queues.
        std::string_view text;
    };

    static constexpr float kDefaultTextSize = 16.0F;

    // The tint every item queued from now on takes, componentwise; white at first.
    static Rgba Colour();
    static void Colour(Rgba tint);

    static void Text(Vec2 position, std::string_view text, Rgba colour = Rgba::White(),
                     float size = kDefaultTextSize);
    // Filled, or only its outline when outlineWidth is above 0.
    static void Rect(const ::Platform::Rect& rect, Rgba colour, float outlineWidth = 0.0F);

    // The current frame's items, in the order they were queued.
    static size_t Count();
    static Item At(size_t index);
    static void Clear();
};

}  // namespace Platform
