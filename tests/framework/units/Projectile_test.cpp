/*
 * Checks that destroying a projectile returns its object to the pool, and that the same call fails
 * for an object with no PoolObjectHalper.
 */
#include "framework/units/Projectile.h"

#include <gtest/gtest.h>

#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/units/UnitsWorld.h"
#include "tests/support/scenarios/ProjectilePool.h"

namespace UnitsTests {
namespace {

using VORKEngine::Projectile;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

using ProjectileTest = UnitsWorld;

TEST_F(ProjectileTest, DestroyingThisObjectPutsItBackIntoItsPool) {
    Pool& pool = Tests::Scenarios::BuildProjectilePool(
        {.poolName = "Arrows", .projectileName = "Arrow", .count = 1, .inPool = false});
    Frame();
    // The pool was built with a count of 1, so index 0 is its one object, and the final
    // InPoolCount of 1 can only mean that this arrow went back.
    Projectile& arrow = *pool.GetAssociatedObjects().at(0)->GetComponent<Projectile>();

    arrow.DestroyThisObject();

    EXPECT_TRUE(arrow.GetComponent<PoolObjectHalper>()->IsInPool());
    EXPECT_FALSE(arrow.GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.InPoolCount(), 1);
}

TEST_F(ProjectileTest, WithoutAPoolObjectHalperThereIsNoPoolToGoBackTo) {
    auto& arrow = Platform::SceneObject::Create("Arrow").AddComponent<Projectile>();
    // Only a Projectile was added to this object, so the call has no helper to work through.
    EXPECT_THROW(arrow.DestroyThisObject(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace UnitsTests
