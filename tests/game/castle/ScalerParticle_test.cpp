/*
 * Damages one piece in steps and checks that its scale follows its remaining health, while its
 * position and its stored centre shift along x by the same amount at each step.
 */
#include "game/castle/ScalerParticle.h"

#include <gtest/gtest.h>

#include "framework/units/HealthComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace {

using Platform::Vec3;

class ScalerParticleTest : public Tests::WorldTest {};

// The piece's middle sits one metre along x from its pivot at (5, 0, 0).
TEST_F(ScalerParticleTest, ShrinksWithItsHealthAndMovesTowardsItsMiddle) {
    Platform::SceneObject& piece = Platform::SceneObject::Create("Piece");
    piece.GetTransform().Position({5, 0, 0});
    // Kept inactive until the components are filled in, so that activation finds the health, range
    // and centre already set.
    piece.SetActive(false);
    auto& health = piece.AddComponent<VORKEngine::HealthComponent>();
    health.hpMax = 10;
    health.ResetHp();
    auto& scaler = piece.AddComponent<DestroySystem::ScalerParticle>();
    scaler.scaleDiaposon = {0.3F, 0.7F};
    scaler.center = {1, 0, 0};
    piece.SetActive(true);

    // The rows run in order on one piece, so damage and movement add up. Before the last row the
    // scale is 0.65 and the centre 1.35; losing another 0.35 moves centre and position by 0.35 ×
    // 1.35 = 0.4725, to 1.8225 and 5.8225.
    const struct {
        float damage;
        float scale;
        Vec3 center;
        Vec3 position;
    } hits[] = {
        {0, 1.0F, {1, 0, 0}, {5, 0, 0}},               // full health: nothing changes
        {5, 0.65F, {1.35F, 0, 0}, {5.35F, 0, 0}},      // half: 0.35 smaller
        {20, 0.3F, {1.8225F, 0, 0}, {5.8225F, 0, 0}},  // below zero: the minimum
    };
    for (const auto& hit : hits) {
        health.GiveDamage(nullptr, hit.damage);
        const Platform::Transform& transform = piece.GetTransform();
        EXPECT_FLOAT_EQ(transform.LocalScale().x, hit.scale) << hit.damage;
        EXPECT_FLOAT_EQ(transform.LocalScale().z, hit.scale) << hit.damage;
        EXPECT_NEAR(scaler.center.x, hit.center.x, 1e-5F) << hit.damage;
        EXPECT_NEAR(transform.Position().x, hit.position.x, 1e-5F) << hit.damage;
    }
}

}  // namespace
