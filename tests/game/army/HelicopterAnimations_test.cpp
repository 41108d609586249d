/*
 * Turns a rotor parented under a helicopter for whole seconds of 60 frames, and checks that its y
 * angle alone advances, that it wraps past 360 and that a cleared bone is tolerated.
 */
#include "game/army/HelicopterAnimations.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "tests/game/army/ArmyWorld.h"

namespace GameTests {
namespace {

class HelicopterAnimationsTest : public Tests::WorldTest {};

TEST_F(HelicopterAnimationsTest, TheRotorTurnsAboutItsVerticalAxisOnly) {
    SceneObject& helicopter = SceneObject::Create("Helicopter");
    SceneObject& rotor = SceneObject::Create("Rotor");
    rotor.GetTransform().SetParent(&helicopter.GetTransform(), false);
    rotor.GetTransform().LocalEulerAngles({10.0F, 30.0F, 0.0F});
    auto& animations = helicopter.AddComponent<HelicopterAnimations>();
    animations.vintBone = rotor.GetTransform();
    animations.vintSpeed = 90.0F;
    Frames(60);
    // Sixty frames are one second, so 90 degrees are added to the starting 30.
    ExpectNear(rotor.GetTransform().LocalEulerAngles(), {10.0F, 120.0F, 0.0F}, 1e-2F);
    // Once round and on.
    Frames(180);
    // Three more seconds add 270, and 120 + 270 = 390 reads back as 30.
    ExpectNear(rotor.GetTransform().LocalEulerAngles(), {10.0F, 30.0F, 0.0F}, 1e-2F);

    // Without a rotor there is nothing to turn.
    animations.vintBone = nullptr;
    Frame();
}

}  // namespace
}  // namespace GameTests
