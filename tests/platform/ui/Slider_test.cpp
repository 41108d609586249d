/*
 * Checks that a slider keeps what is written to it between its two bounds, reports it as a
 * fraction of the range, and raises its change event on each write with the clamped value. A table
 * of bounds and writes drives the clamping checks, one test per row. A listener that reads the
 * slider back from inside the event drives the other test.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Slider;

struct ClampCase {
    const char* name;
    float minValue;
    float maxValue;
    float written;
    float stored;
    float normalized;
};

class SliderClampTest : public Tests::WorldTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, StoresTheValueWithinTheBounds) {
    Slider& slider = UiTests::Child(nullptr, "Bar").AddComponent<Slider>();
    // The bounds go in before the value, so the write is clamped against the row's own range. With
    // 10..20, 25 is stored as 20, and 12.5 reads as (12.5 - 10) / 10 = 0.25.
    slider.minValue = GetParam().minValue;
    slider.maxValue = GetParam().maxValue;
    slider.Value(GetParam().written);
    EXPECT_FLOAT_EQ(slider.Value(), GetParam().stored);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), GetParam().normalized);
}

// EqualBounds has a range of zero width to divide by; its fraction is expected to be 0.
INSTANTIATE_TEST_SUITE_P(Bounds, SliderClampTest,
                         ::testing::Values(ClampCase{"Inside", 0, 1, 0.25F, 0.25F, 0.25F},
                                           ClampCase{"BelowZero", 0, 1, -0.5F, 0, 0},
                                           ClampCase{"AboveOne", 0, 1, 1.5F, 1, 1},
                                           ClampCase{"OwnBounds", 10, 20, 25, 20, 1},
                                           ClampCase{"OwnBoundsInside", 10, 20, 12.5F, 12.5F,
                                                     0.25F},
                                           ClampCase{"ReversedBounds", 1, 0, 2, 1, 0},
                                           ClampCase{"EqualBounds", 3, 3, 7, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the slider from inside the event, to see what is stored by then.
struct Watcher {
    Slider* slider;
    std::vector<float> heard;
    std::vector<float> stored;
    void OnValueChanged(float value) {
        heard.push_back(value);
        stored.push_back(slider->Value());
    }
};

class SliderTest : public Tests::WorldTest {};

TEST_F(SliderTest, RaisesAfterTheChangeWithTheClampedValueEvenWhenUnchanged) {
    Slider& slider = UiTests::Child(nullptr, "Bar").AddComponent<Slider>();
    Watcher watcher{&slider, {}, {}};
    slider.OnValueChanged.Add<&Watcher::OnValueChanged>(&watcher);

    // The 3 is heard as 1. The write of 1 after it changes nothing and is still heard, hence the
    // second 1.
    slider.Value(0.75F);
    slider.Value(3);
    slider.Value(1);

    EXPECT_EQ(watcher.heard, (std::vector<float>{0.75F, 1, 1}));
    EXPECT_EQ(watcher.stored, watcher.heard);
}

}  // namespace
