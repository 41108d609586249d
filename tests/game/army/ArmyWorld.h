#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/core/Pool.h"
#include "framework/units/HealthComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"
#include "tests/support/army/Army.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"
#include "tests/support/scenarios/Target.h"

namespace GameTests {

using Platform::SceneObject;
using Platform::Vec3;

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Notes every damage an object's health takes as "<damaging unit> <damage>" while it lives.
class DamageNotes {
public:
    DamageNotes(Tests::EventLog& log, VORKEngine::HealthComponent& health)
        : health_(health),
          note_(log, [](VORKEngine::HealthComponent&, SceneObject* by, float damage) {
              return (by != nullptr ? by->Name() : std::string("none")) + " " +
                     std::to_string(damage);
          }) {
        health.OnDamaged.Add(note_.Callback());
    }
    ~DamageNotes() {
        if (VORKEngine::HealthComponent* health = health_.Get()) {
            health->OnDamaged.Remove(note_.Callback());
        }
    }
    DamageNotes(const DamageNotes&) = delete;
    DamageNotes& operator=(const DamageNotes&) = delete;

private:
    Platform::Ref<VORKEngine::HealthComponent> health_;
    Tests::EventNote<VORKEngine::HealthComponent&, SceneObject*, float> note_;
};

// What stands in a missile's way: a box 4 wide and high and 0.1 deep across +z at z, with a
// kinematic body and health when asked.
struct Wall {
    SceneObject* object = nullptr;
    VORKEngine::HealthComponent* health = nullptr;
};

inline Wall BuildWall(float z, bool withBody, bool withHealth) {
    Wall wall;
    wall.object = &SceneObject::Create("Wall");
    wall.object->GetTransform().Position({0.0F, 0.0F, z});
    wall.object->AddComponent<Platform::BoxCollider>().Size({4.0F, 4.0F, 0.1F});
    if (withBody) {
        wall.object->AddComponent<Platform::Rigidbody>().IsKinematic(true);
    }
    if (withHealth) {
        wall.health = &wall.object->AddComponent<VORKEngine::HealthComponent>();
        wall.health->SetHpMax(100.0F);
        wall.health->SetHp(100.0F);
    }
    return wall;
}

// A target whose face is at z = 9.5, a pool of 4 missiles of speed 20 and the clips of a
// shooter's skin: a swing lasts 1 s and shoots half way through.
class ShooterWorld : public Tests::WorldTest {
protected:
    explicit ShooterWorld(std::string poolName) : poolName(std::move(poolName)) {}

    void SetUp() override {
        WorldTest::SetUp();
        clips = &Tests::Scenarios::ShooterClips(1.0F, 0.5F);
        pool =
            &Tests::Scenarios::BuildMisslePool({.poolName = poolName, .count = 4, .speed = 20.0F});
        target = Tests::Scenarios::BuildTarget({.position = {0.0F, 0.0F, 10.0F}});
    }

    static void Attack(const Tests::Scenarios::ShooterUnit& unit, SceneObject* aimed) {
        unit.unit.orders->SendOrderToQueue(
            std::make_shared<VORKEngine::OrderSystem::AttackTargetOrder>(aimed, true));
    }

    static std::string State(const Tests::Scenarios::ShooterUnit& unit) {
        return std::string(unit.unit.states->GetCurrentState());
    }

    const std::string poolName;
    Platform::AnimatorController* clips = nullptr;
    VORKEngine::PoolSystem::Pool* pool = nullptr;
    Tests::Scenarios::Target target;
};

}  // namespace GameTests
