/*
 * Checks that vibration requests reach a game controller as rumble, with SDL's virtual joystick
 * standing in for a real one. The first test shows that requests for no time leave SDL's
 * controllers unstarted. The others start them in the fixture and attach a virtual pad whose
 * callback records the strengths asked for.
 */
#include "platform/vibration/ControllerRumble.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using Platform::ControllerRumble;
using Strengths = std::vector<std::pair<Uint16, Uint16>>;

TEST(ControllerRumbleTest, NothingStartsTheControllersBeforeARequestForSomeTime) {
    // If something had already started the controllers, the checks below would say nothing about
    // ControllerRumble.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
    {
        ControllerRumble rumble;
        rumble.Cancel();
        rumble.Vibrate(0);
        rumble.Vibrate(-250);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
}

// SDL's controllers started for the test, with no real controller connected.
class ControllerRumbleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // A real controller might be rumbled in place of the virtual one, and the record would
        // stay empty.
        if (SDL_NumJoysticks() != 0) {
            GTEST_SKIP() << "a real controller is connected";
        }
    }
    void TearDown() override {
        // TearDown also runs after a skip or a failed attach, when the index is still negative and
        // there is nothing to detach.
        if (virtualIndex >= 0) {
            SDL_JoystickDetachVirtual(virtualIndex);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // A virtual controller that notes the strengths it is asked to rumble at.
    void AttachController(bool canRumble) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        // SDL passes this pointer to the callback, so the list must outlive the pad; TearDown
        // detaches the pad while the fixture still exists.
        desc.userdata = &strengths;
        if (canRumble) {
            desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
                static_cast<Strengths*>(userdata)->emplace_back(low, high);
                return 0;
            };
        }
        virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(virtualIndex, 0) << SDL_GetError();
    }

    Tests::LogCapture log;
    Strengths strengths;
    int virtualIndex = -1;
};

TEST_F(ControllerRumbleWorld, RumblesAtFullStrengthForTheLengthAskedAndCancelStops) {
    AttachController(true);
    {
        ControllerRumble rumble;
        rumble.Vibrate(10'000);
        EXPECT_EQ(strengths, (Strengths{{0xFFFF, 0xFFFF}}));
        rumble.Cancel();
        EXPECT_EQ(strengths, (Strengths{{0xFFFF, 0xFFFF}, {0, 0}}));

        strengths.clear();
        rumble.Vibrate(20);
        // The wait is well beyond the 20 ms asked for, so the rumble is due to end at the update.
        SDL_Delay(100);
        // SDL ends a rumble whose time is up in its update.
        SDL_GameControllerUpdate();
        EXPECT_EQ(strengths, (Strengths{{0xFFFF, 0xFFFF}, {0, 0}}));
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ControllerRumbleWorld, WithoutAControllerThatRumblesItSaysSoOnceAndDoesNothing) {
    AttachController(false);
    ControllerRumble rumble;
    rumble.Vibrate(250);
    rumble.DefaultVibrate();
    rumble.Cancel();
    EXPECT_TRUE(strengths.empty());
    // Two requests were made, but only one message is expected.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "Vibration: no game controller that can rumble; vibration does nothing"}));
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
