/*
 * Checks that an image limits its fill amount to the range from 0 to 1, and that a toggle image
 * switches its shown sprite with its state.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include "platform/content/DataAsset.h"
#include "platform/ui/ToggleImage.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Sprite;

using ImageTest = Tests::WorldTest;

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    Platform::Image& image = UiTests::Child(nullptr, "Fill").AddComponent<Platform::Image>();
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    image.FillAmount(0.4F);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.4F);
    // Out-of-range values are clamped, not rejected: -1 gives 0 instead of keeping the earlier
    // 0.4.
    image.FillAmount(-1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
    image.FillAmount(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
}

TEST_F(ImageTest, ToggleImageShowsTheSpriteOfItsState) {
    Sprite& on = Platform::DataAsset::CreateInstance<Sprite>();
    Sprite& off = Platform::DataAsset::CreateInstance<Sprite>();
    auto& icon = UiTests::Child(nullptr, "Sound").AddComponent<Platform::ToggleImage>();
    icon.onSprite = on;
    icon.offSprite = off;

    icon.SetOn(true);
    EXPECT_TRUE(icon.IsOn());
    // Compares addresses, since two default sprites could not be told apart by their fields.
    EXPECT_EQ(icon.sprite.Get(), &on);
    icon.SetOn(false);
    EXPECT_FALSE(icon.IsOn());
    EXPECT_EQ(icon.sprite.Get(), &off);
}

}  // namespace
