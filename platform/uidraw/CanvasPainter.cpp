/*
 * Turns a canvas's object tree into ImGui draw commands. Paint stores the fit, canvas size and
 * draw list for the length of one call, and Visit walks the tree, handing each object's rectangle
 * and tint down to its children. DrawWidgets converts the rectangle to window points and draws the
 * object's components, with FillBox as the plain fallback for images and slider bars. Drawing
 * order is stacking order, so the sequence of calls decides what covers what.
 */
#include "platform/uidraw/CanvasPainter.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string_view>

#include <imgui.h>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/uidraw/ImGuiColour.h"
#include "platform/uidraw/PointerRouter.h"
#include "platform/uidraw/SpriteTextures.h"

namespace Platform {
namespace {

constexpr Rgba kPressedTint{0.78F, 0.78F, 0.78F, 1.0F};
constexpr Rgba kRefusedTint{0.78F, 0.78F, 0.78F, 0.5F};
constexpr Rgba kSliderTrack{0.08F, 0.08F, 0.08F, 0.6F};
constexpr Rgba kSliderFill{0.9F, 0.9F, 0.9F, 1.0F};

ImVec2 ToImGui(Vec2 v) {
    return {v.x, v.y};
}

// White is the neutral tint, as colours are multiplied componentwise. A disabled button has no say
// in the look, whereas an enabled one that is not interactable fades its subtree.
Rgba ButtonTint(const SceneObject& object, const PointerRouter& pointers) {
    const Button* button = object.GetComponent<Button>();
    if (button == nullptr || !button->IsActiveAndEnabled()) {
        return Rgba::White();
    }
    if (!button->interactable) {
        return kRefusedTint;
    }
    return pointers.IsPressed(*button) ? kPressedTint : Rgba::White();
}

// Where a line of the given width starts across the box, and where the block of lines starts
// down it.
float LineX(TextAlignment alignment, float boxMin, float boxMax, float width) {
    switch (alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return (boxMin + boxMax - width) / 2.0F;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return boxMax - width;
        default:
            return boxMin;
    }
}

float BlockY(TextAlignment alignment, float boxMin, float boxMax, float height) {
    // Window y grows downwards, so boxMin is the top edge and the upper alignments fall to the
    // default.
    switch (alignment) {
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return (boxMin + boxMax - height) / 2.0F;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return boxMax - height;
        default:
            return boxMin;
    }
}

}  // namespace

CanvasPainter::CanvasPainter(const ImFont& font, SpriteTextures& textures,
                             const PointerRouter& pointers)
    : font_(font), textures_(textures), pointers_(pointers) {}

void CanvasPainter::Paint(const Canvas& canvas, const CanvasFit& fit, ImDrawList& list) {
    if (fit.IsEmpty()) {
        return;
    }
    fit_ = fit;
    canvasSize_ = canvas.referenceResolution;
    list_ = &list;
    // isCanvas is true for this root call alone; it lets the painted canvas through the test that
    // stops Visit at other canvases.
    Visit(canvas.GetSceneObject(), Rect::FromMinSize({}, canvasSize_), true, Rgba::White());
    list_ = nullptr;
}

void CanvasPainter::Visit(const SceneObject& object, const Rect& parentLayout, bool isCanvas,
                          Rgba inheritedTint) {
    if (!object.ActiveInHierarchy() || (!isCanvas && object.GetComponent<Canvas>() != nullptr)) {
        return;
    }
    const Rect layout = RectTransform::LayoutOf(object, parentLayout, canvasSize_);
    // Tints multiply down the tree: a pressed button inside another pressed button is drawn at
    // about 0.78 * 0.78 = 0.61 brightness.
    const Rgba tint = inheritedTint * ButtonTint(object, pointers_);
    // An object without a rectangle of its own draws nothing, but its children are still visited
    // with the layout and tint passed through it.
    if (isCanvas || object.GetComponent<RectTransform>() != nullptr) {
        DrawWidgets(object, layout, tint);
    }
    for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
        Visit(object.ChildObject(i), layout, false, tint);
    }
}

