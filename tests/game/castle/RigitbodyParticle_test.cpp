/*
 * Follows one wall piece from held to fallen. The piece is set up while inactive, watched for a
 * few frames to show that it does not fall, then killed; the switch to a loose body is checked
 * right after the kill, and the motion one frame later, when physics has applied the push.
 */
#include "game/castle/RigitbodyParticle.h"

#include <gtest/gtest.h>

#include "framework/units/HealthComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;

class RigitbodyParticleTest : public Tests::WorldTest {};

TEST_F(RigitbodyParticleTest, HeldUntilDeathThenFallsAwayWithAPushAndASpin) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().Position({0, 5, 0});
    SceneObject& piece = SceneObject::Create("Piece");
    // With false the local pose is kept, so the piece lands at the wall's own (0, 5, 0).
    piece.GetTransform().SetParent(&wall.GetTransform(), false);
    piece.SetActive(false);
    auto& health = piece.AddComponent<VORKEngine::HealthComponent>();
    auto& body = piece.AddComponent<Platform::Rigidbody>();
    auto& collider = piece.AddComponent<Platform::BoxCollider>();
    collider.Enabled(false);
    auto& reaction = piece.AddComponent<DestroySystem::RigitbodyParticle>();
    reaction.deathAfterLayer = 18;
    // The vector is 4 long on purpose: normalised it is (0, 0, -1), and times the power of 3 that
    // gives the -3 checked below. Used as it stands it would give -12.
    reaction.forceVector = {0, 0, -4};
    reaction.forcePower = {3, 0};
    reaction.torqueVector = {0, 0, 2};
    reaction.isSetParentToNull = true;
    piece.SetActive(true);
    EXPECT_TRUE(body.IsKinematic());

    Frames(3);
    EXPECT_EQ(piece.GetTransform().Position(), Platform::Vec3(0, 5, 0));

    health.Kill(nullptr);
    // The layer read back is 9 although deathAfterLayer was set to 18, so the field is not the
    // layer's number as it stands.
    EXPECT_EQ(piece.Layer(), 9);
    EXPECT_TRUE(collider.Enabled());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_EQ(piece.GetTransform().Parent(), nullptr);
    Frame();
    // One unit of mass: the push along the normalised force vector is the power itself.
    EXPECT_NEAR(body.Velocity().z, -3.0F, 1e-3F);
    EXPECT_NEAR(body.Velocity().x, 0.0F, 1e-3F);
    EXPECT_LT(body.Velocity().y, 0.0F);
    EXPECT_GT(body.AngularVelocity().z, 0.0F);
}

}  // namespace
