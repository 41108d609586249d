#pragma once

#include <string>

#include "framework/core/SortedEvent.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/Skin.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// Sits on the unit and holds its current skin: forwards the skin's animation events to the
// unit by name, keeps the animation speed, and swaps the skin for a copy of another template,
// moving whatever is attached to it over.
class SkinController : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SkinController, ::Platform::SceneComponent)

    // Where a new skin goes, in the unit's local space.
    Platform::Vec3 localOffset;
    Platform::Ref<VORKEngine::Skin> skin;
    float animspeed = 1;

    // (old skin, new skin); the old one is null when there was none.
    Platform::Event<VORKEngine::Skin*, VORKEngine::Skin*> OnSkinChanged;
    // Every animation event of the current skin, keyed by its name ("Attack").
    SortedEvent<std::string> OnAnimationEvent;

    VORKEngine::Skin* Skin() const { return skin.Get(); }
    bool IsHaveSkin() const { return static_cast<bool>(skin); }
    float AnimSpeed() const { return animspeed; }
    void AnimSpeed(float value);

    // World position of localOffset.
    Platform::Vec3 Offset() const;
    // The template's root must carry a Skin; ArgumentException otherwise, changing nothing.
    void SetSkin(const Platform::SceneObject& skinTemplate);
    // Back to localOffset, facing the way the unit faces.
    void ResetSkinPosition();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ForwardAnimationEvent(const std::string& eventName);
    // Listens to the relay of the skin, and to no other.
    void ListenTo(VORKEngine::Skin* target);

    Platform::Ref<AnimationEventTranslator> subscribedTranslator;
};

}  // namespace VORKEngine
