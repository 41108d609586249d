#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/containers/SerializableDictionary.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {

// The visible model of a unit: it plays animations by name, mirrors itself and carries other
// objects at named attach points. Units never talk to the animator directly.
class Skin : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Skin, ::Platform::SceneComponent)

    // Each attached object's transform and the name of the point it hangs from.
    using AttachedObjects = SerializableDictionary<Platform::Ref<Platform::Transform>, std::string>;

    // May be absent.
    Platform::Ref<AnimationEventTranslator> animationEventTranslator;
    // May be absent; then every animation request does nothing.
    Platform::Ref<Platform::Animator> animator;
    SerializableDictionary<std::string, Platform::Ref<Platform::Transform>> attachPoints;

    // Asks for the animation so that its clip lasts duration seconds; the trigger fires after
    // this frame's updates, and only the frame's last request does. Ignored without an
    // animator or while the skin is inactive. time is not used.
    void PlayAnimation(std::string_view name, float duration, float time);
    void PlayAnimationWithDefaultSpeed(std::string_view name, float time);
    // Records the request as it is: no speed, no salt, no checks.
    void PlayAnim(std::string_view name, float time);
    void AutoSetSpeed(std::string_view animationName, float duration, float time);

    // Seconds; 0 when the skin has no clip of the name.
    float GetAnimationLength(std::string_view name) const;
    // Plays of the current state on the first layer: 1 is one full play. 0 without an animator.
    float GetCurrentAnimationTime() const;
    // 1 without an animator, where writing does nothing.
    float AnimationSpeed() const;
    void AnimationSpeed(float speed);
    // "Salt" in [0, 1] from the run's random source, so the authored animator can vary.
    void SetRandomSalt();
    const std::string& CurrentAnimation() const { return currentAnimation; }

    // Mirrors the skin sideways through a negative x scale, and back.
    void FlipY();
    void ResetFlipY();

    bool ContainsAttachPoint(const std::string& attachPoint) const;
    // False, changing nothing, when the skin has no such point. Attaching an object again
    // moves its record to the new point.
    bool AttachObject(Platform::SceneObject& object, const std::string& attachPointName,
                      Platform::Vec3 offsetPosition, Platform::Quat offsetRotation);
    // False when the object is not attached here. A null parent means the scene root; the
    // rotation stays as it is.
    bool UnattachObject(Platform::SceneObject& object, Platform::Transform* newParent,
                        Platform::Vec3 newPosition);
    void RemoveAttachedObject(Platform::SceneObject& object);
    void ClearAttachPoint(const std::string& attachPointName);
    // Moves the object to the scene root, its local offsets becoming its world pose.
    static void RemoveObjectParent(Platform::Transform& transform);
    // Detaches every attached object as RemoveObjectParent does and gives a copy of the record,
    // which itself stays as it was.
    AttachedObjects ClearAttachsAndReturn();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    float SpeedFor(std::string_view name, float duration) const;
    bool CanPlay() const;
    void Request(std::string_view name);
    Platform::Transform* AttachPoint(const std::string& name) const;

    std::unordered_map<std::string, Platform::Ref<Platform::AnimationClip>, NameHash,
                       std::equal_to<>>
        animations;
    std::string currentAnimation = "None";
    // The trigger waiting for the end of this frame's updates; empty when none.
    std::string needanimation;
    AttachedObjects attachedObjects;
};

}  // namespace VORKEngine
