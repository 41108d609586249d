/*
 * Steps a unit towards a point or a facing by asking its Rigidbody for one frame's pose at a time.
 * The public commands store their goal in target or followedObject and request a state; Update
 * then runs the state machine, whose bound step reads that goal back. Move and Rotate share the
 * one target field, so a later command overwrites the earlier goal. Autonomous and caller-driven
 * movement go through the same two per-frame methods.
 */
#include "framework/units/MoveComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/math/Quat.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {
namespace {

// Below this the autonomous move stops turning: the direction to a point this close is noise.
constexpr float kTurnDistance = 0.025F;
// Compared with a squared length, so it means a distance of 0.00001 units.
constexpr float kNoOffset = 1e-10F;
// The dot of two unit quaternions is the cosine of half the angle between the rotations, so this
// accepts roughly 0.16 degrees of error.
constexpr float kFacing = 0.999999F;

}  // namespace

void MoveComponent::Describe(Platform::TypeBuilder<MoveComponent>& t) {
    t.Name("VORKEngine.MoveComponent")
        .Field<&MoveComponent::rigidbody>("rigidbody", Platform::Visibility::Private)
        .Field<&MoveComponent::moveSpeed>("moveSpeed")
        .Field<&MoveComponent::rotateSpeed>("rotateSpeed")
        .Field<&MoveComponent::speedFactor>("speedFactor", Platform::Visibility::Private,
                                            Platform::SerializeField())
        .Field<&MoveComponent::target>("target", Platform::Visibility::Private)
        .Field<&MoveComponent::followedObject>("followedObject", Platform::Visibility::Private)
        .Field<&MoveComponent::followRange>("followRange", Platform::Visibility::Private);
}

void MoveComponent::Awake() {
    rigidbody = GetComponent<Platform::Rigidbody>();
    stateMachine.AddStateListeners(State::Stand);
    stateMachine.AddStateListeners(
        State::Move, {}, StateSystem::StateCallback::Bind<&MoveComponent::MoveStep>(this));
    stateMachine.AddStateListeners(
        State::Follow, {}, StateSystem::StateCallback::Bind<&MoveComponent::FollowStep>(this));
    stateMachine.AddStateListeners(
        State::Rotate, {}, StateSystem::StateCallback::Bind<&MoveComponent::RotateStep>(this));
}

void MoveComponent::Update() {
    stateMachine.Update();
}

// The per-frame steps may run before the component's creation, or after a body was added.
Platform::Rigidbody& MoveComponent::Body() {
    if (!rigidbody) {
        rigidbody = GetComponent<Platform::Rigidbody>();
        if (!rigidbody) {
            throw Platform::InvalidOperationException("MoveComponent of '" +
                                                      GetSceneObject().Name() +
                                                      "' needs a Rigidbody on its object");
        }
    }
    return *rigidbody;
}

void MoveComponent::MoveToPointUpdate(Platform::Vec3 target, bool& isFinisfed) {
    Platform::Rigidbody& body = Body();
    const Platform::Transform& transform = GetTransform();
    // At moveSpeed 4, factor 0.5 and a 0.02 s frame, the step is 0.04 units.
    const float step = moveSpeed * speedFactor * Platform::Time::DeltaTime();
    body.MovePosition(Platform::Vec3::MoveTowards(transform.Position(), target, step));
    isFinisfed = Platform::Vec3::Distance(transform.Position(), target) <= inaccuracyRange;
}

void MoveComponent::RotateToPointUpdate(Platform::Vec3 target, bool& isFinisfed) {
    isFinisfed = true;
    Platform::Rigidbody& body = Body();
    const Platform::Transform& transform = GetTransform();
    const Platform::Vec3 offset = target - transform.Position();
    if (offset.SqrLength() < kNoOffset) {
        return;
    }
    const Platform::Quat look = Platform::Quat::LookRotation(offset, Platform::Vec3::Up());
    // This is a share of the remaining turn, so turning slows as it nears the goal: 5 x 1 x 0.02
    // takes a tenth. The clamp keeps a long frame from passing the goal.
    const float t = std::clamp(rotateSpeed * speedFactor * Platform::Time::DeltaTime(), 0.0F, 1.0F);
    body.MoveRotation(Platform::Quat::Lerp(transform.Rotation(), look, t));
    // q and -q are one rotation; the interpolation takes the shorter way and may end at -look.
    isFinisfed = std::abs(Platform::Quat::Dot(body.Rotation(), look)) > kFacing;
}

void MoveComponent::MoveToPoint(Platform::Vec3 target) {
    this->target = target;
    stateMachine.SetNextState(State::Move);
}

void MoveComponent::RotateToPoint(Platform::Vec3 target) {
    this->target = target;
    stateMachine.SetNextState(State::Rotate);
}

void MoveComponent::FollowObject(Platform::SceneObject& followedObject, float followRange) {
    this->followedObject = &followedObject;
    this->followRange = followRange;
    stateMachine.SetNextState(State::Follow);
}

void MoveComponent::Stop() {
    stateMachine.SetNextState(State::Stand);
}

void MoveComponent::MoveStep() {
    bool arrived = false;
    MoveToPointUpdate(target, arrived);
    // The turn goes on for a while after arrival: at 0.04 units the default inaccuracyRange
    // already counts as there, yet the unit still turns.
    if (Platform::Vec3::Distance(GetTransform().Position(), target) >= kTurnDistance) {
        bool facing = false;
        RotateToPointUpdate(target, facing);
    }
    if (arrived) {
        // Raised after the move and turn, so a handler giving a new command cannot alter the
        // target this step has used.
        OnArrived.Invoke(*this);
    }
}

void MoveComponent::RotateStep() {
    bool facing = false;
    RotateToPointUpdate(target, facing);
    if (facing) {
        OnArrived.Invoke(*this);
    }
}

void MoveComponent::FollowStep() {
    const Platform::SceneObject* followed = followedObject.Get();
    // The state stays Follow, but no move is requested and OnArrived is not raised.
    if (followed == nullptr) {
        return;
    }
    const Platform::Vec3 position = GetTransform().Position();
    const Platform::Vec3 followedPosition = followed->GetTransform().Position();
    const float distance = Platform::Vec3::Distance(position, followedPosition);
    if (distance <= followRange) {
        OnArrived.Invoke(*this);
        return;
    }
    bool arrived = false;
    // Aims at the point followRange short of the followed object: at distance 10 with range 3,
    // that is 7 units on. Standing within inaccuracyRange of it, say at distance 3.05, counts as
    // arrived although the check above has not passed.
    MoveToPointUpdate(
        Platform::Vec3::MoveTowards(position, followedPosition, distance - followRange), arrived);
    if (arrived) {
        OnArrived.Invoke(*this);
    }
}

}  // namespace VORKEngine
