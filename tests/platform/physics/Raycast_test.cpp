/*
 * Checks ray queries against colliders placed at known distances along the z axis. Most rays start
 * at the origin and look along +z, so an expected distance is a box's centre minus half its depth.
 * The tests cast straight after placing or moving colliders, without a frame in between, so a
 * query has to see the scene as it stands at the call. They cover the details of a hit, the layer
 * mask, the maximum distance, reuse of the caller's list, and rays that can hit nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

using Platform::RaycastHit;

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, ClosestHitReportsColliderBodyPointNormalAndDistance) {
    StaticBox("Far", {0.0F, 0.0F, 9.0F}, Vec3::One());
    Rigidbody& near = DynamicBox("Near", {0.0F, 0.0F, 5.0F});

    RaycastHit hit;
    // The direction has length 2 but the distance is still 4.5, the near face of a unit box at z =
    // 5: directions are normalised, and distances are in world units.
    ASSERT_TRUE(Physics::Raycast(Vec3::Zero(), {0.0F, 0.0F, 2.0F}, hit));
    EXPECT_EQ(hit.Collider(), near.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.Rigidbody(), &near);
    EXPECT_EQ(hit.Transform(), &near.GetTransform());
    EXPECT_NEAR(hit.Distance(), 4.5F, 1e-3F);
    EXPECT_NEAR(hit.Point().z, 4.5F, 1e-3F);
    EXPECT_NEAR(hit.Normal().z, -1.0F, 1e-3F);

    // The limit of 4 ends the ray before the face at 4.5.
    EXPECT_FALSE(Physics::Raycast(Vec3::Zero(), {0.0F, 0.0F, 1.0F}, hit, 4.0F));
    // Coming from behind, the ray meets the static box first, at its back face z = 9.5, and 20 -
    // 9.5 = 10.5.
    ASSERT_TRUE(Physics::Raycast({0.0F, 0.0F, 20.0F}, {0.0F, 0.0F, -1.0F}, hit));
    EXPECT_EQ(hit.Rigidbody(), nullptr);
    EXPECT_NEAR(hit.Distance(), 10.5F, 1e-3F);
}

TEST_F(RaycastTest, LayerMaskSkipsCollidersOnOtherLayers) {
    StaticBox("Shield", {0.0F, 0.0F, 3.0F}, Vec3::One(), 8);
    StaticBox("Wall", {0.0F, 0.0F, 6.0F}, Vec3::One(), 0);

    RaycastHit hit;
    // The mask holds one bit per layer. 1 << 0 admits the wall alone, so the nearer shield on
    // layer 8 does not block the ray.
    ASSERT_TRUE(Physics::Raycast(Vec3::Zero(), Vec3::Forward(), hit, Physics::kInfinity, 1 << 0));
    EXPECT_EQ(hit.Collider()->GetSceneObject().Name(), "Wall");
    ASSERT_TRUE(Physics::Raycast(Vec3::Zero(), Vec3::Forward(), hit));
    EXPECT_EQ(hit.Collider()->GetSceneObject().Name(), "Shield");
    EXPECT_FALSE(Physics::Raycast(Vec3::Zero(), Vec3::Forward(), hit, Physics::kInfinity, 1 << 5));
}

TEST_F(RaycastTest, AllHitsReturnsEveryCrossedColliderIntoTheCallersVector) {
    for (int i = 1; i <= 4; ++i) {
        StaticBox("Post" + std::to_string(i), {0.0F, 0.0F, 2.0F * static_cast<float>(i)},
                  Vec3::One(), i == 3 ? 8 : 0);
    }
    StaticBox("Aside", {3.0F, 0.0F, 4.0F}, Vec3::One());
    DynamicBox("Crate", {0.0F, 0.0F, 11.0F}).UseGravity(false);

    std::vector<RaycastHit> hits;
    // Room for more hits than the scene can give, so an unchanged data pointer below shows that
    // the query filled this vector in place.
    hits.reserve(16);
    const RaycastHit* storage = hits.data();
    ASSERT_EQ(Physics::RaycastAll(Vec3::Zero(), Vec3::Forward(), Physics::kInfinity,
                                  Physics::kAllLayers, hits),
              5);
    EXPECT_EQ(hits.data(), storage);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.Collider()->GetSceneObject().Name());
        // The ray starts at the origin and runs along z, so distance and z must agree for each
        // hit.
        EXPECT_NEAR(hit.Distance(), hit.Point().z, 1e-3F);
    }
    // Sorted by name because the order of the hits is not part of what is tested.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Post1", "Post2", "Post3", "Post4"}));

    // The distance and the mask cut the list; a second call replaces the first's hits.
    EXPECT_EQ(Physics::RaycastAll(Vec3::Zero(), Vec3::Forward(), 7.0F, ~(1 << 8), hits), 2);
    EXPECT_EQ(hits.size(), 2U);
}

TEST_F(RaycastTest, ZeroOrNonFiniteRaysHitNothing) {
    StaticBox("Wall", {0.0F, 0.0F, 3.0F}, {10.0F, 10.0F, 1.0F});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Starts with three entries, so the empty list below proves that a rejected ray still clears
    // old results.
    std::vector<RaycastHit> hits(3);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vec3::Zero(), Vec3::Zero(), hit));
    EXPECT_EQ(Physics::RaycastAll(Vec3::Zero(), Vec3::Zero(), 10.0F, Physics::kAllLayers, hits), 0);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Physics::Raycast({nan, 0.0F, 0.0F}, Vec3::Forward(), hit));
    EXPECT_FALSE(Physics::Raycast(Vec3::Zero(), {0.0F, nan, 1.0F}, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3::Zero(), Vec3::Forward(), hit, -1.0F));
    // The control: a valid ray does hit this wall, so the misses above come from their arguments.
    EXPECT_TRUE(Physics::Raycast(Vec3::Zero(), Vec3::Forward(), hit));
}

TEST_F(RaycastTest, StaticColliderMovedByAScriptIsHitWhereItNowStands) {
    BoxCollider& door = StaticBox("Door", {0.0F, 0.0F, 3.0F}, Vec3::One());
    ASSERT_TRUE(Physics::Raycast(Vec3::Zero(), Vec3::Forward()));
    Frame();

    door.GetTransform().Position({5.0F, 0.0F, 3.0F});
    EXPECT_FALSE(Physics::Raycast(Vec3::Zero(), Vec3::Forward()));
    EXPECT_TRUE(Physics::Raycast({5.0F, 0.0F, 0.0F}, Vec3::Forward()));
    // Scaled, its shape grows.
    door.GetTransform().LocalScale({12.0F, 1.0F, 1.0F});
    // The unit box is now 12 wide around x = 5, from -1 to 11, and covers the ray at x = 0 again.
    EXPECT_TRUE(Physics::Raycast(Vec3::Zero(), Vec3::Forward()));
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotHitIt) {
    StaticBox("Room", Vec3::Zero(), {4.0F, 4.0F, 4.0F});
    StaticBox("Beyond", {0.0F, 0.0F, 5.0F}, Vec3::One());
    RaycastHit hit;
    // The origin lies inside the room, whose far side at z = 2 is not reported either, so the ray
    // goes on to the box behind it.
    ASSERT_TRUE(Physics::Raycast(Vec3::Zero(), Vec3::Forward(), hit));
    EXPECT_EQ(hit.Collider()->GetSceneObject().Name(), "Beyond");
}

}  // namespace
}  // namespace PhysicsTests
