/*
 * Checks a label that counts active units of chosen kinds. The scene is loaded from JSON text with
 * every unit inactive; the tests switch units on and off, which raises the static life cycle
 * events the counter listens to, and then read the number from the Text beside it. The count is a
 * running sum of those events and not a survey of the scene, so it depends on the counter being
 * subscribed before the units change.
 */
#include "framework/presentation/ui/ArmyCounterUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/LifeCycleEvents.h"
#include "framework/presentation/RegisterPresentationTypes.h"
#include "framework/units/ObjectID.h"
#include "platform/content/Content.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"
#include "tests/support/content/FindObject.h"

namespace {

using Platform::SceneObject;
using VORKEngine::ArmyCounterUI;

// Two rammers (1), an archer (2) and a cart without an identifier, all waiting inactive as
// pooled units do; and the counter, created after them.
constexpr const char* kArmy = R"({"objects": [
  {"name": "Rammer A", "active": false, "components": [
     {"type": "VORKEngine.ObjectID", "fields": {"id": 1}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Rammer B", "active": false, "components": [
     {"type": "VORKEngine.ObjectID", "fields": {"id": 1}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Archer", "active": false, "components": [
     {"type": "VORKEngine.ObjectID", "fields": {"id": 2}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Cart", "active": false, "components": [{"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Counter", "components": [
     {"type": "Platform.Text"},
     {"type": "VORKEngine.ArmyCounterUI", "fields": {"countUnitIDs": [1, -1]}}]}
]})";

class ArmyCounterUITest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The types have to be registered before the scene is loaded, because the JSON names its
        // components by strings such as "VORKEngine.ObjectID".
        Platform::RegisterUiTypes();
        VORKEngine::RegisterPresentationTypes();
        Platform::TypeRegistry::Instance()
            .RegisterTypes<VORKEngine::ObjectID, VORKEngine::LifeCycleEvents>();
        Platform::Content::Reset();
        Platform::Content::LoadSceneFromText(kArmy, "scenes/Army");
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Content::Reset();
    }

    static void Set(const std::string& name, bool active) {
        Tests::GetObject(name).SetActive(active);
    }
    // Reads the shown text rather than `Count()`, so a count that changed without the label being
    // rewritten would fail too.
    static std::string Label() {
        return Tests::GetObject("Counter").GetComponent<Platform::Text>()->text;
    }
};

TEST_F(ArmyCounterUITest, CountsTheListedKindsAsTheyComeAndGo) {
    EXPECT_EQ(Label(), "0");
    struct Step {
        const char* object;
        bool active;
        const char* shown;
    };
    // The counter lists 1 and -1. The cart has no ObjectID and counts as -1, so it takes the label
    // from 2 to 3, while the archer's 2 is not listed and leaves the number alone both coming and
    // going.
    const Step steps[] = {
        {"Rammer A", true, "1"}, {"Archer", true, "1"},    {"Rammer B", true, "2"},
        {"Cart", true, "3"},     {"Rammer A", false, "2"}, {"Archer", false, "2"},
        {"Cart", false, "1"},
    };
    for (const Step& step : steps) {
        Set(step.object, step.active);
        EXPECT_EQ(Label(), step.shown) << step.object << (step.active ? " on" : " off");
    }
}

TEST_F(ArmyCounterUITest, UnitsActiveBeforeTheCounterCanTakeItBelowZero) {
    // With the scene's own counter gone, nobody hears the two rammers come on.
    Platform::Destroy(Tests::GetObject("Counter"));
    Set("Rammer A", true);
    Set("Rammer B", true);
    SceneObject& counter = SceneObject::Create("Late");
    // Kept inactive while it is put together, so the Text and the list of kinds are in place
    // before the counter starts to listen.
    counter.SetActive(false);
    counter.AddComponent<Platform::Text>();
    counter.AddComponent<ArmyCounterUI>().countUnitIDs = {1};
    counter.SetActive(true);

    Set("Rammer A", false);
    Set("Rammer B", false);
    // The late counter starts at 0 without looking for units already active, then hears two
    // departures: 0, -1, -2. The count is not held at zero, and the label shows the minus sign.
    EXPECT_EQ(counter.GetComponent<ArmyCounterUI>()->Count(), -2);
    EXPECT_EQ(counter.GetComponent<Platform::Text>()->text, "-2");
}

TEST_F(ArmyCounterUITest, ADestroyedCounterNoLongerHearsTheUnits) {
    Platform::Destroy(Tests::GetObject("Counter"));
    // The events are static and outlive any one object, so a subscription left behind would still
    // point at the destroyed counter when the next unit changes.
    EXPECT_FALSE(VORKEngine::LifeCycleEvents::OnEnabled.HasSubscribers());
    EXPECT_FALSE(VORKEngine::LifeCycleEvents::OnDisabled.HasSubscribers());
}

TEST_F(ArmyCounterUITest, WithoutALabelItSaysWhy) {
    // Awake runs within `AddComponent` because the object is already active, so the warning is
    // there without a frame. The failure is reported as a warning and does not escape to the
    // caller.
    SceneObject::Create("Bare").AddComponent<ArmyCounterUI>();
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{
                  "Awake of 'Bare' failed: ArmyCounterUI needs a Text on its object"});
}

}  // namespace
