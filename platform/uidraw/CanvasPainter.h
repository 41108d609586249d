#pragma once

#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/ui/Rect.h"
#include "platform/uidraw/CanvasFit.h"

struct ImDrawList;
struct ImFont;

namespace Platform {

class Canvas;
class Image;
class PointerRouter;
class SceneObject;
class SpriteTextures;
class Text;

// Draws a canvas's widgets into an ImGui draw list, in hierarchy order: an object's widgets in
// component order, then its children, so children cover their parents and later siblings the
// earlier ones. Only the canvas object and objects with a RectTransform have a rectangle and
// draw; a canvas further down is left to draw on its own. Looks:
// - an image fills its rectangle from the left edge by its fill amount, with its sprite's
//   picture or as a plain rectangle, tinted by its colour and its sprite's;
// - a button tints its widgets and everything below it, so its labels go with it: darker
//   while pressed, faded while it refuses clicks;
// - a slider is a bar: a dark track, filled from the left up to its value by the images on its
//   object (or a light fill when it has none);
// - a text label draws its lines (broken at newlines) aligned in its rectangle, its font size
//   scaled with the canvas.
class CanvasPainter {
public:
    CanvasPainter(const ImFont& font, SpriteTextures& textures, const PointerRouter& pointers);

    void Paint(const Canvas& canvas, const CanvasFit& fit, ImDrawList& list);

private:
    struct Box {
        Vec2 min;  // upper-left, in window points
        Vec2 max;  // lower-right
    };

    // inheritedTint is that of the buttons above the object.
    void Visit(const SceneObject& object, const Rect& parentLayout, bool isCanvas,
               Rgba inheritedTint);
    void DrawWidgets(const SceneObject& object, const Rect& layout, Rgba tint);
    void DrawImage(const Image& image, Rgba tint, float fill, const Box& box);
    void DrawText(const Text& text, Rgba tint, const Box& box);
    void FillBox(const Box& box, float fill, Rgba colour);

    const ImFont& font_;
    SpriteTextures& textures_;
    const PointerRouter& pointers_;
    // Set for the canvas being painted.
    CanvasFit fit_;
    Vec2 canvasSize_;
    ImDrawList* list_ = nullptr;
};

}  // namespace Platform
