/*
 * Renders a lit box on a plane offscreen and checks the pixels read back as an image in memory.
 * The fixture opens the GL side after the world is set up, a single frame draws the scene, and the
 * screenshot is then sampled at known places. The checks use broad colour relations rather than a
 * stored reference image.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tests/platform/render/RenderScene.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/World.h"

namespace {

using Platform::PrimitiveShape;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class Screenshot : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gl.Open(kWidth, kHeight);
    }

    void TearDown() override {
        // The world is torn down while the GL side is still open.
        WorldTest::TearDown();
        gl.Close();
    }

    Tests::OffscreenGl gl;
};

struct Pixel {
    int r, g, b;
    friend bool operator<(const Pixel& x, const Pixel& y) {
        return std::tie(x.r, x.g, x.b) < std::tie(y.r, y.g, y.b);
    }
};

// The row stride is kWidth, not the image's own width, so the size must be confirmed before
// calling this.
Pixel At(const Platform::PixelImage& image, int x, int y) {
    const uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * kWidth + x) * 4;
    return {p[0], p[1], p[2]};
}

TEST_F(Screenshot, LitBoxOnAPlaneReadsBackFromThePng) {
    auto& ground = RenderTests::MakeMaterial({0.35F, 0.6F, 0.3F, 1});
    auto& red = RenderTests::MakeMaterial({0.85F, 0.15F, 0.1F, 1});
    RenderTests::MakeShape(PrimitiveShape::Plane, {0, 0, 0}, ground, {20, 1, 20});
    RenderTests::MakeShape(PrimitiveShape::Box, {0, 0.75F, 0}, red, {1.5F, 1.5F, 1.5F});
    RenderTests::MakeCamera({0, 2.5F, -5}, {0, 0.75F, 0}).backgroundColor = {0.6F, 0.75F, 0.9F, 1};
    RenderTests::MakeSun({45, 30, 0});
    Frame();
    EXPECT_GT(gl.Renderer().LastFrame().drawCalls, 2U);

    const Platform::PixelImage rgba = gl.Screenshot();
    // Fatal, since a different size would make the sampling below read the wrong pixels or run
    // past the data.
    ASSERT_EQ(rgba.width, kWidth);
    ASSERT_EQ(rgba.height, kHeight);

    std::set<Pixel> colours;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            colours.insert(At(rgba, x, y));
        }
    }
    EXPECT_GT(colours.size(), 20U) << "the image is nearly blank";

    // Row 0 is the top, so this corner shows the background and row 237 the ground.
    const Pixel sky = At(rgba, 2, 2);
    const Pixel box = At(rgba, kWidth / 2, kHeight / 2);
    const Pixel floor = At(rgba, kWidth / 2, kHeight - 3);
    // The background colour arrives unshaded: 0.9 * 255 = 229.5, so 227 to 232 pass.
    EXPECT_NEAR(sky.b, 0.9 * 255, 3);
    EXPECT_GT(box.r, box.g + 40) << "the box is red";
    EXPECT_GT(floor.g, floor.r) << "the ground is green";
    // Fails if the two colours are equal, which is when neither orders before the other.
    EXPECT_FALSE(!(box < sky) && !(sky < box));
}

}  // namespace
