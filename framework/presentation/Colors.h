#pragma once

#include "platform/math/Rgba.h"
#include "platform/render/Texture.h"

namespace VORKEngine {

// A few shared colours and one-pixel textures for debug drawing. The textures are made on first
// use, and made again after a content reset has destroyed them.
class Colors {
public:
    static constexpr Platform::Rgba orange{1, 0.5F, 0, 1};
    static constexpr Platform::Rgba cyan{0, 1, 1, 1};

    static Platform::Texture& whiteTex();
    static Platform::Texture& blackTex();
    static Platform::Texture& orangeTex();

    // The immediate-mode drawing colour, which tints what debug drawing queues after it.
    static Platform::Rgba GUIColor();
    static void GUIColor(Platform::Rgba colour);

    // A new one-pixel texture of the colour, ready to draw.
    static Platform::Texture& MakeTexture(Platform::Rgba col);
};

}  // namespace VORKEngine
