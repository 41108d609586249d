/*
 * Loads a HUD written as scene JSON and checks that the fields reach the canvas and its widgets,
 * including references to sprite assets. The fixture points the content root at a temporary folder
 * and writes the sprites there, so that asset names in the JSON resolve to real files. The single
 * test then walks the loaded tree by child name, compares fields with the text, and finishes with
 * layout and hit testing on the same objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleImage.h"
#include "tests/platform/ui/Widgets.h"
#include "tests/support/World.h"

namespace {

using Platform::Content;
using Platform::Rect;
using Platform::Rgba;
using Platform::SceneObject;
using Platform::Vec2;

// A content folder of its own, with two sprites in it.
class AuthoringTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::RegisterUiTypes();
        // The running test's name is part of the path, so tests of this fixture with different
        // names do not share files.
        folder_ = std::filesystem::temp_directory_path() / "siege-ui-tests" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // An aborted run can leave its folder behind, so it is emptied before the sprites are
        // written.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "sprites");
        Content::SetRoot(folder_.string());
        Write("sprites/SoundOn",
              R"({"type": "Platform.Sprite", "fields": {"texturePath": "textures/sound_on.png",
                  "size": [64, 32]}})");
        // The short type name Sprite is used here and the full Platform.Sprite above, so both
        // spellings are exercised.
        Write("sprites/SoundOff", R"({"type": "Sprite", "fields": {"color": "#ff000080"}})");
    }

    void TearDown() override {
        WorldTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // Takes the asset name without its extension. The subfolder must exist already, because a file
    // stream creates no directories, and a failed write goes unreported here.
    void Write(const std::string& path, const std::string& text) const {
        std::ofstream(folder_ / (path + ".json"), std::ios::binary) << text;
    }

private:
    std::filesystem::path folder_;
};

// Looks at direct children only and returns the first match. A missing name throws, which fails
// the test with that name instead of handing back a null to check.
SceneObject& ChildNamed(const SceneObject& parent, const std::string& name) {
    for (size_t i = 0; i < parent.ChildObjectCount(); ++i) {
        if (parent.ChildObject(i).Name() == name) {
            return parent.ChildObject(i);
        }
    }
    throw std::runtime_error("no child '" + name + "'");
}

// Some values are out of range on purpose: the slider's 3 exceeds its maximum of 1 and the fill
// amount of -2 is below zero, so loading has to apply the same limits as the setters.
constexpr const char* kHud = R"({"objects": [{
  "name": "Hud",
  "components": [{"type": "Platform.Canvas",
                  "fields": {"referenceResolution": [720, 1280], "sortOrder": 2}}],
  "children": [
    {"name": "Money",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                   "anchoredPosition": [0, -10], "sizeDelta": [-20, 80]}},
       {"type": "Platform.Text",
        "fields": {"text": "1500", "fontSize": 48, "color": [1, 0.5, 0],
                   "alignment": "MiddleRight"}}]},
    {"name": "Health",
     "components": [
       {"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
       {"type": "Platform.Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 3}},
       {"type": "Platform.Image",
        "fields": {"sprite": {"asset": "sprites/SoundOff"}, "fillAmount": -2,
                   "color": "#00ff00"}}]},
    {"name": "Sound",
     "components": [
       {"type": "Platform.RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [20, 20], "sizeDelta": [100, 100]}},
       {"type": "Platform.Button", "fields": {"interactable": false}},
       {"type": "Platform.ToggleImage", "enabled": false,
        "fields": {"onSprite": {"asset": "sprites/SoundOn"},
                   "offSprite": {"asset": "sprites/SoundOff"}, "isOn": true}}]}
  ]}]})";

TEST_F(AuthoringTest, ACanvasAuthoredInJsonReadsEveryWidgetsFields) {
    Platform::Scene& scene = Content::LoadSceneFromText(kHud, "hud.json");
    ASSERT_EQ(scene.RootCount(), 1U);
    SceneObject& hud = scene.RootAt(0);
    const auto* canvas = hud.GetComponent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->referenceResolution, (Vec2{720, 1280}));
    EXPECT_EQ(canvas->sortOrder, 2);

    SceneObject& money = ChildNamed(hud, "Money");
    const auto* label = money.GetComponent<Platform::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "1500");
    EXPECT_EQ(label->fontSize, 48);
    // The JSON gives three colour components, and the missing alpha becomes 1.
    EXPECT_EQ(label->color, (Rgba{1, 0.5F, 0, 1}));
    EXPECT_EQ(label->alignment, Platform::TextAlignment::MiddleRight);
    // The anchors span the top edge, so the width is 720 - 20 = 700 and the height 0 + 80. The
    // pivot lands at (360, 1280 - 10), which puts the left edge at 360 - 350 = 10 and the bottom
    // at 1270 - 80 = 1190.
    EXPECT_EQ(money.GetComponent<Platform::RectTransform>()->ScreenRect(),
              (Rect{10, 1190, 700, 80}));

    SceneObject& health = ChildNamed(hud, "Health");
    const auto* bar = health.GetComponent<Platform::Slider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    const auto* fill = health.GetComponent<Platform::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    EXPECT_EQ(fill->color, Rgba::Green());
    ASSERT_TRUE(fill->sprite);
    // The sprite's colour is separate from the image's own green. The last hex pair, 80, is 128 of
    // 255.
    EXPECT_EQ(fill->sprite->color, (Rgba{1, 0, 0, 128.0F / 255.0F}));
    EXPECT_TRUE(fill->sprite->texturePath.empty());
    EXPECT_FLOAT_EQ(health.GetComponent<Platform::RectTransform>()->RectWidth(), 400);

    SceneObject& sound = ChildNamed(hud, "Sound");
    auto* button = sound.GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable);
    const auto* icon = sound.GetComponent<Platform::ToggleImage>();
    ASSERT_NE(icon, nullptr);
    // The toggle is disabled, yet its state and shown sprite are set, so loading applies them
    // without needing an enabled component.
    EXPECT_FALSE(icon->Enabled());
    EXPECT_TRUE(icon->IsOn());
    ASSERT_TRUE(icon->sprite);
    EXPECT_EQ(icon->sprite.Get(), icon->onSprite.Get());
    EXPECT_EQ(icon->sprite->texturePath, "textures/sound_on.png");
    EXPECT_EQ(icon->sprite->size, (Vec2{64, 32}));

    // The loaded layout routes the pointer once the button accepts clicks.
    EXPECT_EQ(Platform::Ui::HitTest(*canvas, {50, 50}), nullptr);
    // Sound covers (20, 20) to (120, 120), so (50, 50) is inside it both times and only this flag
    // changes the result.
    button->interactable = true;
    EXPECT_EQ(Platform::Ui::HitTest(*canvas, {50, 50}), button);
}

}  // namespace
