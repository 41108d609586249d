/*
 * Checks how a launched object keeps track of who owns it while it goes in and out of a pool. The
 * controller listens to the pool helper's OnPut event and lets go of the owner when the object is
 * put back, but keeps the fraction. Without a pool helper the owner stays until it is changed.
 */
#include "framework/units/OwnerController.h"

#include <gtest/gtest.h>

#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "platform/scene/Destroy.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using Platform::SceneObject;
using VORKEngine::FractionSystem::OwnerController;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;

// An archer of fraction 1 and a pooled missile authored as launched by it.
class OwnerControllerTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        // The scene below names these types, so they have to be registered before it is loaded.
        Platform::TypeRegistry::Instance().RegisterTypes<Pool, PoolObjectHalper>();
        const Platform::Scene& scene = Load(R"(
            {"name": "Missiles", "components": [{"type": "VORKEngine.PoolSystem.Pool"}]},
            {"name": "Archer", "id": "archer", "components": [
                {"type": "VORKEngine.FractionSystem.FractionComponent",
                 "fields": {"fractionID": 1}}]},
            {"name": "Missile", "components": [
                {"type": "VORKEngine.PoolSystem.PoolObjectHalper",
                 "fields": {"poolName": "Missiles"}},
                {"type": "VORKEngine.FractionSystem.OwnerController",
                 "fields": {"ownerInfo": {"owner": {"ref": "archer"}, "fractionID": 1}}}]})");
        // Roots are numbered in the order of the text above: the pool is 0, the archer 1, the
        // missile 2.
        archer = &scene.RootAt(1);
        missile = scene.RootAt(2).GetComponent<OwnerController>();
    }

    // Goes through the missile's controller, so it can be used only while that controller exists.
    PoolObjectHalper& Halper() const { return *missile->GetComponent<PoolObjectHalper>(); }

    SceneObject* archer = nullptr;
    OwnerController* missile = nullptr;
};

TEST_F(OwnerControllerTest, TheAuthoredOwnerIsForgottenWhenTheObjectGoesBackToItsPool) {
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->GetOwnerObject(), archer);
    EXPECT_EQ(missile->GetOwnerFractionID(), 1);

    Halper().PutInPool();
    EXPECT_EQ(missile->GetOwnerObject(), nullptr);
    EXPECT_EQ(missile->GetOwnerFractionID(), 1);

    // After being taken out again the missile has no owner, so it has to be set for each launch.
    // The second put shows that the controller goes on listening after the first.
    Halper().TakeFromPool();
    missile->SetOwner(archer);
    EXPECT_EQ(missile->GetOwnerObject(), archer);
    Halper().PutInPool();
    EXPECT_EQ(missile->GetOwnerObject(), nullptr);
}

TEST_F(OwnerControllerTest, SettingTheFractionActsOnTheOwnerInfo) {
    // The archer is in fraction 1, so fraction 2 contradicts it: the owner is dropped with one
    // warning and the new fraction stays.
    missile->SetFractionOwner(2);
    EXPECT_EQ(missile->GetOwnerObject(), nullptr);
    EXPECT_EQ(missile->GetOwnerFractionID(), 2);
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

TEST_F(OwnerControllerTest, APutAfterTheControllerIsGoneReachesNothing) {
    // Fetched before the controller is destroyed, because Halper() reaches it through missile.
    PoolObjectHalper& halper = Halper();
    const size_t listeners = halper.OnPut.Count();
    Platform::Destroy(*missile);
    // The controller let go of the put, and only it: the pool still hears it.
    ASSERT_EQ(halper.OnPut.Count(), listeners - 1);
    halper.PutInPool();
    EXPECT_TRUE(halper.IsInPool());
    EXPECT_EQ(Pool::GetPool("Missiles").InPoolCount(), 1);
}

TEST_F(OwnerControllerTest, WithoutAPoolTheOwnerStays) {
    // A controller added in code starts with no owner and fraction -1. SetOwner then takes the
    // fraction from the archer.
    auto& loose = SceneObject::Create("Loose").AddComponent<OwnerController>();
    EXPECT_EQ(loose.GetOwnerFractionID(), -1);
    loose.SetOwner(archer);
    EXPECT_EQ(loose.GetOwnerObject(), archer);
    EXPECT_EQ(loose.GetOwnerFractionID(), 1);
}

}  // namespace
}  // namespace UnitsTests