void CanvasPainter::DrawWidgets(const SceneObject& object, const Rect& layout, Rgba tint) {
    // The box wants its upper-left corner first. In canvas units that is the left edge at y +
    // height, as y grows upwards there.
    const Box box{fit_.ToWindow({layout.x, layout.y + layout.height}),
                  fit_.ToWindow({layout.x + layout.width, layout.y})};
    const Slider* slider = object.GetComponent<Slider>();
    const bool bar = slider != nullptr && slider->IsActiveAndEnabled();
    const float fill = bar ? slider->NormalizedValue() : 1.0F;
    // The track goes first so that the fill and the object's other widgets land on top of it.
    if (bar) {
        FillBox(box, 1.0F, kSliderTrack * tint);
    }
    bool barFilled = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const SceneComponent& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        // The cast also accepts classes derived from Image, such as ToggleImage.
        if (const auto* image = dynamic_cast<const Image*>(&component)) {
            DrawImage(*image, tint, fill, box);
            // An enabled image on the slider's object takes over the fill, even if it draws
            // nothing itself, and the light bar below is then left out.
            barFilled = bar;
        } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
            DrawText(*text, tint, box);
        }
    }
    if (bar && !barFilled) {
        FillBox(box, fill, kSliderFill * tint);
    }
}

void CanvasPainter::DrawImage(const Image& image, Rgba tint, float fill, const Box& box) {
    const Sprite* sprite = image.sprite.Get();
    Rgba colour = image.color * tint;
    if (sprite != nullptr) {
        colour = colour * sprite->color;
    }
    // The two fractions multiply: an image filled to 0.5 on a slider at 0.5 covers a quarter of
    // the box.
    const float fraction = image.FillAmount() * fill;
    const unsigned int texture = sprite != nullptr ? textures_.TextureOf(*sprite) : 0;
    // Texture 0 stands for no picture, either because there is no sprite or because TextureOf
    // returned 0; the colour still includes the sprite's own.
    if (texture == 0) {
        FillBox(box, fraction, colour);
        return;
    }
    if (fraction <= 0.0F || colour.a <= 0.0F) {
        return;
    }
    const float cutX = box.min.x + (box.max.x - box.min.x) * fraction;
    // ImGui's texture ids are the backend's: GL texture names.
    const auto id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture));
    // The right edge and the texture coordinate are cut by the same fraction, so the picture is
    // cropped and not squeezed: at 0.25, a box 200 wide shows the left quarter of the picture in
    // 50 points.
    list_->AddImage(id, ToImGui(box.min), ImVec2(cutX, box.max.y), ImVec2(0, 0),
                    ImVec2(fraction, 1), ImGuiColour(colour));
}

void CanvasPainter::DrawText(const Text& text, Rgba tint, const Box& box) {
    const float size = static_cast<float>(text.fontSize) * fit_.Scale();
    const Rgba colour = text.color * tint;
    if (text.text.empty() || size <= 0.0F || colour.a <= 0.0F) {
        return;
    }
    const std::string_view all = text.text;
    // Newlines plus one, so a trailing newline counts as an extra empty line and shifts middle and
    // lower text up.
    const size_t lines = static_cast<size_t>(std::count(all.begin(), all.end(), '\n')) + 1;
    float y = BlockY(text.alignment, box.min.y, box.max.y, size * static_cast<float>(lines));
    size_t begin = 0;
    // The test includes begin == size so that the empty line after a trailing newline gets its
    // turn, matching the count above. For "a\n" begin goes 0, 2, 3 and the loop ends after two
    // lines.
    while (begin <= all.size()) {
        const size_t end = std::min(all.find('\n', begin), all.size());
        const char* first = all.data() + begin;
        const char* last = all.data() + end;
        // FLT_MAX and a wrap width of 0 turn off clipping and wrapping, so the measure is that of
        // the whole line.
        const float width = font_.CalcTextSizeA(size, FLT_MAX, 0.0F, first, last).x;
        const float x = LineX(text.alignment, box.min.x, box.max.x, width);
        list_->AddText(&font_, size, ImVec2(x, y), ImGuiColour(colour), first, last);
        y += size;
        begin = end + 1;
    }
}

void CanvasPainter::FillBox(const Box& box, float fill, Rgba colour) {
    if (fill <= 0.0F || colour.a <= 0.0F) {
        return;
    }
    const float cutX = box.min.x + (box.max.x - box.min.x) * fill;
    list_->AddRectFilled(ToImGui(box.min), ImVec2(cutX, box.max.y), ImGuiColour(colour));
}

}  // namespace Platform
