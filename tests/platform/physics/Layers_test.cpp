/*
 * Checks which layers touch each other and when a change of that takes effect. The tests set pairs
 * through Physics::IgnoreLayerCollision or a PhysicsLayers component, drop boxes above a floor,
 * and tell from the final height whether they landed: a unit box resting on the floor has its
 * centre at y = 0.5, and one that passed through is far below. The last test checks that
 * RunState::Reset clears these settings together with the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/RunState.h"
#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class LayersTest : public PhysicsTest {};

constexpr int32_t kGround = 8;
constexpr int32_t kGhost = 9;

TEST_F(LayersTest, IgnoredLayerPairsPassThroughEachOther) {
    Physics::IgnoreLayerCollision(kGround, kGhost);
    // Set as (ground, ghost) and read as (ghost, ground): the order of a pair does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGhost, kGround));
    // Ignoring a pair of different layers leaves each layer's contact with itself alone.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGround, kGround));
    Floor(kGround);
    // The two boxes are 4 apart in x, so they cannot disturb each other.
    Rigidbody& ghost = DynamicBox("Ghost", {-2.0F, 1.0F, 0.0F}, Vec3::One(), kGhost);
    Rigidbody& crate = DynamicBox("Crate", {2.0F, 1.0F, 0.0F}, Vec3::One(), 0);
    Frames(90);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0F);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);

    // Turned back on, ghosts land again.
    Physics::IgnoreLayerCollision(kGround, kGhost, false);
    // Placed away from the others, as a new body: the first ghost is already below the floor.
    Rigidbody& second = DynamicBox("Second", {-2.0F, 1.0F, 3.0F}, Vec3::One(), kGhost);
    Frames(90);
    EXPECT_NEAR(second.GetTransform().Position().y, 0.5F, 0.02F);
}

TEST_F(LayersTest, AnObjectMovedToAnIgnoredLayerStopsTouching) {
    Physics::IgnoreLayerCollision(kGround, kGhost);
    Floor(kGround);
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 0.5F, 0.0F}, Vec3::One(), 0);
    Frames(30);
    ASSERT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);

    crate.GetSceneObject().Layer(kGhost);
    // A resting body may have fallen asleep, and a sleeping one would not fall when its support
    // goes.
    crate.WakeUp();
    Frames(60);
    EXPECT_LT(crate.GetTransform().Position().y, -1.0F);
}

// Layers are looked at again only once some layer was written; a write after quiet steps, on
// the body's object or on a static collider's, still takes effect at the next step.
TEST_F(LayersTest, ALayerWrittenAfterQuietStepsTakesEffect) {
    for (const bool onFloor : {false, true}) {
        // Starts each pass with an empty world. The reset also undoes the step length and the
        // ignored pair, so both are set again.
        Platform::RunState::Reset();
        Platform::Time::FixedDeltaTime(kStep);
        Physics::IgnoreLayerCollision(kGround, kGhost);
        // The object to be changed starts on layer 0 and the other is already on its final layer.
        // Writing one layer therefore completes the ignored pair: crate 0 to 9 in the first pass,
        // floor 0 to 8 in the second.
        BoxCollider& floor = Floor(onFloor ? 0 : kGround);
        Rigidbody& crate =
            DynamicBox("Crate", {0.0F, 0.5F, 0.0F}, Vec3::One(), onFloor ? kGhost : 0);
        Frames(60);
        ASSERT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F) << onFloor;

        if (onFloor) {
            floor.GetSceneObject().Layer(kGround);
        } else {
            crate.GetSceneObject().Layer(kGhost);
        }
        crate.WakeUp();
        Frames(60);
        EXPECT_LT(crate.GetTransform().Position().y, -1.0F) << onFloor;
    }
}

// Ghosts touch only the ground layer 0, so they pass through each other and layer 5; the
// later entry lets layer 8 touch everything, ghosts included.
TEST_F(LayersTest, AuthoredLayersTouchWhatTheyListAndTheLaterEntryWins) {
    SceneObject& settings = SceneObject::Create("Physics Layers");
    // Inactive while the list is filled, so the component finds it complete when it wakes.
    settings.SetActive(false);
    // The second number is a bit mask of layers to touch: 1 has just bit 0 set, so ghosts touch
    // layer 0, and -1 has all bits set.
    settings.AddComponent<Platform::PhysicsLayers>().layers = {{kGhost, 1}, {kGround, -1}};
    settings.SetActive(true);
    const struct {
        int32_t other;
        bool ignored;
    } pairs[] = {{0, false}, {kGhost, true}, {5, true}, {kGround, false}};
    for (const auto& pair : pairs) {
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(kGhost, pair.other), pair.ignored) << pair.other;
    }
    Floor(kGround);
    Rigidbody& ghost = DynamicBox("Ghost", {0.0F, 1.0F, 0.0F}, Vec3::One(), kGhost);
    Rigidbody& other = DynamicBox("Other ghost", {0.0F, 2.5F, 0.0F}, Vec3::One(), kGhost);
    Frames(90);
    EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5F, 0.02F);
    // Both ghosts end at the same height in the same place, which they can do only by overlapping.
    // Had they touched, the upper one would rest near 1.5.
    EXPECT_NEAR(other.GetTransform().Position().y, 0.5F, 0.02F);
}

TEST_F(LayersTest, LayersOutsideTheThirtyTwoAreRefused) {
    // Valid layers are 0 to 31. The values tried are the nearest ones outside, one at each end and
    // one in each argument.
    EXPECT_THROW(Physics::IgnoreLayerCollision(-1, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Physics::GetIgnoreLayerCollision(0, 32), Platform::ArgumentOutOfRangeException);
}

TEST_F(LayersTest, ASecondRunStartsFromAnEmptyWorldWithTheDefaultSettings) {
    Physics::IgnoreLayerCollision(kGround, kGhost);
    Physics::Gravity({0.0F, -20.0F, 0.0F});
    Floor(0);
    Rigidbody& resting = DynamicBox("Resting", {0.0F, 0.5F, 0.0F});
    auto& firstLog = AddContactLog(resting.GetSceneObject());
    // Brings the 2D world into being, so that its absence after the reset means something.
    SceneObject::Create("Disc").AddComponent<Platform::CircleCollider2D>();
    Frames(10);
    ASSERT_FALSE(firstLog.Log().Entries().empty());
    ASSERT_NE(Platform::Physics2DWorld::Current(), nullptr);

    // Ends the first run. Nothing made before this line, such as "resting" or "firstLog", is used
    // after it.
    Platform::RunState::Reset();
    EXPECT_EQ(Platform::Physics2DWorld::Current(), nullptr);
    // This ray would have hit the first run's crate and floor.
    EXPECT_FALSE(Physics::Raycast({0.0F, 5.0F, 0.0F}, {0.0F, -1.0F, 0.0F}));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGround, kGhost));
    EXPECT_EQ(Physics::Gravity(), (Vec3{0.0F, -9.81F, 0.0F}));

    // The layers that passed through each other in the first run touch in the second, and its
    // contacts begin with an enter of its own.
    Platform::Time::FixedDeltaTime(kStep);
    Floor(kGround);
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 0.5F, 0.0F}, Vec3::One(), kGhost);
    auto& secondLog = AddContactLog(crate.GetSceneObject());
    Frames(30);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);
    const std::vector<std::string> hooks = Hooks(secondLog);
    ASSERT_FALSE(hooks.empty());
    EXPECT_EQ(hooks.front(), "CollisionEnter");
    // One enter and no exit: the second run's contact starts afresh and owes nothing to the first
    // run's pairs.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "CollisionEnter"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "CollisionExit"), 0);
}

}  // namespace
}  // namespace PhysicsTests
