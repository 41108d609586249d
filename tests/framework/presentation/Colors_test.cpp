/*
 * Checks the shared one-pixel textures, the textures made on request and the GUI colour. Shared
 * textures are kept until the content is reset, while requested ones are new on each call. The GUI
 * colour reads and writes the global drawing colour, so a change made in one test would reach the
 * next if the fixture did not restore it.
 */
#include "framework/presentation/Colors.h"

#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/core/Ref.h"
#include "platform/uidraw/DebugDraw.h"
#include "tests/support/World.h"

namespace {

using Platform::Rgba;
using Platform::Texture;
using VORKEngine::Colors;

class ColorsTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Content::Reset();
    }
    // The drawing colour and queue outlive the platform's reset; each test leaves them as it
    // found them.
    void TearDown() override {
        Colors::GUIColor(Rgba::White());
        Platform::DebugDraw::Clear();
        Platform::Content::Reset();
        WorldTest::TearDown();
    }
};

// Size is tested before the pixel, so GetPixel runs only on a texture that has exactly the one
// pixel at (0, 0).
bool IsOnePixelOf(const Texture& texture, Rgba colour) {
    return texture.width == 1 && texture.height == 1 && texture.GetPixel(0, 0) == colour &&
           texture.Revision() > 0;
}

TEST_F(ColorsTest, SharedTexturesAreMadeOnceAndAgainAfterAContentReset) {
    EXPECT_EQ(Colors::orange, (Rgba{1, 0.5F, 0, 1}));
    EXPECT_EQ(Colors::cyan, (Rgba{0, 1, 1, 1}));
    EXPECT_TRUE(IsOnePixelOf(Colors::whiteTex(), Rgba::White()));
    EXPECT_TRUE(IsOnePixelOf(Colors::blackTex(), Rgba::Black()));
    EXPECT_TRUE(IsOnePixelOf(Colors::orangeTex(), Colors::orange));
    EXPECT_EQ(&Colors::whiteTex(), &Colors::whiteTex());

    // The Ref tracks the texture's lifetime: once the reset has destroyed the texture it tests
    // false, and the next call must build another.
    const Platform::Ref<Texture> before = Colors::whiteTex();
    Platform::Content::Reset();
    EXPECT_FALSE(before);
    EXPECT_TRUE(IsOnePixelOf(Colors::whiteTex(), Rgba::White()));
}

TEST_F(ColorsTest, MakeTextureGivesANewReadyTextureEachTime) {
    Texture& first = Colors::MakeTexture(Colors::cyan);
    Texture& second = Colors::MakeTexture(Colors::cyan);
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(IsOnePixelOf(first, Colors::cyan));
}

TEST_F(ColorsTest, TheGuiColourIsTheDrawingColour) {
    EXPECT_EQ(Colors::GUIColor(), Platform::DebugDraw::Colour());
    Colors::GUIColor(Colors::orange);
    EXPECT_EQ(Platform::DebugDraw::Colour(), Colors::orange);
    // A whole frame passes between setting the colour and drawing, so the colour has to survive
    // it.
    Frame();
    Platform::DebugDraw::Text({0, 0}, "tinted");
    EXPECT_EQ(Platform::DebugDraw::At(0).colour, Colors::orange);
}

}  // namespace
