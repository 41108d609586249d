#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/core/LifeCycleEvents.h"
#include "framework/core/Pool.h"
#include "game/army/Helicopter.h"
#include "platform/core/Random.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"
#include "tests/game/army/ArmyWorld.h"
#include "tests/support/army/Army.h"
#include "tests/support/scenarios/Target.h"

namespace GameTests {
namespace {

namespace Scenarios = Tests::Scenarios;

constexpr float kCastleHp = 20.0F;
constexpr int kMostFrames = 60 * 40;

// Four rogues and a helicopter against the front of a castle 15 ahead, all told to attack it.
// Arrows come from a pool of 6 and rockets from a pool of 2, too few for the helicopter's pace,
// so some of its shots are dealt at once.
class ArmySiegeTest : public Tests::WorldTest {
protected:
    struct Siege {
        // "<frame> <damaging unit> <damage>" for every damage the castle took.
        Tests::EventLog damage;
        std::vector<float> hpLeft;
        // The pool of each missile launched.
        Tests::EventLog launches;
        bool castleDead = false;
        std::vector<Scenarios::ShooterUnit> army;
        VORKEngine::PoolSystem::Pool* arrows = nullptr;
        VORKEngine::PoolSystem::Pool* rockets = nullptr;

        void Damaged(VORKEngine::HealthComponent& health, SceneObject* by, float amount) {
            damage.Add(std::to_string(Platform::Time::FrameCount()) + " " + by->Name() + " " +
                       std::to_string(amount));
            hpLeft.push_back(health.HP());
        }
        void Launched(SceneObject& missle) { launches.Add(missle.Name()); }
    };

    // A fresh run with the seed, until the castle dies and two seconds more.
    static std::unique_ptr<Siege> Run(uint64_t seed) {
        Platform::RunState::Reset();
        Platform::Random::Seed(seed);
        auto siege = std::make_unique<Siege>();
        siege->arrows = &Scenarios::BuildMisslePool(
            {.poolName = "Arrows", .count = 6, .speed = 15.0F, .trajectory = 1.5F, .trail = true});
        siege->rockets = &Scenarios::BuildMisslePool(
            {.poolName = "Rockets", .count = 2, .speed = 12.0F, .trajectory = 0.5F, .trail = true});
        const Scenarios::Target castle =
            Scenarios::BuildTarget({.name = "Castle",
                                    .position = {0.0F, 0.0F, 15.0F},
                                    .hp = kCastleHp,
                                    .boxes = Scenarios::CastleBoxes()});
        Platform::AnimatorController& clips = Scenarios::ShooterClips(1.0F, 0.6F);
        const Scenarios::UnitSpec archer{.name = "Rogue", .range = {6.0F, 2.0F}};
        for (const float x : {-3.5F, -2.0F, 2.0F, 3.5F}) {
            siege->army.push_back(Scenarios::BuildRogue({.unit = archer, .poolName = "Arrows"},
                                                        {x, 0.0F, 0.0F}, clips));
        }
        Scenarios::UnitSpec flyer = archer;
        flyer.name = "Helicopter";
        flyer.strength = 2.0F;
        flyer.attackCooldown = 2.0F;
        siege->army.push_back(Scenarios::BuildHelicopter({.unit = flyer, .poolName = "Rockets"},
                                                         {-3.0F, 0.0F, -3.0F}, clips));
        static_cast<Helicopter*>(siege->army.back().behaviour)->wanderingRadius = 1.0F;

        using DamagedHandler = decltype(castle.health->OnDamaged)::Handler;
        using LaunchedHandler = VORKEngine::LifeCycleEvents::LifeCycleEvent::Handler;
        castle.health->OnDamaged.Add(DamagedHandler::Bind<&Siege::Damaged>(siege.get()));
        VORKEngine::LifeCycleEvents::OnTakeFromPool.Add(
            LaunchedHandler::Bind<&Siege::Launched>(siege.get()));

        Platform::HeadlessDriver driver;
        driver.RunFrame();
        for (const Scenarios::ShooterUnit& unit : siege->army) {
            unit.unit.orders->SendOrderToQueue(
                std::make_shared<VORKEngine::OrderSystem::AttackTargetOrder>(castle.object, true));
        }
        for (int frame = 0; frame < kMostFrames && !castle.health->IsDead(); ++frame) {
            driver.RunFrame();
        }
        siege->castleDead = castle.health->IsDead();
        driver.RunFrames(120);
        VORKEngine::LifeCycleEvents::OnTakeFromPool.Remove(
            LaunchedHandler::Bind<&Siege::Launched>(siege.get()));
        return siege;
    }

    static size_t Count(const Tests::Events& events, const std::string& part) {
        return static_cast<size_t>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.find(part) != std::string::npos;
        }));
    }
};

TEST_F(ArmySiegeTest, ArrowsAndRocketsBringTheCastleDownAndTheArmyStandsDown) {
    const std::unique_ptr<Siege> siege = Run(7);
    ASSERT_TRUE(siege->castleDead);
    const Tests::Events& damage = siege->damage.Entries();
    // Missiles that strike report the castle itself; shots without a missile, the bow.
    EXPECT_GT(Count(damage, " Castle 1.000000"), 5U);
    EXPECT_GT(Count(damage, " Castle 2.000000"), 0U);
    EXPECT_GT(Count(damage, " Bow 2.000000"), 0U);
    EXPECT_GT(Count(siege->launches.Entries(), "Arrows"), 5U);
    EXPECT_GT(Count(siege->launches.Entries(), "Rockets"), 1U);
    // Health falls with every blow; missiles still in flight at the fall land on the ruin.
    EXPECT_TRUE(std::is_sorted(siege->hpLeft.rbegin(), siege->hpLeft.rend()));
    EXPECT_LE(siege->hpLeft.back(), 0.0F);

    for (const Scenarios::ShooterUnit& unit : siege->army) {
        SCOPED_TRACE(unit.unit.object->Name());
        EXPECT_TRUE(unit.unit.orders->CurrentOrderIsNull());
        EXPECT_EQ(unit.unit.states->GetCurrentState(), "Idle");
        EXPECT_FLOAT_EQ(unit.unit.mover->SpeedFactor(), 1.0F);
    }
    // Every missile has landed and faded.
    EXPECT_EQ(siege->arrows->OutPoolCount(), 0);
    EXPECT_EQ(siege->rockets->OutPoolCount(), 0);
}

TEST_F(ArmySiegeTest, TheSameSeedDealsTheSameDamageAtTheSameFrames) {
    const Tests::Events first = Run(7)->damage.Entries();
    ASSERT_GT(first.size(), 5U);
    EXPECT_EQ(Run(7)->damage.Entries(), first);
}

}  // namespace
}  // namespace GameTests
