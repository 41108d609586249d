/*
 * Plays animations on a model by clip name and keeps track of the objects hung from its named
 * points. Awake indexes the animator's clips by name; a timed play request looks up the clip's
 * length there, sets the speed at once and leaves the trigger in needanimation, which LateUpdate
 * fires and clears. The attach methods find a point in attachPoints and note each hung object in
 * attachedObjects, so that it can later be released, destroyed or handed to another skin.
 */
#include "framework/presentation/Skin.h"

#include <cmath>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Destroy.h"

namespace VORKEngine {

void Skin::Describe(Platform::TypeBuilder<Skin>& t) {
    t.Name("VORKEngine.Skin")
        .Field<&Skin::animationEventTranslator>("animationEventTranslator")
        .Field<&Skin::animator>("animator")
        .Field<&Skin::currentAnimation>("currentAnimation", Platform::Visibility::Private)
        .Field<&Skin::needanimation>("needanimation", Platform::Visibility::Private)
        .Field<&Skin::attachPoints>("attachPoints");
}

// The controller's clips are known once the authored animator is in place; the first clip of
// each name wins.
void Skin::Awake() {
    const Platform::Animator* target = animator.Get();
    // With no animator the index stays empty, and every length asked for is then 0.
    if (target == nullptr) {
        return;
    }
    for (const Platform::Ref<Platform::AnimationClip>& clip : target->AnimationClips()) {
        if (const Platform::AnimationClip* found = clip.Get()) {
            animations.try_emplace(found->Name(), clip);
        }
    }
}

// After the frame's updates, so that only the last request of the frame reaches the animator.
void Skin::LateUpdate() {
    // An empty name means no request, so PlayAnim with an empty name cancels a trigger still
    // waiting.
    if (needanimation.empty()) {
        return;
    }
    if (Platform::Animator* target = animator.Get()) {
        target->SetTrigger(needanimation);
    }
    // Cleared even without an animator, so an old request never fires on one assigned later.
    needanimation.clear();
}

bool Skin::CanPlay() const {
    return animator && GetSceneObject().ActiveInHierarchy();
}

// The salt reaches the animator now, ahead of the trigger. currentAnimation outlives the trigger:
// it names the last request, not what the animator is showing.
void Skin::Request(std::string_view name) {
    SetRandomSalt();
    currentAnimation.assign(name);
    needanimation.assign(name);
}

// A missing clip stops the animation rather than dividing nothing by the duration.
float Skin::SpeedFor(std::string_view name, float duration) const {
    // A 1.5 second clip asked to last 0.5 seconds gives speed 3; asked to last 3 seconds, it gives
    // 0.5.
    const float length = GetAnimationLength(name);
    return length == 0.0F ? 0.0F : length / duration;
}

void Skin::PlayAnimation(std::string_view name, float duration, float /*time*/) {
    if (!CanPlay()) {
        return;
    }
    AnimationSpeed(SpeedFor(name, duration));
    Request(name);
}

void Skin::PlayAnimationWithDefaultSpeed(std::string_view name, float /*time*/) {
    if (!CanPlay()) {
        return;
    }
    // Undoes the speed an earlier PlayAnimation left on the animator.
    AnimationSpeed(1.0F);
    Request(name);
}

void Skin::PlayAnim(std::string_view name, float /*time*/) {
    currentAnimation.assign(name);
    needanimation.assign(name);
}

// Requests nothing: the new speed applies to whatever the animator is playing.
void Skin::AutoSetSpeed(std::string_view animationName, float duration, float /*time*/) {
    AnimationSpeed(SpeedFor(animationName, duration));
}

float Skin::GetAnimationLength(std::string_view name) const {
    // NameHash and equal_to<> are transparent, so the lookup builds no temporary string.
    const auto found = animations.find(name);
    if (found == animations.end()) {
        return 0.0F;
    }
    const Platform::AnimationClip* clip = found->second.Get();
    return clip != nullptr ? clip->length : 0.0F;
}

float Skin::GetCurrentAnimationTime() const {
    const Platform::Animator* target = animator.Get();
    return target != nullptr ? target->CurrentNormalizedTime(0) : 0.0F;
}

float Skin::AnimationSpeed() const {
    const Platform::Animator* target = animator.Get();
    return target != nullptr ? target->Speed() : 1.0F;
}

void Skin::AnimationSpeed(float speed) {
    if (Platform::Animator* target = animator.Get()) {
        target->Speed(speed);
    }
}

void Skin::SetRandomSalt() {
    if (Platform::Animator* target = animator.Get()) {
        target->SetFloat("Salt", Platform::Random::Value());
    }
}

// Negates x, so a second call undoes the first: 2 becomes -2, then 2 again. ResetFlipY drops the
// sign and may be called in either state.
void Skin::FlipY() {
    Platform::Transform& transform = GetTransform();
    Platform::Vec3 scale = transform.LocalScale();
    scale.x = -scale.x;
    transform.LocalScale(scale);
}

void Skin::ResetFlipY() {
    Platform::Transform& transform = GetTransform();
    Platform::Vec3 scale = transform.LocalScale();
    scale.x = std::abs(scale.x);
    transform.LocalScale(scale);
}

// A point whose transform was destroyed counts as missing.
Platform::Transform* Skin::AttachPoint(const std::string& name) const {
    Platform::Ref<Platform::Transform> point;
    return attachPoints.TryGetValue(name, point) ? point.Get() : nullptr;
}

// Looks at the name alone; AttachPoint also needs the transform to be alive.
bool Skin::ContainsAttachPoint(const std::string& attachPoint) const {
    return attachPoints.ContainsKey(attachPoint);
}

bool Skin::AttachObject(Platform::SceneObject& object, const std::string& attachPointName,
                        Platform::Vec3 offsetPosition, Platform::Quat offsetRotation) {
    Platform::Transform* point = AttachPoint(attachPointName);
    if (point == nullptr) {
        return false;
    }
    Platform::Transform& transform = object.GetTransform();
    // Parent first, because the offsets are measured from the point.
    transform.SetParent(point);
    transform.LocalPosition(offsetPosition);
    transform.LocalRotation(offsetRotation);
    attachedObjects.Set(transform, attachPointName);
    return true;
}

bool Skin::UnattachObject(Platform::SceneObject& object, Platform::Transform* newParent,
                          Platform::Vec3 newPosition) {
    Platform::Transform& transform = object.GetTransform();
    if (!attachedObjects.ContainsKey(transform)) {
        return false;
    }
    // The position is a world one, so it is set after the parent changes. SpecialEffect::LeaveSkin
    // passes the current parent and position, so that in effect just the record goes.
    transform.SetParent(newParent);
    transform.Position(newPosition);
    attachedObjects.Remove(transform);
    return true;
}

void Skin::RemoveAttachedObject(Platform::SceneObject& object) {
    attachedObjects.Remove(object.GetTransform());
    Platform::Destroy(object);
}

void Skin::ClearAttachPoint(const std::string& attachPointName) {
    // Matches are collected first, since removing entries inside the loop would change the
    // dictionary being walked.
    std::vector<Platform::Ref<Platform::Transform>> cleared;
    for (const auto& [transform, pointName] : attachedObjects) {
        if (pointName == attachPointName) {
            cleared.push_back(transform);
        }
    }
    for (const Platform::Ref<Platform::Transform>& transform : cleared) {
        attachedObjects.Remove(transform);
        // An object destroyed elsewhere still loses its record; there is just nothing left to
        // destroy.
        if (Platform::Transform* alive = transform.Get()) {
            Platform::Destroy(alive->GetSceneObject());
        }
    }
}

void Skin::RemoveObjectParent(Platform::Transform& transform) {
    // Read before detaching, while they are still relative to the point. An object at local (0, 1,
    // 0) ends at world (0, 1, 0), wherever the point was; SkinController::SetSkin reads that pose
    // back as the offsets for the new skin.
    const Platform::Vec3 position = transform.LocalPosition();
    const Platform::Quat rotation = transform.LocalRotation();
    transform.SetParent(nullptr);
    transform.SetPositionAndRotation(position, rotation);
}

// Walks the copy: a parent-change hook of a detached object may change the record.
Skin::AttachedObjects Skin::ClearAttachsAndReturn() {
    AttachedObjects copy = attachedObjects;
    for (const auto& [transform, pointName] : copy) {
        // Entries of destroyed objects are skipped here but stay in the returned copy, so the
        // caller must check each transform.
        if (Platform::Transform* alive = transform.Get()) {
            RemoveObjectParent(*alive);
        }
    }
    return copy;
}

}  // namespace VORKEngine
