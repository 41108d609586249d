#pragma once

#include <cstdint>
#include <vector>

#include "framework/containers/RangedFloat.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/Transform.h"

// The castle door: planks held in place until ram blows knock them out one by one, in order,
// as the castle's health falls; at most a share of them goes before the castle dies, and the
// death blows the rest away.
class Door : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Door, ::Platform::SceneComponent)

    // p is the castle's health fraction; 0 or less is its death.
    void SetHealthPercent(float percent);
    // Every plank back in its place, held.
    void Renew();
    void PlayExplosion();
    void BreakOutDetail(int32_t index);
    // Shakes a held plank in place.
    void DamageDetail(int32_t index);
    void TurnHoldDetail(int32_t index, bool isOn);
    void PlayHit();

    int32_t SteckIndex() const { return steckIndex; }

    int32_t deathAfterLayer = 0;
    std::vector<Platform::Ref<Platform::Rigidbody>> details;
    Platform::Ref<Platform::ParticleSystem> particleSystem;
    Platform::Ref<Platform::Animator> animator;
    Platform::Vec3 explosionPosition;
    float minPercent = 0.5F;
    Platform::Vec3 forceVector;
    VORKEngine::RangedFloat impulseStrengthRange;
    Platform::Ref<VORKEngine::GameSound> destroySound;
    Platform::Ref<VORKEngine::GameSound> hitSound;
    Platform::Ref<VORKEngine::GameSound> collapseSound;

protected:
    void Awake() override;

private:
    // None for an index outside the planks or a plank that is gone.
    Platform::Rigidbody* Detail(int32_t index) const;
    int32_t DetailCount() const { return static_cast<int32_t>(details.size()); }

    int32_t steckIndex = 0;
    std::vector<Platform::Ref<Platform::Transform>> detailParnets;
    Platform::Ref<Platform::AudioSource> audioSource;
};
