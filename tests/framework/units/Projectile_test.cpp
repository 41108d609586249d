#include "framework/units/Projectile.h"

#include <gtest/gtest.h>

#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using VORKEngine::Projectile;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

class ProjectileTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        Platform::TypeRegistry::Instance().RegisterTypes<Pool, PoolObjectHalper>();
    }
};

TEST_F(ProjectileTest, DestroyingThisObjectPutsItBackIntoItsPool) {
    Load(R"({"name": "Arrows", "components": [{"type": "VORKEngine.PoolSystem.Pool"}]},)" +
         Object("Arrow",
                Component("VORKEngine.PoolSystem.PoolObjectHalper", R"({"poolName": "Arrows"})") +
                    "," + Component("VORKEngine.Projectile")));
    Frame();
    Pool& pool = Pool::GetPool("Arrows");
    Projectile& arrow = *pool.GetAssociatedObjects().at(0)->GetComponent<Projectile>();

    arrow.DestroyThisObject();

    EXPECT_TRUE(arrow.GetComponent<PoolObjectHalper>()->IsInPool());
    EXPECT_FALSE(arrow.GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.InPoolCount(), 1);
}

TEST_F(ProjectileTest, WithoutAPoolObjectHalperThereIsNoPoolToGoBackTo) {
    auto& arrow = Platform::SceneObject::Create("Arrow").AddComponent<Projectile>();
    EXPECT_THROW(arrow.DestroyThisObject(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace UnitsTests
