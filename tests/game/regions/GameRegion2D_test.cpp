/*
 * Checks where a ground region puts its centre and its random points, against numbers worked out
 * by hand. The tests lay box colliders as ground and place a region above them. The region's size
 * and centre are flat, with their y running along world z, while the height comes from what the
 * layer mask lets it find below the object.
 */
#include "game/regions/GameRegion2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace GameTests {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Platform::Vec3;

// Layer numbers, not masks: a mask takes 1 << layer. Ground and crate differ so that a case can
// leave the crate out.
constexpr int32_t kGroundLayer = 8;
constexpr int32_t kCrateLayer = 9;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

class GameRegion2DTest : public Tests::WorldTest {
protected:
    static void Box(const std::string& name, Vec3 position, Vec3 size, int32_t layer) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().Position(position);
        object.Layer(layer);
        object.AddComponent<Platform::BoxCollider>().Size(size);
    }

    // Flat ground whose top is at height 0.
    static void Ground() { Box("Ground", {0.0F, -0.5F, 0.0F}, {40.0F, 1.0F, 40.0F}, kGroundLayer); }

    static GameRegion2D& Region(Vec3 position, Vec2 size, Vec2 center,
                                int32_t layerMask = Platform::Physics::kAllLayers) {
        auto& region = SceneObject::Create("Region").AddComponent<GameRegion2D>();
        region.GetTransform().Position(position);
        region.size = size;
        region.center = center;
        region.layerMask = layerMask;
        return region;
    }
};

TEST_F(GameRegion2DTest, CentreIsTheFirstGroundOnTheMaskBelowPlusTheOffset) {
    Ground();
    // Its top at height 1.5, right below the region.
    Box("Crate", {5.0F, 1.0F, -2.0F}, Vec3::One(), kCrateLayer);
    struct Case {
        int32_t layerMask;
        Vec3 center;
    };
    // x is 5 + 1 = 6 and z is -2 + 0.5 = -1.5. The crate spans x from 4.5 to 5.5, so that point
    // lies beside it, yet the second case expects the crate's top: the height is found below the
    // object's own position, not below the offset centre.
    const std::vector<Case> cases = {
        {1 << kGroundLayer, {6.0F, 0.0F, -1.5F}},
        {(1 << kGroundLayer) | (1 << kCrateLayer), {6.0F, 1.5F, -1.5F}},
        // Nothing below on the mask: the object's own position.
        {1 << 10, {6.0F, 3.0F, -1.5F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerMask);
        GameRegion2D& region = Region({5.0F, 3.0F, -2.0F}, {4.0F, 2.0F}, {1.0F, 0.5F}, c.layerMask);
        ExpectNear(region.GetCenter(), c.center);
    }
}

TEST_F(GameRegion2DTest, RandomPointsCoverTheWorldAlignedRectangleOnTheGround) {
    Ground();
    GameRegion2D& region = Region({5.0F, 3.0F, -2.0F}, {4.0F, 2.0F}, {1.0F, 0.0F});
    // The object's rotation plays no part.
    region.GetTransform().Rotation(Platform::Quat::Euler(20.0F, 45.0F, 0.0F));
    Vec3 low{1e9F, 1e9F, 1e9F};
    Vec3 high{-1e9F, -1e9F, -1e9F};
    // Enough draws to come near the edges: with evenly spread points, all 500 miss a strip 0.1
    // wide out of 4 with a chance of (39/40)^500, about 3 in a million.
    for (int i = 0; i < 500; ++i) {
        const Vec3 p = region.GetRandomPoint();
        low = Vec3::Min(low, p);
        high = Vec3::Max(high, p);
    }
    EXPECT_NEAR(low.y, 0.0F, 1e-4F);
    EXPECT_NEAR(high.y, 0.0F, 1e-4F);
    // The centre 5 + 1 = 6 with half of 4 on either side gives x from 4 to 8; -2 with half of 2
    // gives z from -3 to -1.
    EXPECT_GE(low.x, 4.0F);
    EXPECT_LE(high.x, 8.0F);
    EXPECT_GE(low.z, -3.0F);
    EXPECT_LE(high.z, -1.0F);
    // Spread over the whole of it.
    EXPECT_LT(low.x, 4.1F);
    EXPECT_GT(high.x, 7.9F);
    EXPECT_LT(low.z, -2.9F);
    EXPECT_GT(high.z, -1.1F);
}

TEST_F(GameRegion2DTest, AnEmptyRegionAlwaysGivesItsCentre) {
    Ground();
    // A size of zero leaves one point, at x = -3 + 0.5 and z = 4 - 0.5, with the height taken from
    // the ground and not from the region's 2.
    GameRegion2D& region = Region({-3.0F, 2.0F, 4.0F}, Vec2::Zero(), {0.5F, -0.5F});
    for (int i = 0; i < 10; ++i) {
        ExpectNear(region.GetRandomPoint(), {-2.5F, 0.0F, 3.5F});
    }
}

}  // namespace
}  // namespace GameTests
