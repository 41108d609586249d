/*
 * Pushes SDL events into the window's queue and checks what comes out at the far end: a click on
 * the button reaches its listener, a click elsewhere reaches nobody, and Escape makes PollEvents
 * return false. The fixture opens an offscreen window, puts an overlay on it and builds one canvas
 * with one button whose clicks are counted.
 */
#include <gtest/gtest.h>

#include <memory>

#include <SDL2/SDL.h>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/uidraw/UiOverlay.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/PointerClick.h"
#include "tests/support/World.h"

namespace {

using Platform::Button;
using Platform::Canvas;

struct Clicks {
    int count = 0;
    void Count() { ++count; }
};

// Events go through the window's own queue, as a person's mouse and keys do.
class InputPath : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gl.Open(320, 240);
        // A skip or a fatal failure in the calls above does not leave SetUp by itself. Without
        // this return the overlay would be built on a window and renderer that may not have been
        // opened.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        overlay = std::make_unique<Platform::UiOverlay>(gl.Window(), gl.Renderer());
        canvas = &UiTests::Child(nullptr, "Canvas").AddComponent<Canvas>();
        // The lower-left quarter of the 540 x 960 window: x 0..270, y 480..960.
        button =
            &UiTests::Widget(canvas->GetSceneObject(), "Play", {{0, 0}, {0.5F, 0.5F}, {}, {}, {}})
                 .GetSceneObject()
                 .AddComponent<Button>();
        button->OnClick.Add<&Clicks::Count>(&clicks);
    }

    void TearDown() override {
        WorldTest::TearDown();
        // The overlay was built on the window and renderer, so it goes before they are closed.
        overlay.reset();
        gl.Close();
    }

    Tests::OffscreenGl gl;
    std::unique_ptr<Platform::UiOverlay> overlay;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Clicks clicks;
};

TEST_F(InputPath, AClickFromTheWindowReachesTheButtonsListenersAndEscapeCloses) {
    Tests::PushClick(100, 900);
    EXPECT_TRUE(gl.Window().PollEvents());
    EXPECT_EQ(clicks.count, 1);
    // Outside every widget nothing happens.
    Tests::PushClick(400, 100);
    EXPECT_TRUE(gl.Window().PollEvents());
    EXPECT_EQ(clicks.count, 1);

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&escape);
    EXPECT_FALSE(gl.Window().PollEvents());
}

}  // namespace
