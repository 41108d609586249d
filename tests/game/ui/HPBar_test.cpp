#include "game/ui/HPBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/locations/LocationWorld.h"

namespace UiTests {
namespace {

using LocationTests::LocationWorld;
using Platform::RectTransform;
using Platform::SceneObject;

// A bar 600 wide on a canvas, with marks at a quarter, a half and three quarters of it, each an
// image whose sprite tells whether it is lit.
class HPBarTest : public LocationWorld {
protected:
    void SetUp() override {
        LocationWorld::SetUp();
        on = &Platform::DataAsset::CreateInstance<Platform::Sprite>();
        off = &Platform::DataAsset::CreateInstance<Platform::Sprite>();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Platform::Canvas>().referenceResolution = {1000, 1000};
        SceneObject& object = SceneObject::Create("Bar");
        object.SetActive(false);
        object.GetTransform().SetParent(&canvas.GetTransform(), false);
        object.AddComponent<RectTransform>().sizeDelta = {600, 40};
        slider = &object.AddComponent<Platform::Slider>();
        bar = &object.AddComponent<HPBar>();
        bar->checkpointOn = on;
        bar->checkpointOff = off;
        for (float point : {0.25F, 0.5F, 0.75F}) {
            SceneObject& mark = SceneObject::Create("Mark");
            mark.GetTransform().SetParent(&object.GetTransform(), false);
            mark.AddComponent<RectTransform>().anchoredPosition = {0, 12};
            bar->checkpoints.push_back({&mark.AddComponent<Platform::Image>(), point});
        }
    }

    // Which marks show the lit sprite.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const HPBar::Checpoint& checkpoint : bar->checkpoints) {
            lit.push_back(checkpoint.image->sprite == on);
        }
        return lit;
    }

    Platform::Sprite* on = nullptr;
    Platform::Sprite* off = nullptr;
    Platform::Slider* slider = nullptr;
    HPBar* bar = nullptr;
};

// The marks sit where their fractions of the bar are, measured from its middle; their height
// stays as authored.
TEST_F(HPBarTest, PlacesTheMarksAlongTheBarWhenMade) {
    bar->GetSceneObject().SetActive(true);
    const float expected[] = {-150, 0, 150};
    for (size_t i = 0; i < 3; ++i) {
        const auto* mark = bar->checkpoints[i].image->GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(mark->anchoredPosition.x, expected[i]);
        EXPECT_FLOAT_EQ(mark->anchoredPosition.y, 12);
    }
}

// The bar fills as the castle is destroyed, and a mark lights once the damage reaches it, one
// exactly at the damage included; more damage than the castle has fills it and no more.
TEST_F(HPBarTest, FillsWithTheDamageAndLightsTheMarksItPasses) {
    bar->GetSceneObject().SetActive(true);
    Location& location = BuildLocation("Location");
    Locations().StartLocation(location);
    VORKEngine::HealthComponent& castle = HealthOf(location);
    const struct {
        float hp;
        float value;
        std::vector<bool> lit;
    } cases[] = {
        {100, 0, {false, false, false}}, {70, 0.3F, {true, false, false}},
        {50, 0.5F, {true, true, false}}, {30, 0.7F, {true, true, false}},
        {0, 1, {true, true, true}},      {-20, 1, {true, true, true}},
    };
    for (const auto& c : cases) {
        castle.SetHp(c.hp);
        EXPECT_NEAR(slider->Value(), c.value, 1e-6F) << c.hp;
        EXPECT_EQ(Lit(), c.lit) << c.hp;
    }
}

// An authored health shows from the first frame; every location start shows its own castle
// instead, and the castle left behind moves the bar no more.
TEST_F(HPBarTest, ShowsTheAuthoredHealthThenTheCastleOfEveryLocationStarted) {
    Location& first = BuildLocation("First");
    Location& second = BuildLocation("Second");
    HealthOf(first).SetHp(50);
    bar->health = &HealthOf(first);
    bar->GetSceneObject().SetActive(true);
    EXPECT_EQ(slider->Value(), 0);
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 0.5F);
    Locations().StartLocation(second);
    EXPECT_EQ(bar->health, &HealthOf(second));
    EXPECT_EQ(slider->Value(), 0);
    HealthOf(first).SetHp(10);
    EXPECT_EQ(slider->Value(), 0);
    HealthOf(second).SetHp(25);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75F);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace UiTests
