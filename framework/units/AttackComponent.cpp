/*
 * Answers range questions for a unit and runs its cycle of attack and cooldown. Awake draws the
 * unit's place inside its range and subscribes to the stats and the reset event; OnDestroy undoes
 * the subscriptions. AttackTarget hands the strength to the weapon and starts the timer, whose end
 * comes back through OnCooldownStoped as the two public events. The ray methods share hits_, so
 * the results of one cast last only until the next.
 */
#include "framework/units/AttackComponent.h"

#include "framework/core/SceneObjectResetor.h"
#include "framework/units/DefaultStat.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {
namespace {

using StatHandler = decltype(BuffSystem::StatsComponent::OnChanged)::SortedEventHandler;
using ResetHandler = decltype(SceneObjectResetor::OnReset)::SortedEventHandler;

}  // namespace

void AttackComponent::Describe(Platform::TypeBuilder<AttackComponent>& t) {
    t.Name("VORKEngine.AttackComponent")
        .Field<&AttackComponent::rangeFixedOffset>("rangeFixedOffset",
                                                   Platform::Visibility::Private)
        .Field<&AttackComponent::stats>("stats", Platform::Visibility::Private)
        .Field<&AttackComponent::range>("range")
        .Field<&AttackComponent::baseCooldown>("baseCooldown", Platform::Visibility::Private,
                                               Platform::SerializeField())
        .Field<&AttackComponent::cooldownSpeed>("cooldownSpeed", Platform::Visibility::Private,
                                                Platform::SerializeField())
        .Field<&AttackComponent::strength>("strength", Platform::Visibility::Private,
                                           Platform::SerializeField())
        .Field<&AttackComponent::weapon>("weapon");
}

void AttackComponent::Awake() {
    UpdateRandomOffset();
    stats = GetComponent<BuffSystem::StatsComponent>();
    // Listening is enough: StatsComponent::Start runs before the first frame, so after every
    // creation hook on the object whatever the components' order, and the change it raises
    // for each upgraded stat brings the first value. Read now, a stat has no upgrades yet.
    if (stats) {
        stats->OnChanged.AddListener(std::string(BuffSystem::DefaultStat::STRENGTH),
                                     StatHandler::Bind<&AttackComponent::OnStrengthChanged>(this));
        stats->OnChanged.AddListener(std::string(BuffSystem::DefaultStat::ATTACK_COOLDOWN),
                                     StatHandler::Bind<&AttackComponent::OnCooldownChanged>(this));
    }
    // Stored so that OnDestroy can unregister under the very key used here.
    resetKey_ = Platform::Ref<Platform::SceneObject>(GetSceneObject());
    SceneObjectResetor::OnReset.AddListener(resetKey_,
                                            ResetHandler::Bind<&AttackComponent::OnReset>(this));
}

// A pooled unit keeps the cooldown it had when it went away.
void AttackComponent::OnEnable() {
    cooldownTimer.UnPause();
}

void AttackComponent::OnDisable() {
    cooldownTimer.Pause();
}

void AttackComponent::OnDestroy() {
    // OnReset is static and outlives this component, so a handler left in it would point to a
    // destroyed object.
    SceneObjectResetor::OnReset.RemoveListener(resetKey_,
                                               ResetHandler::Bind<&AttackComponent::OnReset>(this));
    // The stats may outlive this component on the same object; they must not call it after.
    if (stats) {
        stats->OnChanged.RemoveListener(
            std::string(BuffSystem::DefaultStat::STRENGTH),
            StatHandler::Bind<&AttackComponent::OnStrengthChanged>(this));
        stats->OnChanged.RemoveListener(
            std::string(BuffSystem::DefaultStat::ATTACK_COOLDOWN),
            StatHandler::Bind<&AttackComponent::OnCooldownChanged>(this));
    }
}

void AttackComponent::OnStrengthChanged(const std::string& /*statName*/,
                                        BuffSystem::ModifiedFloatStat& stat) {
    // Overwrites the whole strength at each change of the stat, including a value set through
    // Strength.
    strength = stat.resultValue();
}

void AttackComponent::OnCooldownChanged(const std::string& /*statName*/,
                                        BuffSystem::ModifiedFloatStat& stat) {
    // A cooldown already running keeps the speed it was started with; the new one reaches the
    // timer at the next AttackTarget.
    cooldownSpeed = stat.resultValue();
}

void AttackComponent::OnReset(const Platform::Ref<Platform::SceneObject>& /*sceneObject*/) {
    // OnDisable only pauses, but a reset drops the remaining time, so the unit may attack at once.
    cooldownTimer.Stop();
}

