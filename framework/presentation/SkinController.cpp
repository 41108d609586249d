#include "framework/presentation/SkinController.h"

#include "platform/content/Instantiate.h"
#include "platform/core/Errors.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {

void SkinController::Describe(Platform::TypeBuilder<SkinController>& t) {
    t.Name("VORKEngine.SkinController")
        .Field<&SkinController::localOffset>("localOffset")
        .Field<&SkinController::skin>("skin")
        .Field<&SkinController::animspeed>("animspeed");
}

void SkinController::Awake() {
    ListenTo(skin.Get());
}

// The relay lives on the skin, which may outlive this component.
void SkinController::OnDestroy() {
    ListenTo(nullptr);
}

void SkinController::ForwardAnimationEvent(const std::string& eventName) {
    OnAnimationEvent.Invoke(eventName);
}

// A skin set before this component's creation is already heard, and is not heard twice.
void SkinController::ListenTo(VORKEngine::Skin* target) {
    AnimationEventTranslator* translator =
        target != nullptr ? target->animationEventTranslator.Get() : nullptr;
    AnimationEventTranslator* previous = subscribedTranslator.Get();
    if (previous == translator) {
        return;
    }
    if (previous != nullptr) {
        previous->OnEventCalled.Remove<&SkinController::ForwardAnimationEvent>(this);
    }
    if (translator != nullptr) {
        translator->OnEventCalled.Add<&SkinController::ForwardAnimationEvent>(this);
    }
    subscribedTranslator = translator;
}

void SkinController::AnimSpeed(float value) {
    animspeed = value;
    if (VORKEngine::Skin* current = skin.Get()) {
        current->AnimationSpeed(value);
    }
}

Platform::Vec3 SkinController::Offset() const {
    return GetTransform().TransformPoint(localOffset);
}

// The new skin faces the way the unit faces: a rotation fixed in the world would leave it
// turned by whatever way the unit happened to face at the swap.
void SkinController::SetSkin(const Platform::SceneObject& skinTemplate) {
    if (skinTemplate.GetComponent<VORKEngine::Skin>() == nullptr) {
        throw Platform::ArgumentException("SetSkin: template '" + skinTemplate.Name() +
                                          "' has no Skin on its root");
    }
    VORKEngine::Skin* oldSkin = skin.Get();
    Platform::Transform& unit = GetTransform();
    Platform::SceneObject& copy =
        Platform::Instantiate(skinTemplate, Offset(), unit.Rotation(), &unit);
    VORKEngine::Skin* newSkin = copy.GetComponent<VORKEngine::Skin>();
    ListenTo(newSkin);
    skin = newSkin;
    OnSkinChanged.Invoke(oldSkin, newSkin);

    if (oldSkin != nullptr) {
        for (const auto& [transform, pointName] : oldSkin->ClearAttachsAndReturn()) {
            Platform::Transform* moved = transform.Get();
            if (moved == nullptr) {
                continue;
            }
            // Detached, the object's world pose holds its former offsets from the point; where
            // the new skin lacks the point it stays at the scene root.
            newSkin->AttachObject(moved->GetSceneObject(), pointName, moved->Position(),
                                  moved->Rotation());
        }
        Platform::Destroy(oldSkin->GetSceneObject());
    }
    newSkin->AnimationSpeed(animspeed);
}

void SkinController::ResetSkinPosition() {
    if (VORKEngine::Skin* current = skin.Get()) {
        current->GetTransform().SetPositionAndRotation(Offset(), GetTransform().Rotation());
    }
}

}  // namespace VORKEngine
