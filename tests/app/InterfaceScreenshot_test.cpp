#include <gtest/gtest.h>

#include <memory>

#include "framework/presentation/ui/ArmyCounterUI.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "platform/content/Content.h"
#include "platform/render/gl/PngFile.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/uidraw/UiOverlay.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/content/FindObject.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// On a 1080 x 1920 canvas drawn at half size, from the lower-left corner in pixels: the sound
// toggle (410..520 x 795..850), a counter of the two rammers (20..170 x 790..850), a link button
// (150..390 x 60..120) and the victory window over all of them, its panel at 55..485 x 380..660.
// The counter is created before the units, so it counts them as they are enabled.
constexpr const char* SCREEN = R"({"objects": [
  {"name": "Screen", "components": [
     {"type": "Platform.Canvas", "fields": {"referenceResolution": [1080, 1920]}}],
   "children": [
     {"template": "templates/SoundToggle"},
     {"name": "Army Counter", "components": [
        {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [40, -220], "sizeDelta": [300, 120]}},
        {"type": "Platform.Text", "fields": {"fontSize": 100, "color": "#ffffff", "alignment": "MiddleLeft"}},
        {"type": "VORKEngine.ArmyCounterUI", "fields": {"countUnitIDs": [1]}}]},
     {"name": "Site", "components": [
        {"type": "Platform.RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 120], "sizeDelta": [480, 120]}},
        {"type": "Platform.Image", "fields": {"color": "#2b6cd9"}},
        {"type": "Platform.Button"},
        {"type": "VORKEngine.UI.UrlButton", "fields": {"url": "https://example.org"}}]},
     {"template": "templates/VictoryWindow"}]},
  {"name": "Rammer 1", "components": [{"type": "VORKEngine.ObjectID", "fields": {"id": 1}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Rammer 2", "components": [{"type": "VORKEngine.ObjectID", "fields": {"id": 1}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Archer", "components": [{"type": "VORKEngine.ObjectID", "fields": {"id": 2}}, {"type": "VORKEngine.LifeCycleEvents"}]}
]})";

struct Pixel {
    int r, g, b;
};

Pixel At(const Platform::PixelImage& image, int x, int y) {
    const uint8_t* p = image.rgba.data() + (static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4;
    return {p[0], p[1], p[2]};
}

// Pixels of the counter's rectangle at least this bright: its digits, on black.
int CounterPixels(const Platform::PixelImage& image, int brightness) {
    int bright = 0;
    for (int y = 790; y < 850; ++y) {
        for (int x = 20; x < 170; ++x) {
            const Pixel p = At(image, x, y);
            bright += p.r >= brightness && p.g >= brightness && p.b >= brightness ? 1 : 0;
        }
    }
    return bright;
}

class InterfaceScreenshotTest : public AppTests::AuthoredContentTest {
protected:
    void SetUp() override {
        AuthoredContentTest::SetUp();
        gl.Open(WIDTH, HEIGHT);
    }
    void TearDown() override {
        AuthoredContentTest::TearDown();
        overlay.reset();
        gl.Close();
    }

    Tests::OffscreenGl gl;
    std::unique_ptr<Platform::UiOverlay> overlay;
};

TEST_F(InterfaceScreenshotTest, TheWidgetsShowWhereAndHowTheirStateSays) {
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    overlay = std::make_unique<Platform::UiOverlay>(gl.Window(), gl.Renderer());
    Platform::Content::LoadSceneFromText(SCREEN, "scenes/Interface");
    EXPECT_EQ(Tests::GetObject("Army Counter").GetComponent<VORKEngine::ArmyCounterUI>()->Count(),
              2);
    auto& window = *Tests::GetObject("Victory Window").GetComponent<VORKEngine::UI::PopUpWindow>();
    window.Open();
    Frames(30);
    const Platform::PixelImage open = gl.Screenshot();
    ASSERT_EQ(open.rgba.size(), static_cast<size_t>(WIDTH) * HEIGHT * 4);

    // The panel, between its title and its subtitle.
    const Pixel panel = At(open, 100, 500);
    EXPECT_NEAR(panel.r, 0xe8, 6);
    EXPECT_NEAR(panel.g, 0xb8, 6);
    EXPECT_NEAR(panel.b, 0x4a, 6);
    // Under the window's half-clear backdrop: the toggle's green, darkened, and the digits.
    const Pixel dimmedToggle = At(open, 415, 800);
    EXPECT_GT(dimmedToggle.g, dimmedToggle.r + 20);
    EXPECT_LT(dimmedToggle.g, 140);
    EXPECT_EQ(CounterPixels(open, 200), 0);
    EXPECT_GT(CounterPixels(open, 90), 50);

    Tests::GetObject("Sound Toggle").GetComponent<Platform::Button>()->Click();
    window.Close();
    Frames(30);
    const Platform::PixelImage closed = gl.Screenshot();
    ASSERT_EQ(closed.rgba.size(), static_cast<size_t>(WIDTH) * HEIGHT * 4);

    // The window is gone: the black of a frame without a camera where its panel was.
    const Pixel gone = At(closed, 100, 500);
    EXPECT_LT(gone.r + gone.g + gone.b, 10);
    const Pixel mutedToggle = At(closed, 415, 800);
    EXPECT_NEAR(mutedToggle.r, 0x8a, 6);
    EXPECT_NEAR(mutedToggle.g, 0x8a, 6);
    const Pixel site = At(closed, 160, 70);
    EXPECT_GT(site.b, 200);
    EXPECT_LT(site.r, 60);
    EXPECT_GT(CounterPixels(closed, 200), 50) << "no digits drawn";
}

}  // namespace
