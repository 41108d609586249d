/*
 * Checks the switch that ties a checkbox to the game's sound. The fixture builds an audio
 * controller with separate music and sound sources; the tests click the button or call the
 * controller, then compare the toggle's check mark with the mute flags of the sources. Checked
 * means audible, so the two are opposites. The controller holds the real state, and the toggle
 * takes it over when it is created and whenever it becomes active again.
 */
#include "framework/presentation/ui/SoundToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/ui/Toggle.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using Platform::SceneObject;
using VORKEngine::AudioController;
using VORKEngine::UI::SoundToggle;
using VORKEngine::UI::Toggle;

class SoundToggleTest : public SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        SceneObject& object = SceneObject::Create("Audio");
        music = &object.AddComponent<Platform::AudioSource>();
        sound = &object.AddComponent<Platform::AudioSource>();
        controller = &object.AddComponent<AudioController>();
        // Both sources have to be assigned before a test mutes anything, since the tests read the
        // result from these two sources.
        controller->AudioSourceMusic = music;
        controller->AudioSourceSound = sound;
    }

    // Authored unchecked, as if sound were off.
    static Toggle& MakeToggle() {
        SceneObject& object = SceneObject::Create("Sound");
        // The object stays inactive until all three components are on it, because `SoundToggle`
        // looks for its Toggle in Awake and fails without one.
        object.SetActive(false);
        object.AddComponent<Platform::Button>();
        object.AddComponent<Toggle>();
        object.AddComponent<SoundToggle>();
        object.SetActive(true);
        return *object.GetComponent<Toggle>();
    }

    Platform::AudioSource* music = nullptr;
    Platform::AudioSource* sound = nullptr;
    AudioController* controller = nullptr;
};

TEST_F(SoundToggleTest, UncheckingMutesTheMusicAndTheSoundsAndCheckingBringsThemBack) {
    Toggle& toggle = MakeToggle();
    // The toggle was made unchecked, so being checked here shows that it took the controller's
    // unmuted state on activation. The music staying audible shows that its authored value was not
    // pushed the other way.
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_FALSE(music->Mute());

    toggle.GetComponent<Platform::Button>()->Click();
    EXPECT_FALSE(toggle.IsChecked());
    EXPECT_TRUE(music->Mute());
    EXPECT_TRUE(sound->Mute());
    EXPECT_TRUE(controller->SoundMuted());

    toggle.GetComponent<Platform::Button>()->Click();
    EXPECT_FALSE(music->Mute());
    EXPECT_FALSE(sound->Mute());
}

TEST_F(SoundToggleTest, ItShowsTheControllersStateWhenCreated) {
    controller->SoundMuted(true);
    const Toggle& toggle = MakeToggle();
    EXPECT_FALSE(toggle.IsChecked());
    // Taking over the state must not count as a switch by the player: the music is still muted
    // after the toggle was created.
    EXPECT_TRUE(music->Mute());
}

TEST_F(SoundToggleTest, SwitchedWhileAwayItShowsTheSoundsStateWhenItReturns) {
    Toggle& toggle = MakeToggle();
    toggle.GetSceneObject().SetActive(false);
    // Static, so it reaches the controller without any toggle on screen. The inactive toggle hears
    // nothing and keeps its old check mark, which is therefore wrong until it returns.
    SoundToggle::SwitchSound(false);
    EXPECT_TRUE(music->Mute());
    EXPECT_TRUE(sound->Mute());
    EXPECT_TRUE(toggle.IsChecked());

    toggle.GetSceneObject().SetActive(true);
    EXPECT_FALSE(toggle.IsChecked());
    // Back on screen it switches as before.
    toggle.GetComponent<Platform::Button>()->Click();
    // One click is enough, since the toggle came back unchecked. Had it kept its old mark, this
    // click would have unchecked it and left both sources muted.
    EXPECT_FALSE(music->Mute());
    EXPECT_FALSE(sound->Mute());
}

TEST_F(SoundToggleTest, WithoutAToggleItSaysWhy) {
    // The object is active and has no Toggle, so Awake fails during `AddComponent` and leaves a
    // warning naming the object and the component it needs.
    SceneObject::Create("Bare").AddComponent<SoundToggle>();
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{
                  "Awake of 'Bare' failed: SoundToggle needs a Toggle on its object"});
}

}  // namespace
}  // namespace SoundTests
