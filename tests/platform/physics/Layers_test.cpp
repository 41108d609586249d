#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class LayersTest : public PhysicsTest {};

constexpr int32_t kGround = 8;
constexpr int32_t kGhost = 9;

TEST_F(LayersTest, IgnoredLayerPairsPassThroughEachOther) {
    Physics::IgnoreLayerCollision(kGround, kGhost);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kGhost, kGround));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kGround, kGround));
    Floor(kGround);
    Rigidbody& ghost = DynamicBox("Ghost", {-2.0F, 1.0F, 0.0F}, Vec3::One(), kGhost);
    Rigidbody& crate = DynamicBox("Crate", {2.0F, 1.0F, 0.0F}, Vec3::One(), 0);
    Frames(90);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0F);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5F, 0.02F);

    // Turned back on, ghosts land again.
    Physics::IgnoreLayerCollision(kGround, kGhost, false);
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
    crate.WakeUp();
    Frames(60);
    EXPECT_LT(crate.GetTransform().Position().y, -1.0F);
}

TEST_F(LayersTest, LayersOutsideTheThirtyTwoAreRefused) {
    EXPECT_THROW(Physics::IgnoreLayerCollision(-1, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Physics::GetIgnoreLayerCollision(0, 32), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace PhysicsTests
