#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/containers/RangedFloat.h"
#include "framework/units/AttackComponent.h"
#include "framework/units/FractionComponent.h"
#include "framework/units/MoveComponent.h"
#include "framework/units/StatsComponent.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace Tests::Scenarios {

// The "Strength" and "AttackCooldown" stats, at the given values.
VORKEngine::BuffSystem::StatsComponent& AddStats(Platform::SceneObject& object,
                                                 float strength = 1.0F,
                                                 float attackCooldown = 1.0F);

// An attack reaching from range.min to its max, this unit's own reach at `offset` of it (0..1)
// rather than the random one it draws on creation. No weapon: the caller gives one.
VORKEngine::AttackComponent& AddAttack(Platform::SceneObject& object, VORKEngine::RangedFloat range,
                                       float offset = 0.0F);

// Movement on a kinematic sphere body of `radius`. At 60 frames a second a speed of 6 goes 0.1
// a frame and a rotate speed of 6 turns a tenth of what is left of the turn.
VORKEngine::MoveComponent& AddMover(Platform::SceneObject& object, float moveSpeed = 6.0F,
                                    float rotateSpeed = 6.0F, float radius = 0.1F);

struct UnitSpec {
    std::string name = "Unit";
    int32_t fraction = 0;
    float moveSpeed = 6.0F;
    float rotateSpeed = 6.0F;
    float radius = 0.1F;
    // A reach of exactly 2.5.
    VORKEngine::RangedFloat range{2.0F, 1.0F};
    float rangeOffset = 0.5F;
    float strength = 1.0F;
    float attackCooldown = 1.0F;
};

// A fighting unit's components, as unit behaviours find them on their object.
struct Unit {
    Platform::SceneObject* object = nullptr;
    VORKEngine::OrderSystem::OrderMachine* orders = nullptr;
    VORKEngine::StateSystem::StateMachine* states = nullptr;
    VORKEngine::MoveComponent* mover = nullptr;
    VORKEngine::AttackComponent* attack = nullptr;
    VORKEngine::BuffSystem::StatsComponent* stats = nullptr;
    VORKEngine::FractionSystem::FractionComponent* fraction = nullptr;
};

// Built in the active scene at `position`, facing +z.
Unit BuildUnit(const UnitSpec& spec, Platform::Vec3 position);

// `count` units from `first` on, `step` apart, named "<name> 0", "<name> 1"...
std::vector<Unit> BuildUnitRow(int count, Platform::Vec3 first, Platform::Vec3 step,
                               const UnitSpec& spec = {});

}  // namespace Tests::Scenarios
