/*
 * Hands out one remembered single-pixel texture per shared colour and forwards the drawing colour
 * to the debug drawer. The getters go through Kept, while MakeTexture itself remembers nothing.
 */
#include "framework/presentation/Colors.h"

#include "platform/core/Ref.h"
#include "platform/uidraw/DebugDraw.h"

namespace VORKEngine {
namespace {

// The reference belongs to the calling getter and is updated in place. A live texture is returned
// without looking at the colour, so each reference must be paired with one colour.
Platform::Texture& Kept(Platform::Ref<Platform::Texture>& kept, Platform::Rgba colour) {
    if (Platform::Texture* texture = kept.Get()) {
        return *texture;
    }
    Platform::Texture& made = Colors::MakeTexture(colour);
    kept = made;
    return made;
}

}  // namespace

Platform::Texture& Colors::whiteTex() {
    static Platform::Ref<Platform::Texture> kept;
    return Kept(kept, Platform::Rgba::White());
}

Platform::Texture& Colors::blackTex() {
    static Platform::Ref<Platform::Texture> kept;
    return Kept(kept, Platform::Rgba::Black());
}

Platform::Texture& Colors::orangeTex() {
    static Platform::Ref<Platform::Texture> kept;
    return Kept(kept, orange);
}

Platform::Rgba Colors::GUIColor() {
    return Platform::DebugDraw::Colour();
}

void Colors::GUIColor(Platform::Rgba colour) {
    Platform::DebugDraw::Colour(colour);
}

Platform::Texture& Colors::MakeTexture(Platform::Rgba col) {
    return Platform::Texture::OnePixel(col);
}

}  // namespace VORKEngine
