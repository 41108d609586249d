/*
 * Feeds hand-made SDL mouse and finger events straight to a pointer router and checks which
 * buttons end up clicked. A click takes a press and a release on the same button, which must
 * accept clicks and lie on the topmost canvas at that point. The fixture builds one canvas with
 * two buttons in opposite quarters. Their listeners count clicks, throw, or destroy their button.
 */
#include "platform/uidraw/PointerRouter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <SDL2/SDL.h>

#include "platform/scene/Destroy.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Button;
using Platform::Canvas;
using Platform::PointerRouter;
using Platform::RenderViewport;
using Platform::SceneObject;
using UiTests::Layout;

// A 1080 x 1920 canvas in a 540 x 960 window: one window point is two canvas units.
constexpr RenderViewport kWindow{540, 960, 1.0F};

struct Clicks {
    int count = 0;
    void Count() { ++count; }
    void Throw() { throw std::runtime_error("out of gold"); }
    void DestroyButton() {
        ++count;
        Platform::Destroy(button->GetSceneObject());
    }
    // DestroyButton reads this without a null check, so it must be set before that listener is
    // added. The other listeners do not need it.
    Button* button = nullptr;
};

// The which argument tells an ordinary mouse (0 here) from SDL_TOUCH_MOUSEID, the mouse SDL makes
// up out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window, not points as for the mouse: 0.1, 0.9 in a 540 x
// 960 window is the point 54, 864.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class PointerRouterTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = &UiTests::Child(nullptr, "Canvas").AddComponent<Canvas>();
        // Lower-left quarter of the canvas: window points x 0..270, y 480..960.
        play = &AddButton(canvas->GetSceneObject(), "Play", {{0, 0}, {0.5F, 0.5F}, {}, {}, {}});
        // Upper-right quarter: window points x 270..540, y 0..480.
        shop = &AddButton(canvas->GetSceneObject(), "Shop", {{0.5F, 0.5F}, {1, 1}, {}, {}, {}});
    }

    // Empty braces in a layout give a zero Vec2, not the default that Layout declares for the
    // member. The zero sizeDelta makes the button exactly as large as the span of its anchors,
    // where the default would add 100 units each way.
    Button& AddButton(SceneObject& parent, const char* name, const Layout& layout) {
        Button& button =
            UiTests::Widget(parent, name, layout).GetSceneObject().AddComponent<Button>();
        return button;
    }

    void Click(int x, int y) {
        router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, x, y), kWindow);
        router.Handle(MouseButton(SDL_MOUSEBUTTONUP, x, y), kWindow);
    }

    PointerRouter router;
    Canvas* canvas = nullptr;
    Button* play = nullptr;
    Button* shop = nullptr;
    Clicks playClicks;
    Clicks shopClicks;
};

TEST_F(PointerRouterTest, PressAndReleaseOnAButtonClicksItOnly) {
    play->OnClick.Add<&Clicks::Count>(&playClicks);
    shop->OnClick.Add<&Clicks::Count>(&shopClicks);
    // Window point 100, 900 is canvas point 200, 120 (100 x 2, 1920 - 900 x 2), inside Play's
    // 0..540 x 0..960. Likewise 500, 20 becomes 1000, 1880, inside Shop's quarter.
    Click(100, 900);
    EXPECT_EQ(playClicks.count, 1);
    EXPECT_EQ(shopClicks.count, 0);
    Click(500, 20);
    EXPECT_EQ(playClicks.count, 1);
    EXPECT_EQ(shopClicks.count, 1);
}

TEST_F(PointerRouterTest, ClicksThatDoNotReachAnAcceptingButtonDoNothing) {
    play->OnClick.Add<&Clicks::Count>(&playClicks);
    shop->OnClick.Add<&Clicks::Count>(&shopClicks);
    // Upper-left quarter: no widget there.
    Click(100, 100);
    // Pressed on one button, released on the other.
    router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900), kWindow);
    router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 500, 20), kWindow);
    // A button that refuses clicks.
    play->interactable = false;
    Click(100, 900);
    // The right button is not a click.
    SDL_Event right = MouseButton(SDL_MOUSEBUTTONDOWN, 500, 20);
    right.button.button = SDL_BUTTON_RIGHT;
    router.Handle(right, kWindow);
    right.type = SDL_MOUSEBUTTONUP;
    router.Handle(right, kWindow);
    EXPECT_EQ(playClicks.count, 0);
    EXPECT_EQ(shopClicks.count, 0);
}

