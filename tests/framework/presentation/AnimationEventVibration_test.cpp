/*
 * Checks that a vibration player turns named animation events into vibrations of the paired
 * length. MakeModel puts the relay and the player on one object and keeps the relay, through which
 * the tests raise events. What was asked of the device is read from the log in the vibration
 * world, so each expectation compares recorded requests.
 */
#include "framework/presentation/AnimationEventVibration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/VibrationController.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/presentation/VibrationWorld.h"

namespace VibrationTests {
namespace {

using VORKEngine::AnimationEventTranslator;
using VORKEngine::AnimationEventVibration;

class AnimationEventVibrationTest : public VibrationWorld {
protected:
    // A model with an event relay and, created after it, the vibration player.
    AnimationEventVibration& MakeModel() {
        Platform::SceneObject& model = Platform::SceneObject::Create("Model");
        model.SetActive(false);
        relay = &model.AddComponent<AnimationEventTranslator>();
        auto& player = model.AddComponent<AnimationEventVibration>();
        player.eventClipPairs.Add("Attack", {40});
        player.eventClipPairs.Add("Land", {120});
        model.SetActive(true);
        return player;
    }

    AnimationEventTranslator* relay = nullptr;
};

TEST_F(AnimationEventVibrationTest, AnEventWithALengthVibratesForItAndOthersAreIgnored) {
    AnimationEventVibration& player = MakeModel();
    // MakeModel never assigns eventTranslator, so the player must have found the relay on its own
    // object.
    EXPECT_EQ(player.eventTranslator.Get(), relay);
    for (const char* name : {"Attack", "Step", "Land", "Attack"}) {
        relay->CallEvent(name);
    }
    // Four events leave three requests, because "Step" has no pair. The repeated "Attack" vibrates
    // again.
    EXPECT_EQ(vibration.asked.Take(), (Tests::Events{"vibrate 40", "vibrate 120", "vibrate 40"}));

    // Mute is set on the shared controller, not on the player, and stops the request before it
    // reaches the log.
    VORKEngine::VibrationController::Instance().IsMute(true);
    vibration.asked.Clear();
    relay->CallEvent("Attack");
    EXPECT_TRUE(vibration.asked.Take().empty());
}

TEST_F(AnimationEventVibrationTest, ADestroyedPlayerHearsNoMoreEvents) {
    AnimationEventVibration& player = MakeModel();
    // Only the player component is destroyed. The relay on the same object stays, so it can still
    // raise the event.
    Platform::Destroy(player);
    relay->CallEvent("Attack");
    EXPECT_TRUE(vibration.asked.Take().empty());
}

TEST_F(AnimationEventVibrationTest, WithoutARelayBesideItThePlayerOnlyWarns) {
    Platform::SceneObject& model = Platform::SceneObject::Create("Bare");
    model.AddComponent<AnimationEventVibration>();
    // The text carries the object's name, and no frame runs before it is read, so the warning
    // comes while the component is being added.
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"AnimationEventVibration on 'Bare' has no "
                                                        "AnimationEventTranslator beside it"}));
}

}  // namespace
}  // namespace VibrationTests
