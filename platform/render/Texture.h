#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/math/Rgba.h"

namespace Platform {

// An image of width x height colours, row by row from the bottom. Authored as its size and its
// pixels; missing pixels read as white. The renderer uploads it again when its revision changes,
// which SetPixel and Apply bump.
class Texture : public DataAsset {
public:
    VORK_REFLECT_OBJECT(Texture, ::Platform::DataAsset)

    int32_t width = 1;
    int32_t height = 1;
    std::vector<Rgba> pixels;

    // A new 1 x 1 texture of that colour, ready to draw.
    static Texture& OnePixel(Rgba color);

    void OnAfterDeserialize() { Apply(); }

    // Out-of-range coordinates are an out-of-range error.
    Rgba GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Rgba color);
    // Larger sides than this are an out-of-range error: no GL implementation has to take them.
    static constexpr int32_t kMaxSide = 4096;

    // Takes width, height and pixels as they now are: the size is kept at least 1 x 1 and the
    // pixels are padded with white or cut to fit it. A side over kMaxSide leaves the pixels as they
    // are and is an out-of-range error.
    void Apply();
    uint32_t Revision() const { return revision_; }

private:
    size_t IndexOf(int32_t x, int32_t y) const;

    uint32_t revision_ = 0;
};

}  // namespace Platform
