/*
 * Checks a texture's pixel access, its change counter and its resizing. Writing a pixel must raise
 * the revision, while a new width or height reaches the pixel array through Apply.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/render/Texture.h"

namespace {

using Platform::Rgba;
using Platform::Texture;

TEST(Texture, OnePixelHoldsItsColourAndChangesBumpTheRevision) {
    Texture& texture = Texture::OnePixel({1.0F, 0.5F, 0.0F, 1.0F});
    EXPECT_EQ(texture.width, 1);
    EXPECT_EQ(texture.height, 1);
    EXPECT_EQ(texture.GetPixel(0, 0), (Rgba{1.0F, 0.5F, 0.0F, 1.0F}));

    const uint32_t before = texture.Revision();
    texture.SetPixel(0, 0, Rgba::Black());
    EXPECT_EQ(texture.GetPixel(0, 0), Rgba::Black());
    EXPECT_GT(texture.Revision(), before);
}

TEST(Texture, ApplyFitsThePixelsToTheSizeAndOutsideIsAnError) {
    Texture& texture = Texture::OnePixel(Rgba::Red());
    texture.width = 2;
    texture.height = 2;
    texture.Apply();
    EXPECT_EQ(texture.pixels.size(), 4U);
    EXPECT_EQ(texture.GetPixel(0, 0), Rgba::Red());
    // Growing from 1x1 to 2x2 keeps the old pixel at (0, 0) and fills the new ones with white.
    EXPECT_EQ(texture.GetPixel(1, 1), Rgba::White());
    // Column 2 is the first one outside a width of 2; negative coordinates are refused as well.
    EXPECT_THROW(texture.GetPixel(2, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(texture.SetPixel(0, -1, Rgba::Red()), Platform::ArgumentOutOfRangeException);
    // An authored size no renderer can take is refused before anything is allocated.
    texture.width = 60000;
    EXPECT_THROW(texture.Apply(), Platform::ArgumentOutOfRangeException);
    // The refused Apply leaves the earlier four pixels in place.
    EXPECT_EQ(texture.pixels.size(), 4U);
}

}  // namespace
