/*
 * Flies a pooled projectile along an arc and deals its damage once it arrives or its ray meets
 * something. Ini sets up the flight and requests Fly; Update then drives the state machine, whose
 * FlyStep moves the object, while FixedUpdate looks for obstacles on the physics steps. Both ways
 * of striking end in Hit, which leads to Death, and the decay timer started there returns the
 * object to its pool. Deatcive is the short way back, for a lost target or a failed launch. Awake
 * must have run before Ini, as it finds the components and registers the states.
 */
#include "game/army/Missle.h"

#include <algorithm>
#include <string>

#include "framework/units/HealthComponentExtensions.h"
#include "platform/core/Errors.h"
#include "platform/math/Quat.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace {

using StateCallback = VORKEngine::StateSystem::StateCallback;
using Timer = VORKEngine::Utils::Timer;

}  // namespace

void DescribeEnum(Platform::EnumBuilder<Missle::State>& t) {
    t.Name("Missle.State")
        .Value("None", Missle::State::None)
        .Value("Fly", Missle::State::Fly)
        .Value("Death", Missle::State::Death);
}

// The state machine is the one member left out; Awake sets up its listeners.
void Missle::Describe(Platform::TypeBuilder<Missle>& t) {
    t.Name("Missle")
        .Field<&Missle::layerMask>("layerMask")
        .Field<&Missle::poolObject>("poolObject", Platform::Visibility::Private)
        .Field<&Missle::ownerController>("ownerController", Platform::Visibility::Private)
        .Field<&Missle::animator>("animator", Platform::Visibility::Private)
        .Field<&Missle::trail>("trail", Platform::Visibility::Private)
        .Field<&Missle::trajectory>("trajectory")
        .Field<&Missle::decayTime>("decayTime")
        .Field<&Missle::speed>("speed")
        .Field<&Missle::physicalCurve>("physicalCurve")
        .Field<&Missle::isDeathResetRotate>("isDeathResetRotate")
        .Field<&Missle::decayTimer>("decayTimer", Platform::Visibility::Private)
        .Field<&Missle::offCollisionTimer>("offCollisionTimer", Platform::Visibility::Private)
        .Field<&Missle::startPos>("startPos", Platform::Visibility::Private)
        .Field<&Missle::target>("target", Platform::Visibility::Private)
        .Field<&Missle::offset>("offset", Platform::Visibility::Private)
        .Field<&Missle::fullDistance>("fullDistance", Platform::Visibility::Private)
        .Field<&Missle::coveredDistance>("coveredDistance", Platform::Visibility::Private)
        .Field<&Missle::damage>("damage", Platform::Visibility::Private)
        .Field<&Missle::fixedOldPos>("fixedOldPos", Platform::Visibility::Private);
}

void Missle::Awake() {
    poolObject = GetComponent<VORKEngine::PoolSystem::PoolObjectHalper>();
    ownerController = GetComponent<VORKEngine::FractionSystem::OwnerController>();
    animator = GetComponent<Platform::Animator>();
    trail = GetComponent<Platform::TrailRenderer>();
    stateMachine.AddStateListeners(State::Death, StateCallback::Bind<&Missle::EnterDeath>(this));
    stateMachine.AddStateListeners(State::Fly, StateCallback::Bind<&Missle::EnterFly>(this),
                                   StateCallback::Bind<&Missle::FlyStep>(this));
    stateMachine.AddStateListeners(State::None);
}

void Missle::Update() {
    stateMachine.Update();
}

void Missle::Ini(Platform::SceneObject* owner, Platform::Vec3 startPos,
                 Platform::SceneObject& target, Platform::Vec3 offset, float damage) {
    VORKEngine::FractionSystem::OwnerController* owned = ownerController.Get();
    if (owned == nullptr || physicalCurve.keys.empty()) {
        // Handed out already: left standing it would never fly nor go back.
        Deatcive();
        throw Platform::InvalidOperationException(
            "Missle of '" + GetSceneObject().Name() + "' needs " +
            (owned == nullptr ? "an OwnerController on its object" : "keys in its physicalCurve"));
    }
    this->target = target;
    this->damage = damage;
    this->offset = offset;
    owned->SetOwner(owner);
    this->startPos = startPos;
    // Starts the physics step measurement at the new launch point instead of where the reused
    // object last was.
    fixedOldPos = startPos;
    coveredDistance = 0.0F;
    // Uses the same height formula as FlyStep at progress 0, so the flight begins on the arc
    // without a jump.
    GetTransform().Position(startPos +
                            Platform::Vec3::Up() * (trajectory * physicalCurve.Evaluate(0.0F)));
    // Fixed for the whole flight and measured to the target's position without the offset, though
    // FlyStep aims at the offset point.
    fullDistance = Platform::Vec3::Distance(startPos, target.GetTransform().Position());
    stateMachine.SetNextState(State::Fly);
    // Cleared after the move; otherwise the ribbon would stretch from the object's former place to
    // the launch point.
    if (Platform::TrailRenderer* ribbon = trail.Get()) {
        ribbon->Clear();
    }
}

