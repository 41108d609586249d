#pragma once

#include <cstdint>

#include "framework/containers/RangedFloat.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Sounds when its body hits something on the masked layers, louder for faster impacts. The
// speed is the body's as the last frame ended: by the time the contact is reported the hit has
// already slowed it down.
class CollisionSoundController : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(CollisionSoundController, ::Platform::SceneComponent)

    // Layers whose objects make a sound when hit.
    int32_t layersMask = 0;
    Platform::Ref<GameSound> gameSound;
    // Impact speeds mapped onto volumes: the minimum silent, the maximum and beyond at maxVolume.
    RangedFloat volumeRange{0.0F, 5.0F};
    float maxVolume = 1.0F;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    Platform::Ref<Platform::Rigidbody> rigidbody;
    Platform::Ref<Platform::AudioSource> audioSource;
    // A body resting or moved by script at the end of the last frame is not hitting anything.
    bool isSleeped = true;
    Platform::Vec3 lateVelocity;
};

}  // namespace VORKEngine