bool AttackComponent::IsWithinRange(const Platform::SceneObject& target) const {
    const float distance =
        Platform::Vec3::Distance(GetTransform().Position(), target.GetTransform().Position());
    // Measured between the two positions, not to a collider's surface. The slack absorbs rounding
    // for a unit standing exactly at its reach: with a reach of 5 and a slack of 0.001, a target
    // at 5.0005 still counts.
    return distance <= OffsetedRange() + inaccuracyRange;
}

bool AttackComponent::IsWithinRay(const Platform::SceneObject& target,
                                  Platform::Vec3 rayDirection) {
    CastFromUnit(rayDirection, OffsetedRange() + inaccuracyRange);
    // Goes through all the hits, so another collider in front of the target does not hide it.
    for (const Platform::RaycastHit& hit : hits_) {
        if (IsTargetHit(hit, target)) {
            return true;
        }
    }
    return false;
}

Platform::Vec3 AttackComponent::MathAttackPosition(const Platform::SceneObject& target) const {
    const Platform::Vec3 position = GetTransform().Position();
    const Platform::Vec3 toTarget = target.GetTransform().Position() - position;
    // With a reach of 5 and the target 8 away, the point lies 3 towards it. With the target 3 away
    // the factor is -2, so the point lies behind the unit and it has to back off.
    return position + toTarget.Normalized() * (toTarget.Length() - OffsetedRange());
}

bool AttackComponent::MathAttackPosition(const Platform::SceneObject& target,
                                         Platform::Vec3 rayDirection, Platform::Vec3& point) {
    // Unlimited length, because the target may still be out of reach when the unit looks for a
    // place to attack from.
    CastFromUnit(rayDirection, Platform::Physics::kInfinity);
    const Platform::Vec3 position = GetTransform().Position();
    // Normalised here too, since CastFromUnit scales only its own copy; a direction of length 2
    // would otherwise double the offset below.
    const Platform::Vec3 direction = rayDirection.Normalized();
    for (const Platform::RaycastHit& hit : hits_) {
        if (IsTargetHit(hit, target)) {
            const float distance = Platform::Vec3::Distance(position, hit.Point());
            // A hit 10 away with a reach of 4 gives a point 6 along the ray; a hit nearer than the
            // reach gives one behind the unit.
            point = position + direction * (distance - OffsetedRange());
            return true;
        }
    }
    point = Platform::Vec3::Zero();
    return false;
}

// Does not look at IsCooldowned: the caller checks it first, as a call during a cooldown still
// fires the weapon.
void AttackComponent::AttackTarget(Platform::SceneObject& target) {
    if (!weapon) {
        throw Platform::InvalidOperationException("AttackComponent of '" + GetSceneObject().Name() +
                                                  "' has no weapon");
    }
    // The weapon comes before the timer, so if it throws, no new cooldown starts.
    weapon->UseToTarget(strength, target);
    // Starting may end a running cooldown first, whose listeners may change the speed.
    cooldownTimer.Start(
        baseCooldown, Utils::Timer::StopedHandler::Bind<&AttackComponent::OnCooldownStoped>(this));
    cooldownTimer.Speed(cooldownSpeed);
}

void AttackComponent::UpdateRandomOffset() {
    // A fraction from 0 to 1 that OffsetedRange passes to range.Evaluate, so units with the same
    // range can differ in reach. Drawing again moves the reach at once.
    rangeFixedOffset = Platform::Random::Range(0.0F, 1.0F);
}

// The reason is ignored, so listeners cannot tell a cooldown that ran out from one cut short.
void AttackComponent::OnCooldownStoped(Utils::Timer& /*timer*/,
                                       Utils::Timer::StopResone /*reason*/) {
    OnCooldownElapsed.Invoke(*this);
    OnCanAttack.Invoke(*this);
}

void AttackComponent::CastFromUnit(Platform::Vec3 direction, float maxDistance) {
    // Normalised so that the length of the caller's vector has no effect on the cast.
    Platform::Physics::RaycastAll(GetTransform().Position(), direction.Normalized(), maxDistance,
                                  Platform::Physics::kAllLayers, hits_);
}

// Colliders without a body are scenery, never a unit.
bool AttackComponent::IsTargetHit(const Platform::RaycastHit& hit,
                                  const Platform::SceneObject& target) const {
    const Platform::Rigidbody* body = hit.Rigidbody();
    // Compares the object that holds the body, not the collider's own, and by address, so an equal
    // copy would not match.
    return body != nullptr && &body->GetSceneObject() == &target;
}

}  // namespace VORKEngine
