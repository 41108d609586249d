/*
 * Checks the authored window and sound toggle templates by driving them through their components
 * and reading back the state they reach. The fixture puts a bare canvas in the scene, and the
 * first two tests instantiate a template under it, act on it, then run frames where a clip has to
 * play. The last test loads the main scene instead and looks at the toggle already placed there.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "framework/presentation/ui/Toggle.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "tests/app/AuthoredContentTest.h"
#include "tests/support/content/FindObject.h"

namespace {

using Platform::SceneObject;
using VORKEngine::UI::PopUpWindow;
using VORKEngine::UI::Toggle;

// The authored widgets, placed on a canvas the way the game's screens hold them.
class InterfaceTemplatesTest : public AppTests::AuthoredContentTest {
protected:
    void SetUp() override {
        AuthoredContentTest::SetUp();
        screen = &SceneObject::Create("Screen");
        screen->AddComponent<Platform::Canvas>();
    }

    // The template becomes a child of the canvas, so switching the screen off or on also reaches
    // the placed widget.
    SceneObject& Place(const std::string& path) {
        return Platform::Instantiate(Platform::Content::LoadTemplate(path),
                                     &screen->GetTransform());
    }

    // Enough frames for the window's 0.36 s clips.
    void Animate() { Frames(30); }

    SceneObject* screen = nullptr;
};

TEST_F(InterfaceTemplatesTest, TheVictoryWindowOpensPieceByPieceAndGoesWhenClosed) {
    auto& window = *Place("templates/VictoryWindow").GetComponent<PopUpWindow>();
    // Kept for the whole test: the same panel object has to survive closing and serve the second
    // opening.
    SceneObject& panel = *Tests::FindObject("Panel");
    EXPECT_FALSE(window.GetSceneObject().ActiveSelf());

    window.Open();
    Frame();
    EXPECT_EQ(window.animator->CurrentStateName(), "Open");
    // One frame in, the opening state is running but the subtitle is still off, which shows that
    // the pieces arrive in turn.
    EXPECT_FALSE(Tests::GetObject("Subtitle").ActiveSelf());
    Animate();
    for (const char* piece : {"Panel", "Title", "Subtitle"}) {
        EXPECT_TRUE(Tests::GetObject(piece).ActiveInHierarchy()) << piece;
    }

    // Hidden with its screen and shown again, it is at once whole.
    screen->SetActive(false);
    screen->SetActive(true);
    // No frame runs after the screen returns, so reactivation itself must land in the finished
    // state, not replay the opening.
    EXPECT_EQ(window.animator->CurrentStateName(), "Opened");

    window.Close();
    Frame();
    EXPECT_EQ(window.animator->CurrentStateName(), "Close");
    // Closing keeps the window object active while its clip plays; it goes inactive only
    // afterwards.
    EXPECT_TRUE(window.GetSceneObject().ActiveSelf());
    Animate();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(window.GetSceneObject().ActiveSelf());

    window.Open();
    Animate();
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_TRUE(window.IsShowed());
}

TEST_F(InterfaceTemplatesTest, TheSoundToggleMutesTheGameAndShowsItsState) {
    SceneObject& audio = SceneObject::Create("Audio");
    auto& music = audio.AddComponent<Platform::AudioSource>();
    auto& controller = audio.AddComponent<VORKEngine::AudioController>();
    // One source fills both slots, so the mute check below covers music and sound without telling
    // them apart.
    controller.AudioSourceMusic = music;
    controller.AudioSourceSound = music;

    auto& toggle = *Place("templates/SoundToggle").GetComponent<Toggle>();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(toggle.iconImage->sprite->Name(), "SoundOn");

    toggle.GetComponent<Platform::Button>()->Click();
    EXPECT_FALSE(toggle.IsChecked());
    EXPECT_EQ(toggle.iconImage->sprite->Name(), "SoundOff");
    EXPECT_TRUE(music.Mute());
}

TEST_F(InterfaceTemplatesTest, TheMainScenesHudCarriesTheSoundToggle) {
    Platform::Content::LoadScene("scenes/Main");
    const SceneObject& toggle = Tests::GetObject("Sound Toggle");
    // Addresses are compared, so the toggle must be a direct child of the HUD; a deeper nesting
    // would fail.
    EXPECT_EQ(&toggle.GetTransform().Parent()->GetSceneObject(), &Tests::GetObject("HUD"));
    EXPECT_TRUE(toggle.GetComponent<Toggle>()->IsChecked());
}

}  // namespace