TEST_F(PointerRouterTest, PressedLookFollowsThePointerOnAndOffItsButton) {
    play->OnClick.Add<&Clicks::Count>(&playClicks);
    router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900), kWindow);
    EXPECT_TRUE(router.IsPressed(*play));
    // The empty upper-left quarter: the pressed look goes off, but the press itself is not
    // forgotten. Back on the button at 200, 700, away from where it was pressed, the release still
    // counts as a click.
    router.Handle(MouseMotion(100, 100), kWindow);
    EXPECT_FALSE(router.IsPressed(*play));
    router.Handle(MouseMotion(200, 700), kWindow);
    EXPECT_TRUE(router.IsPressed(*play));
    router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 200, 700), kWindow);
    EXPECT_FALSE(router.IsPressed(*play));
    EXPECT_EQ(playClicks.count, 1);
}

TEST_F(PointerRouterTest, FingersClickOnceEachThoughSdlAlsoMakesUpAMouse) {
    play->OnClick.Add<&Clicks::Count>(&playClicks);
    shop->OnClick.Add<&Clicks::Count>(&shopClicks);
    // Two fingers down at once, on different buttons, lifted in the other order.
    router.Handle(Finger(SDL_FINGERDOWN, 7, 0.1F, 0.9F), kWindow);
    // The same spot as finger 7 in window points (0.1 x 540, 0.9 x 960). Taken for a real mouse,
    // this press and its release below would click Play a second time.
    router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 54, 864, SDL_TOUCH_MOUSEID), kWindow);
    router.Handle(Finger(SDL_FINGERDOWN, 8, 0.9F, 0.1F), kWindow);
    router.Handle(Finger(SDL_FINGERUP, 8, 0.9F, 0.1F), kWindow);
    router.Handle(Finger(SDL_FINGERUP, 7, 0.1F, 0.9F), kWindow);
    router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 54, 864, SDL_TOUCH_MOUSEID), kWindow);
    EXPECT_EQ(playClicks.count, 1);
    EXPECT_EQ(shopClicks.count, 1);
}

TEST_F(PointerRouterTest, TheTopmostCanvasTakesTheClick) {
    // A second canvas over the first, with a button over "Play".
    auto& over = UiTests::Child(nullptr, "Popup").AddComponent<Canvas>();
    // Both canvases have a button under the clicked point, so the sort order has to decide between
    // them.
    over.sortOrder = 1;
    Button& close = AddButton(over.GetSceneObject(), "Close", {{0, 0}, {1, 1}, {}, {}, {}});
    Clicks closeClicks;
    close.OnClick.Add<&Clicks::Count>(&closeClicks);
    play->OnClick.Add<&Clicks::Count>(&playClicks);
    Click(100, 900);
    EXPECT_EQ(closeClicks.count, 1);
    EXPECT_EQ(playClicks.count, 0);

    // With the upper canvas inactive, the same click gets through to the button it covered.
    over.GetSceneObject().SetActive(false);
    Click(100, 900);
    EXPECT_EQ(playClicks.count, 1);
}

TEST_F(PointerRouterTest, AListenerMayDestroyItsButtonOrFail) {
    playClicks.button = play;
    play->OnClick.Add<&Clicks::DestroyButton>(&playClicks);
    // The Ref turns false once its button is gone, which the plain pointer cannot show. From the
    // click on, play must not be used.
    Platform::Ref<Button> played(*play);
    Click(100, 900);
    EXPECT_EQ(playClicks.count, 1);
    EXPECT_FALSE(played);

    shop->OnClick.Add<&Clicks::Throw>(&shopClicks);
    // The exception must not come out of Handle, or the test would end here. It is expected as a
    // single warning that carries the exception's text.
    Click(500, 20);
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("out of gold"), std::string::npos) << warnings[0];
}

}  // namespace
