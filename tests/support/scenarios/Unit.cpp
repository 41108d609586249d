/*
 * Assembles fighting units from the framework's components without loading content. BuildUnit
 * creates the object, adds its parts in a fixed order through the Add helpers and gathers pointers
 * to them in a Unit; BuildUnitRow repeats that along a line. The helpers also work alone on an
 * object the caller made. Fields that are set by name go through WriteAuthoredField, which throws
 * when the name or type does not match.
 */
#include "tests/support/scenarios/Unit.h"

#include "framework/units/DefaultStat.h"
#include "framework/units/ModifiedFloatStat.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Transform.h"
#include "tests/support/scenarios/AuthoredField.h"

namespace Tests::Scenarios {

using VORKEngine::BuffSystem::DefaultStat;
using VORKEngine::BuffSystem::ModifiedFloatStat;
using VORKEngine::BuffSystem::StatsComponent;

StatsComponent& AddStats(Platform::SceneObject& object, float strength, float attackCooldown) {
    auto& stats = object.AddComponent<StatsComponent>();
    // The stats are stored by name, so these entries have to use the DefaultStat names; the
    // std::string makes the key from the constant.
    stats.stats.Add(std::string(DefaultStat::STRENGTH), ModifiedFloatStat(strength));
    stats.stats.Add(std::string(DefaultStat::ATTACK_COOLDOWN), ModifiedFloatStat(attackCooldown));
    return stats;
}

VORKEngine::AttackComponent& AddAttack(Platform::SceneObject& object, VORKEngine::RangedFloat range,
                                       float offset) {
    auto& attack = object.AddComponent<VORKEngine::AttackComponent>();
    attack.range = range;
    // Written after AddComponent, because the attack draws a random offset on creation that would
    // otherwise replace this one.
    WriteAuthoredField(attack, "rangeFixedOffset", offset);
    return attack;
}

VORKEngine::MoveComponent& AddMover(Platform::SceneObject& object, float moveSpeed,
                                    float rotateSpeed, float radius) {
    object.AddComponent<Platform::SphereCollider>().Radius(radius);
    // Kinematic, so the physics simulation does not pull the unit down or shove it aside while the
    // mover drives it.
    object.AddComponent<Platform::Rigidbody>().IsKinematic(true);
    auto& mover = object.AddComponent<VORKEngine::MoveComponent>();
    mover.moveSpeed = moveSpeed;
    mover.rotateSpeed = rotateSpeed;
    return mover;
}

Unit BuildUnit(const UnitSpec& spec, Platform::Vec3 position) {
    Platform::SceneObject& object = Platform::SceneObject::Create(spec.name);
    object.GetTransform().Position(position);
    Unit unit;
    unit.object = &object;
    unit.fraction = &object.AddComponent<VORKEngine::FractionSystem::FractionComponent>();
    // The value's type picks the field type that is looked up, so UnitSpec's fraction has to stay
    // the same integer type as the component's field.
    WriteAuthoredField(*unit.fraction, "fractionID", spec.fraction);
    unit.orders = &object.AddComponent<VORKEngine::OrderSystem::OrderMachine>();
    unit.states = &object.AddComponent<VORKEngine::StateSystem::StateMachine>();
    // Adds the sphere and the rigidbody as well, so a caller must not give the unit a second body.
    unit.mover = &AddMover(object, spec.moveSpeed, spec.rotateSpeed, spec.radius);
    // Before the attack, which takes the stats it finds on creation.
    unit.stats = &AddStats(object, spec.strength, spec.attackCooldown);
    unit.attack = &AddAttack(object, spec.range, spec.rangeOffset);
    // The stats replace these from their first change on; until then they agree.
    unit.attack->Strength(spec.strength);
    // Takes the same number as the AttackCooldown stat, so the first stat change does not make the
    // attack jump to another value.
    unit.attack->CooldownSpeed(spec.attackCooldown);
    return unit;
}

std::vector<Unit> BuildUnitRow(int count, Platform::Vec3 first, Platform::Vec3 step,
                               const UnitSpec& spec) {
    // A count of zero or less returns an empty row. Growing the vector copies only the pointers in
    // each Unit, so the components stay where they are.
    std::vector<Unit> row;
    for (int i = 0; i < count; ++i) {
        // A fresh copy for each unit, so the numbers do not pile up: the second is "Unit 1", not
        // "Unit 0 1".
        UnitSpec named = spec;
        named.name += " " + std::to_string(i);
        // Placed by multiplying the step instead of adding it up, so rounding does not accumulate:
        // from x = 0 with a step of 2, the third unit stands at 4.
        row.push_back(BuildUnit(named, first + step * static_cast<float>(i)));
    }
    return row;
}

}  // namespace Tests::Scenarios
