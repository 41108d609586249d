/*
 * Checks how a rectangle is computed from anchors, pivot, position and size delta, first for one
 * rectangle in a given parent and then through a tree under a canvas. The anchors cut a box out of
 * the parent, the size delta is added to that box's size, and the position moves the pivot from
 * its place in the box. The tree tests repeat this from the canvas downwards, so an error in a
 * parent would show in its descendants.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Rect;
using Platform::RectTransform;
using Platform::Vec2;
using UiTests::Layout;

struct RectCase {
    const char* name;
    Layout layout;
    Rect parent;
    Rect expected;
};

class RectInTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectInTest, PlacesTheRectangleInTheParentsAnchorBox) {
    // Needs no scene object, because RectIn receives the parent rectangle as an argument.
    RectTransform rect;
    UiTests::Apply(rect, GetParam().layout);
    EXPECT_EQ(rect.RectIn(GetParam().parent), GetParam().expected);
}

// The parent sits away from the origin, so every case also shows that offsets are relative.
constexpr Rect kParent{100, 200, 400, 800};

// Layout values are anchor minimum, anchor maximum, pivot, position and size delta; rectangles are
// x, y, width, height. For PointAnchorMovesThePivot the anchor is the parent's centre (300, 600),
// the offset moves the pivot to (330, 560), and half of 100 by 60 is taken off to give (280, 530).
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectInTest,
    ::testing::Values(
        RectCase{"CentredPointAnchorKeepsTheSize", {}, kParent, {250, 550, 100, 100}},
        RectCase{"PointAnchorMovesThePivot",
                 {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {30, -40}, {100, 60}},
                 kParent,
                 {280, 530, 100, 60}},
        RectCase{"LowerLeftAnchorAndPivot",
                 {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}},
                 kParent,
                 {110, 220, 50, 40}},
        RectCase{"UpperRightPivotHangsFromTheCorner",
                 {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40}},
                 kParent,
                 {440, 950, 50, 40}},
        RectCase{"StretchFillsTheParent", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {}, {}}, kParent, kParent},
        RectCase{"StretchWithMarginsShrinksEachSide",
                 {{0, 0}, {1, 1}, {0.5F, 0.5F}, {}, {-40, -60}},
                 kParent,
                 {120, 230, 360, 740}},
        RectCase{"StretchShrinksAwayFromThePivot",
                 {{0, 0}, {1, 1}, {0, 1}, {}, {-40, -60}},
                 kParent,
                 {100, 260, 360, 740}},
        RectCase{"TopBarStretchesAcrossOnly",
                 {{0, 1}, {1, 1}, {0.5F, 1}, {0, -20}, {0, 100}},
                 kParent,
                 {100, 880, 400, 100}},
        RectCase{"AnchorBoxOfTheMiddleHalf",
                 {{0.25F, 0.25F}, {0.75F, 0.75F}, {0.5F, 0.5F}, {}, {}},
                 kParent,
                 {200, 400, 200, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTreeTest : public Tests::WorldTest {};

TEST_F(RectTransformTreeTest, NestedRectanglesLayOutFromTheCanvasDown) {
    Platform::SceneObject& root = UiTests::Child(nullptr, "Canvas");
    root.AddComponent<Platform::Canvas>().referenceResolution = {1080, 1920};
    // A canvas's own rectangle is the whole canvas, whatever its anchors say.
    RectTransform& canvasRect = root.AddComponent<RectTransform>();
    RectTransform& panel =
        UiTests::Widget(root, "Panel", {{0, 0}, {1, 1}, {0.5F, 0.5F}, {}, {-80, -80}});
    // An object without a RectTransform hands its parent's rectangle on.
    Platform::SceneObject& group = UiTests::Child(&panel.GetSceneObject(), "Group");
    RectTransform& bar =
        UiTests::Widget(group, "Bar", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -20}, {-100, 120}});
    RectTransform& mark =
        UiTests::Widget(bar.GetSceneObject(), "Mark",
                        {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {-200, 0}, {20, 40}});

    EXPECT_EQ(canvasRect.ScreenRect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(panel.ScreenRect(), (Rect{40, 40, 1000, 1840}));
    // The panel's top is 1880 and its centre x is 540, so the bar's pivot is at (540, 1860). Its
    // width is 1000 - 100 = 900, which gives x = 540 - 450 and y = 1860 - 120.
    EXPECT_EQ(bar.ScreenRect(), (Rect{90, 1740, 900, 120}));
    EXPECT_EQ(mark.ScreenRect(), (Rect{330, 1780, 20, 40}));
    // The local rectangle is measured from the pivot, here the middle of the top edge, hence the
    // negative x and y.
    EXPECT_EQ(bar.Rect(), (Rect{-450, -120, 900, 120}));
    EXPECT_FLOAT_EQ(bar.RectWidth(), 900);
    EXPECT_FLOAT_EQ(mark.RectWidth(), 20);

    // On a wider screen the stretched rectangles follow and the pinned one keeps its size.
    EXPECT_EQ(bar.ScreenRect({1280, 1920}), (Rect{90, 1740, 1100, 120}));
    // The extra 200 units move the bar's centre from 540 to 640, so the mark shifts by 100.
    EXPECT_EQ(mark.ScreenRect({1280, 1920}), (Rect{430, 1780, 20, 40}));
}

TEST_F(RectTransformTreeTest, WithoutACanvasTheParentHasNoSize) {
    RectTransform& lone = UiTests::Child(nullptr, "Lone").AddComponent<RectTransform>();
    // The parent counts as an empty rectangle at the origin, so stretching adds nothing and the
    // size delta alone gives 30 by 10.
    UiTests::Apply(lone, {{0, 0}, {1, 1}, {0, 0}, {5, 5}, {30, 10}});
    EXPECT_EQ(lone.ScreenRect(), (Rect{5, 5, 30, 10}));
}

}  // namespace
