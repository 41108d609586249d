/*
 * Draws widgets and debug shapes offscreen and checks the pixels that result. Each test builds an
 * overlay on the offscreen window, loads a scene from JSON text, runs a frame or two and takes a
 * screenshot, which helpers read in canvas coordinates. The fixture first writes a small picture
 * and a sprite that names it into a temporary content folder, so that a scene can show a picture
 * from a file. Colours are held to limits rather than exact values, and text is checked by
 * counting bright pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/content/Content.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/uidraw/DebugDraw.h"
#include "platform/uidraw/UiOverlay.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/World.h"

// Queues a green square for the debug overlay every frame.
class DebugSquare : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(DebugSquare, ::Platform::SceneComponent)

protected:
    void Update() override { Platform::DebugDraw::Rect({280, 200, 30, 30}, {0, 1, 0, 1}); }
};

void DebugSquare::Describe(Platform::TypeBuilder<DebugSquare>& t) {
    t.Name("Tests.DebugSquare");
}

namespace {

// Both scenes give their canvas this same size as reference resolution, which makes one canvas
// unit one pixel. If either side changes alone, the sampled points no longer match the rectangles.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// On a 320 x 240 canvas drawn 1:1, from the lower-left corner: a red panel (20..120 x 20..100),
// a blue button (200..300 x 20..100), the same button refusing clicks (200..300 x 140..220), a
// white heading over the top-left (0..160 x 200..240), a health bar a quarter full of yellow
// (20..120 x 140..180) and a picture of a magenta file (130..190 x 20..100).
constexpr const char* kHud = R"({"objects": [{
  "name": "Hud",
  "components": [{"type": "Platform.Canvas", "fields": {"referenceResolution": [320, 240]}}],
  "children": [
    {"name": "Panel",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [20, 20], "sizeDelta": [100, 80]}},
       {"type": "Platform.Image", "fields": {"color": "#ff0000"}}]},
    {"name": "Play",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [200, 20], "sizeDelta": [100, 80]}},
       {"type": "Platform.Image", "fields": {"color": "#0000ff"}},
       {"type": "Platform.Button"}]},
    {"name": "Locked",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [200, 140], "sizeDelta": [100, 80]}},
       {"type": "Platform.Image", "fields": {"color": "#0000ff"}},
       {"type": "Platform.Button", "fields": {"interactable": false}}]},
    {"name": "Title",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                   "sizeDelta": [160, 40]}},
       {"type": "Platform.Text",
        "fields": {"text": "SIEGE", "fontSize": 36, "color": "#ffffff"}}]},
    {"name": "Health",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [20, 140], "sizeDelta": [100, 40]}},
       {"type": "Platform.Slider", "fields": {"value": 0.25}},
       {"type": "Platform.Image", "fields": {"color": "#ffff00"}}]},
    {"name": "Picture",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [130, 20], "sizeDelta": [60, 80]}},
       {"type": "Platform.Image", "fields": {"sprite": {"asset": "sprites/Dot"}}}]}]
}]})";

struct Pixel {
    int r, g, b;
};

class UiScreenshot : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene texts name their components by type, as in "Platform.Canvas", so the types
        // have to be registered before a scene is loaded.
        Platform::RegisterUiTypes();
        // The process id keeps test processes that run at the same time from writing to, and
        // removing, each other's folder.
        content = std::filesystem::temp_directory_path() /
                  ("siege_ui_content_" + std::to_string(::getpid()));
        std::filesystem::create_directories(content / "sprites");
        std::filesystem::create_directories(content / "textures");
        // The stream is a temporary that closes at the end of this statement, so the file is fully
        // written before anything loads it.
        std::ofstream(content / "sprites" / "Dot.json")
            << R"({"type": "Platform.Sprite", "fields": {"texturePath": "textures/dot.png"}})";
        std::string error;
        // A single pixel with full red and blue and no green: magenta. If the write fails, the
        // assertion leaves SetUp before the root is set or the window opened.
        ASSERT_TRUE(Platform::WritePng((content / "textures" / "dot.png").string(),
                                       {1, 1, {255, 0, 255, 255}}, error))
            << error;
        // The scene's "sprites/Dot" and the sprite's "textures/dot.png" both name files inside
        // this folder.
        Platform::Content::SetRoot(content.string());
        gl.Open(kWidth, kHeight);
    }

    void TearDown() override {
        WorldTest::TearDown();
        std::filesystem::remove_all(content);
        // The overlay goes while the window and renderer it was built on are still open. It is
        // null if the test never got as far as making one, and reset then does nothing.
        overlay.reset();
        gl.Close();
    }

    std::filesystem::path content;
    Tests::OffscreenGl gl;
    std::unique_ptr<Platform::UiOverlay> overlay;
};

// A canvas point (from the lower-left) read from an image whose rows run from the top.
Pixel At(const Platform::PixelImage& image, int x, int y) {
    // Canvas row 0 is the last image row, 239. For 70, 60 that gives row 179, pixel 179 x 320 + 70
    // = 57350 and byte 229400. Nothing is checked here: x must be in 0..319, y in 0..239, and the
    // image kWidth x kHeight with four bytes a pixel.
    const uint8_t* p = image.rgba.data() + (static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4;
    return {p[0], p[1], p[2]};
}

// The white pixels the heading's glyphs put in its rectangle.
int HeadingGlyphPixels(const Platform::PixelImage& image) {
    // The heading hangs from the top-left corner with a size of 160 x 40, so its rows are 240 - 40
    // = 200 up to 239.
    int bright = 0;
    for (int y = 200; y < 240; ++y) {
        for (int x = 0; x < 160; ++x) {
            const Pixel p = At(image, x, y);
            // The conditional binds last, so the whole chain of comparisons yields the 1 or 0 that
            // is added.
            bright += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
        }
    }
    return bright;
}

TEST_F(UiScreenshot, WidgetsShowTheirColoursWhereTheirRectanglesAre) {
    overlay = std::make_unique<Platform::UiOverlay>(gl.Window(), gl.Renderer());
    Platform::Content::LoadSceneFromText(kHud, "Hud");
    Platform::SceneObject::Create("Debug").AddComponent<DebugSquare>();
    // The debug square is queued from its Update, so a frame has to run before the screenshot can
    // show it.
    Frame();
    const Platform::PixelImage image = gl.Screenshot();
    // This has to stop the test on a mismatch, because At would read past the end of a smaller
    // image.
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);

    const Pixel panel = At(image, 70, 60);
    EXPECT_GT(panel.r, 250);
    EXPECT_LT(panel.g + panel.b, 5);
    const Pixel play = At(image, 250, 60);
    EXPECT_GT(play.b, 250);
    EXPECT_LT(play.r + play.g, 5);
    // Just outside the panel and between the widgets: the black of a frame with no camera.
    const Pixel outside = At(image, 125, 60);
    // The sampled x of 125 falls in the gap between the panel, which ends at 120, and the picture,
    // which starts at 130.
    EXPECT_LT(outside.r + outside.g + outside.b, 5);
    // Refusing clicks, the button is faded into the black behind it.
    const Pixel locked = At(image, 250, 180);
    // Two limits are needed: above 40 the button is still drawn, and below 160 it is clearly
    // dimmer than the same blue on Play, which must exceed 250.
    EXPECT_GT(locked.b, 40);
    EXPECT_LT(locked.b, 160);
    EXPECT_GT(HeadingGlyphPixels(image), 50) << "no text drawn";
    // A quarter of the bar is filled; the rest is its dark track.
    const Pixel filled = At(image, 40, 160);
    // The bar starts at 20 and is 100 wide, so a value of 0.25 fills 20..45: x 40 is in the fill
    // and x 100 in the track. Full yellow adds up to 510 in red and green.
    EXPECT_GT(filled.r + filled.g, 500);
    EXPECT_LT(filled.b, 5);
    const Pixel track = At(image, 100, 160);
    EXPECT_LT(track.r + track.g, 60);
    const Pixel picture = At(image, 160, 60);
    EXPECT_GT(picture.r, 250);
    EXPECT_LT(picture.g, 5);
    EXPECT_GT(picture.b, 250);
    // The debug square, over everything.
    const Pixel debug = At(image, 295, 215);
    // The point 295, 215 is in the square (280..310 x 200..230) and also in the corner of the
    // locked button (200..300 x 140..220), so green here shows the drawing order too.
    EXPECT_GT(debug.g, 250);
    EXPECT_LT(debug.r + debug.b, 5);
}

// Two buttons with white labels over the black of a frame without a camera: one takes clicks
// (0..160 x 0..240), the other refuses them (160..320 x 0..240).
constexpr const char* kLabelledButtons = R"({"objects": [{
  "name": "Shop",
  "components": [{"type": "Platform.Canvas", "fields": {"referenceResolution": [320, 240]}}],
  "children": [
    {"name": "Open",
     "components": [
       {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}},
       {"type": "Platform.Button"}],
     "children": [
       {"name": "Label",
        "components": [
          {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Platform.Text", "fields": {"text": "MMM", "fontSize": 48, "color": "#ffffff", "alignment": "MiddleCenter"}}]}]},
    {"name": "Shut",
     "components": [
       {"type": "Platform.RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"type": "Platform.Button", "fields": {"interactable": false}}],
     "children": [
       {"name": "Label",
        "components": [
          {"type": "Platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Platform.Text", "fields": {"text": "MMM", "fontSize": 48, "color": "#ffffff", "alignment": "MiddleCenter"}}]}]}]
}]})";

// Pixels of the columns fromX..toX at least this bright on every channel.
int BrightPixels(const Platform::PixelImage& image, int fromX, int toX, int brightness) {
    // The column toX is left out, so 0..160 and 160..320 split the image without counting a column
    // twice.
    int bright = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const Pixel p = At(image, x, y);
            bright += p.r >= brightness && p.g >= brightness && p.b >= brightness ? 1 : 0;
        }
    }
    return bright;
}

// These buttons have no image, so the bright pixels come from the labels. A label is a child
// object of its button, and the fade has to reach it from there.
TEST_F(UiScreenshot, AButtonThatRefusesClicksFadesItsLabelsWithIt) {
    overlay = std::make_unique<Platform::UiOverlay>(gl.Window(), gl.Renderer());
    Platform::Content::LoadSceneFromText(kLabelledButtons, "Shop");
    Frame();
    const Platform::PixelImage image = gl.Screenshot();
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);
    EXPECT_GT(BrightPixels(image, 0, 160, 240), 100);
    // Still there to read, but dimmed.
    EXPECT_EQ(BrightPixels(image, 160, 320, 160), 0);
    // The working label above has over 100 pixels at 240 or more. Here none may reach 160, yet
    // over 100 must reach 60, so a label that vanished would fail as well.
    EXPECT_GT(BrightPixels(image, 160, 320, 60), 100);
}

TEST_F(UiScreenshot, AMissingFontFallsBackToTheBuiltInOneWithOneWarning) {
    overlay =
        std::make_unique<Platform::UiOverlay>(gl.Window(), gl.Renderer(), "/nonexistent/font.ttf");
    // The warning is expected from building the overlay, before any text is drawn.
    ASSERT_EQ(TakeWarnings().size(), 1U);
    Platform::Content::LoadSceneFromText(kHud, "Hud");
    Frames(2);
    const Platform::PixelImage image = gl.Screenshot();
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);
    // It is enough that some text shows, so the limit is lower than for the default font.
    EXPECT_GT(HeadingGlyphPixels(image), 20) << "no text drawn";
}

}  // namespace
