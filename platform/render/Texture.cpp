/*
 * Keeps an image's size, pixels and revision in step. The fields are public, so code may change
 * them directly and then call Apply, which makes the pixel count fit the size; GetPixel and
 * SetPixel go through IndexOf, which refuses coordinates that do not fit.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"

namespace Platform {

Texture& Texture::OnePixel(Rgba color) {
    Texture& texture = CreateInstance<Texture>();
    // Width and height are still at their default of 1, so one colour fills the image exactly.
    texture.pixels.assign(1, color);
    texture.Apply();
    return texture;
}

Rgba Texture::GetPixel(int32_t x, int32_t y) const {
    return pixels[IndexOf(x, y)];
}

void Texture::SetPixel(int32_t x, int32_t y, Rgba color) {
    pixels[IndexOf(x, y)] = color;
    ++revision_;
}

void Texture::Apply() {
    // Checked before anything changes, so a throw leaves size, pixels and revision as they were.
    if (width > kMaxSide || height > kMaxSide) {
        throw ArgumentOutOfRangeException("a " + std::to_string(width) + " x " +
                                          std::to_string(height) + " texture has a side over " +
                                          std::to_string(kMaxSide));
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Works on the flat list, so a new width moves existing pixels to other coordinates.
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba::White());
    ++revision_;
}

size_t Texture::IndexOf(int32_t x, int32_t y) const {
    // The pixel count is checked too, since width or height may have grown without an Apply.
    if (x < 0 || y < 0 || x >= width || y >= height ||
        pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw ArgumentOutOfRangeException("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                          ") is outside the " + std::to_string(width) + " x " +
                                          std::to_string(height) + " texture");
    }
    // In a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

void Texture::Describe(TypeBuilder<Texture>& t) {
    t.Name("Platform.Texture")
        .Module("Platform")
        .Field<&Texture::width>("width")
        .Field<&Texture::height>("height")
        .Field<&Texture::pixels>("pixels");
}

}  // namespace Platform
