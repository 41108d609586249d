#include "platform/uidraw/CanvasFit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::CanvasFit;
using Platform::RenderViewport;
using Platform::Vec2;

struct FitCase {
    std::string name;
    Vec2 reference;
    RenderViewport viewport;
    Vec2 windowPoint;
    Vec2 canvasPoint;
};

class CanvasFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitCases, MapsWindowPointsToCanvasUnitsAndBack) {
    const FitCase& c = GetParam();
    const CanvasFit fit = CanvasFit::For(c.reference, c.viewport);
    ASSERT_FALSE(fit.IsEmpty());
    const Vec2 canvas = fit.ToCanvas(c.windowPoint);
    EXPECT_NEAR(canvas.x, c.canvasPoint.x, 1e-3F);
    EXPECT_NEAR(canvas.y, c.canvasPoint.y, 1e-3F);
    const Vec2 window = fit.ToWindow(c.canvasPoint);
    EXPECT_NEAR(window.x, c.windowPoint.x, 1e-3F);
    EXPECT_NEAR(window.y, c.windowPoint.y, 1e-3F);
}

// A 1080 x 1920 canvas; window points count down from the top, canvas units up from the bottom.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasFitCases,
    ::testing::Values(
        FitCase{"TopLeftIsTheCanvasTop", {1080, 1920}, {540, 960, 1}, {0, 0}, {0, 1920}},
        FitCase{"BottomRightIsTheCanvasRight", {1080, 1920}, {540, 960, 1}, {540, 960}, {1080, 0}},
        FitCase{"NearTheBottom", {1080, 1920}, {540, 960, 1}, {100, 900}, {200, 120}},
        // A high-density display: 1080 x 1920 pixels are 540 x 960 points.
        FitCase{"PixelsAreNotPoints", {1080, 1920}, {1080, 1920, 2}, {100, 900}, {200, 120}},
        // Wider than the canvas: the height decides the scale, and the canvas is centred.
        FitCase{"WideWindowCentresTheCanvas", {1080, 1920}, {600, 960, 1}, {30, 960}, {0, 0}},
        FitCase{"LandscapeWindow", {1080, 1920}, {1920, 1080, 1}, {960, 0}, {540, 1920}},
        // Taller than the canvas: the width decides, with margins above and below.
        FitCase{"TallWindow", {1080, 1920}, {540, 1200, 1}, {540, 1080}, {1080, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(CanvasFit, ScalesByTheSmallerRatio) {
    EXPECT_FLOAT_EQ(CanvasFit::For({1080, 1920}, {1920, 1080, 1}).Scale(), 1080.0F / 1920.0F);
    EXPECT_FLOAT_EQ(CanvasFit::For({1080, 1920}, {540, 1200, 1}).Scale(), 0.5F);
}

TEST(CanvasFit, NoAreaMeansNoFit) {
    EXPECT_TRUE(CanvasFit::For({0, 1920}, {540, 960, 1}).IsEmpty());
    EXPECT_TRUE(CanvasFit::For({1080, 1920}, {540, 0, 1}).IsEmpty());
}

}  // namespace
