/*
 * Exercises a toggle that sits beside a Button and shows one of two sprites on an optional Image.
 * MakeToggle builds the object, sets the state and only then subscribes the note, so log holds
 * what the toggle reports after setup. A click or a direct write of IsChecked flips or sets the
 * state, swaps the sprite and reaches the log as text such as "Sound on". Other tests load the
 * toggle from scene text, destroy it, or leave out its Button.
 */
#include "framework/presentation/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/RegisterPresentationTypes.h"
#include "platform/content/Content.h"
#include "platform/content/DataAsset.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Sprite.h"
#include "tests/support/World.h"
#include "tests/support/content/FindObject.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"

namespace {

using Platform::Button;
using Platform::Image;
using Platform::SceneObject;
using Platform::Sprite;
using Tests::Events;
using VORKEngine::UI::Toggle;

class ToggleTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::Content::Reset();
        on = &Platform::DataAsset::CreateInstance<Sprite>();
        off = &Platform::DataAsset::CreateInstance<Sprite>();
    }
    void TearDown() override {
        // The world goes first and the content it was built from is reset afterwards, the reverse
        // of SetUp.
        WorldTest::TearDown();
        Platform::Content::Reset();
    }

    // Authored while inactive, so the toggle is created with its settings in place.
    Toggle& MakeToggle(bool checked, bool withIcon = true) {
        SceneObject& object = SceneObject::Create("Sound");
        object.SetActive(false);
        object.AddComponent<Button>();
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.iconOn = on;
        toggle.iconOff = off;
        // With withIcon false iconImage stays unset, and Icon must not be called for that toggle
        // because it dereferences the image.
        if (withIcon) {
            toggle.iconImage = object.AddComponent<Image>();
        }
        toggle.IsChecked(checked);
        toggle.OnToggled.Add(note.Callback());
        object.SetActive(true);
        // The note is already subscribed when the object is activated, so anything it wrote by
        // then is dropped and each test starts from an empty log.
        log.Clear();
        return toggle;
    }

    static Sprite* Icon(const Toggle& toggle) { return toggle.iconImage->sprite.Get(); }

    Sprite* on = nullptr;
    Sprite* off = nullptr;
    Tests::EventLog log;
    Tests::EventNote<Toggle&, bool> note{log, [](Toggle& sender, bool isChecked) {
                                             return sender.GetSceneObject().Name() +
                                                    (isChecked ? " on" : " off");
                                         }};
};

TEST_F(ToggleTest, AClickFlipsTheToggleShowsItsIconAndReportsIt) {
    Toggle& toggle = MakeToggle(false);
    EXPECT_EQ(Icon(toggle), off);
    Button& button = *toggle.GetComponent<Button>();

    button.Click();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(Icon(toggle), on);
    button.Click();
    EXPECT_FALSE(toggle.IsChecked());
    EXPECT_EQ(Icon(toggle), off);
    EXPECT_EQ(log.Take(), (Events{"Sound on", "Sound off"}));
}

// The toggle starts checked and is written true twice, giving two "Sound on" entries: the setter
// does not compare with the old value first.
TEST_F(ToggleTest, WritingTheCurrentValueStillReportsIt) {
    Toggle& toggle = MakeToggle(true);
    EXPECT_EQ(Icon(toggle), on);
    toggle.IsChecked(true);
    toggle.IsChecked(true);
    EXPECT_EQ(log.Take(), (Events{"Sound on", "Sound on"}));
}

TEST_F(ToggleTest, WithoutAnIconImageItStillFlips) {
    Toggle& toggle = MakeToggle(false, false);
    toggle.GetComponent<Button>()->Click();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(log.Take(), (Events{"Sound on"}));
}

TEST_F(ToggleTest, ADestroyedToggleNoLongerHearsItsButton) {
    Toggle& toggle = MakeToggle(false);
    Button& button = *toggle.GetComponent<Button>();
    // Only the Toggle component goes; the Button stays on its object, so it can still be asked for
    // its subscribers.
    Platform::Destroy(toggle);
    EXPECT_FALSE(button.OnClick.HasSubscribers());
}

TEST_F(ToggleTest, ContentAuthorsTheIconImageAndTheFirstState) {
    // Both sets of types are registered before loading, since the scene text refers to components
    // by their type names.
    Platform::RegisterUiTypes();
    VORKEngine::RegisterPresentationTypes();
    Platform::Content::LoadSceneFromText(R"({"objects": [{"name": "Sound", "components": [
        {"type": "Platform.Image", "id": "icon"},
        {"type": "Platform.Button"},
        {"type": "VORKEngine.UI.Toggle", "fields": {
            "iconImage": {"ref": "icon"}, "isChecked": true}}]}]})",
                                         "scenes/Toggle");
    const Toggle& toggle = *Tests::GetObject("Sound").GetComponent<Toggle>();
    EXPECT_TRUE(toggle.IsChecked());
    EXPECT_EQ(toggle.iconImage, toggle.GetComponent<Image>());
}

TEST_F(ToggleTest, WithoutAButtonItSaysWhy) {
    // The object is active, so Awake runs as the component is added, before a Button could follow.
    // The failure arrives as a warning and not as an exception.
    SceneObject::Create("Sound").AddComponent<Toggle>();
    EXPECT_EQ(
        TakeWarnings(),
        (std::vector<std::string>{"Awake of 'Sound' failed: Toggle needs a Button on its object"}));
}

}  // namespace