void Missle::EnterFly() {
    // A decay left from the previous use must not return the relaunched missile to the pool in
    // mid-flight.
    decayTimer.Stop();
    offCollisionTimer.Start(OFF_COLLISION_TIME);
    PlayAnimation("Fly");
}

// The last step lands on the aim point rather than past it, and a launch at the target's own
// position lands at once.
void Missle::FlyStep() {
    Platform::SceneObject* aimed = target.Get();
    // The target vanished during the flight, so there is no aim point left.
    if (aimed == nullptr) {
        Deatcive();
        return;
    }
    // Progress is a share of the launch distance: at speed 5 over 10 units, half a second covers
    // 2.5 and gives t = 0.25, a quarter of the way from startPos to wherever the aim point is now.
    coveredDistance += speed * Platform::Time::DeltaTime();
    const float t = fullDistance > 0.0F ? std::min(coveredDistance / fullDistance, 1.0F) : 1.0F;
    const float h = physicalCurve.Evaluate(t);
    const Platform::Vec3 aim = aimed->GetTransform().Position() + offset;
    // The arc is added on top of the straight line, at t = 1 too, so the flight ends exactly on
    // the aim point when the curve ends at 0.
    const Platform::Vec3 next =
        startPos * (1.0F - t) + aim * t + Platform::Vec3::Up() * (trajectory * h);
    Platform::Transform& transform = GetTransform();
    const Platform::Vec3 current = transform.Position();
    // A zero step has no direction to face. The turn needs the old position, so it comes before
    // the move.
    if (next != current) {
        transform.Rotation(Platform::Quat::LookRotation(next - current));
    }
    transform.Position(next);
    // Arriving counts as a hit by itself, without any ray.
    if (t >= 1.0F) {
        Hit(aimed);
    }
}

void Missle::EnterDeath() {
    if (isDeathResetRotate) {
        GetTransform().Rotation(Platform::Quat::Identity());
    }
    PlayAnimation("Death");
    decayTimer.Start(decayTime, Timer::StopedHandler::Bind<&Missle::OnDecayStoped>(this));
}

void Missle::OnDecayStoped(Timer& /*timer*/, Timer::StopResone reason) {
    // The handler also hears of stops other than running out, and those must not pool the missile;
    // neither must a decay that ends after it has left Death.
    if (reason != Timer::StopResone::Elapsed || stateMachine.CurrentState() != State::Death) {
        return;
    }
    if (VORKEngine::PoolSystem::PoolObjectHalper* halper = poolObject.Get()) {
        halper->PutInPool();
    }
}

void Missle::Hit(Platform::SceneObject* damagedobject) {
    VORKEngine::Extensions::HealthComponentExtensions::Damage(target.Get(), damagedobject, damage,
                                                              false);
    stateMachine.SetNextState(State::Death);
}

// Without a pool helper the object is still switched off. State None has no callbacks, and
// FixedUpdate casts no ray in it.
void Missle::Deatcive() {
    if (VORKEngine::PoolSystem::PoolObjectHalper* halper = poolObject.Get()) {
        halper->PutInPool();
    }
    GetSceneObject().SetActive(false);
    stateMachine.SetNextState(State::None);
    target = nullptr;
}

// Only a flying projectile strikes: one fading out where it hit would strike what lies ahead
// of it again on the next steps and deal its damage twice.
void Missle::FixedUpdate() {
    Platform::Transform& transform = GetTransform();
    const Platform::Vec3 position = transform.Position();
    const Platform::Vec3 step = position - fixedOldPos;
    Platform::RaycastHit hit;
    // The ray starts at the current position and reaches as far ahead as the missile moved since
    // the last physics step: after going from z = 4.0 to 4.3 it checks 4.3 to 4.6.
    if (stateMachine.CurrentState() == State::Fly && !offCollisionTimer.isRunned() &&
        Platform::Physics::Raycast(position, step, hit, step.Length(), layerMask)) {
        transform.Position(hit.Point());
        Platform::Rigidbody* body = hit.Rigidbody();
        // A collider that belongs to a rigidbody passes the hit to the body's object, which may be
        // a parent of the part struck; one without a body passes it to the target.
        Hit(body != nullptr ? &body->GetSceneObject() : target.Get());
    }
    // Updated in every state and during the first 0.1 s as well, so the first ray spans one
    // physics step and not the whole flight so far.
    fixedOldPos = position;
}

void Missle::PlayAnimation(const char* name) {
    // The Animator is optional; states and timers run the same without it.
    if (Platform::Animator* player = animator.Get()) {
        player->Play(name, 0, 0.0F);
    }
}
