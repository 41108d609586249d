/*
 * Breaks a door apart plank by plank as the health fraction given to SetHealthPercent falls.
 * steckIndex is the first entry of details not yet broken out; it moves forward as planks are
 * freed and goes back to 0 in Renew. Held planks are kinematic and hang under the parents noted in
 * Awake, while freed ones are moving physics bodies outside the door. A fraction of 0 or less
 * throws out everything still held in one blast.
 */
#include "game/castle/Door.h"

#include <algorithm>
#include <cmath>

#include "framework/presentation/sound/AudioSystemExtensions.h"
#include "platform/core/Random.h"
#include "platform/physics/ForceMode.h"
#include "platform/reflection/Attributes.h"

namespace {

using Platform::ForceMode;
using Platform::Vec3;
using VORKEngine::Extensions::AudioSystemExtensions;

constexpr float kJitter = 0.06F;
constexpr float kExplosionRadius = 100.0F;
constexpr float kExplosionUpwardsModifier = 1.0F;

Vec3 RandomSigned() {
    const float a = Platform::Random::Range(-1.0F, 1.0F);
    const float b = Platform::Random::Range(-1.0F, 1.0F);
    const float c = Platform::Random::Range(-1.0F, 1.0F);
    return {a, b, c};
}

}  // namespace

void Door::Describe(Platform::TypeBuilder<Door>& t) {
    t.Name("Door")
        .Field<&Door::deathAfterLayer>("deathAfterLayer", Platform::Visibility::Public,
                                       Platform::Within(0, Platform::SceneObject::kLayerCount - 1))
        .Field<&Door::details>("details")
        .Field<&Door::particleSystem>("particleSystem")
        .Field<&Door::animator>("animator")
        .Field<&Door::explosionPosition>("explosionPosition")
        .Field<&Door::minPercent>("minPercent", Platform::Visibility::Public,
                                  Platform::Within(0.0, 1.0))
        .Field<&Door::steckIndex>("steckIndex", Platform::Visibility::Private)
        .Field<&Door::forceVector>("forceVector")
        .Field<&Door::impulseStrengthRange>("impulseStrengthRange")
        .Field<&Door::detailParnets>("detailParnets", Platform::Visibility::Private)
        .Field<&Door::destroySound>("destroySound")
        .Field<&Door::hitSound>("hitSound")
        .Field<&Door::collapseSound>("collapseSound")
        .Field<&Door::audioSource>("audioSource", Platform::Visibility::Private)
        .Method<&Door::Renew>("Renew")
        .Method<&Door::PlayExplosion>("PlayExplosion")
        .Method<&Door::PlayHit>("PlayHit");
}

void Door::Awake() {
    audioSource = GetComponent<Platform::AudioSource>();
    detailParnets.clear();
    detailParnets.reserve(details.size());
    // The parents are noted before Renew, which hangs the planks under them. A missing plank still
    // adds an empty entry, so indexes in detailParnets match those in details.
    for (const Platform::Ref<Platform::Rigidbody>& detail : details) {
        detailParnets.emplace_back(detail ? detail->GetTransform().Parent() : nullptr);
    }
    Renew();
}

Platform::Rigidbody* Door::Detail(int32_t index) const {
    if (index < 0 || index >= DetailCount()) {
        return nullptr;
    }
    return details[static_cast<size_t>(index)].Get();
}

void Door::SetHealthPercent(float percent) {
    const float p = std::min(percent, 1.0F);
    if (p > 0.0F) {
        // minPercent is the share of planks that stays until the health is gone. With 8 planks,
        // minPercent 0.25 and p 0.5, kept is 0.625 and index is floor(0.375 * 8) = 3: from a whole
        // door, planks 0 to 2 are broken out and plank 3 is shaken.
        const float kept = minPercent + p * (1.0F - minPercent);
        const auto index =
            static_cast<int32_t>(std::floor((1.0F - kept) * static_cast<float>(DetailCount())));
        // The sound is chosen before the loop, which moves steckIndex up to index and would make
        // this test false.
        AudioSystemExtensions::PlaySound(audioSource,
                                         steckIndex < index ? destroySound : hitSound);
        for (; steckIndex < index; ++steckIndex) {
            BreakOutDetail(steckIndex);
        }
        if (index >= 0 && index < DetailCount()) {
            DamageDetail(index);
        }
    } else {
        PlayExplosion();
        AudioSystemExtensions::PlaySound(audioSource, collapseSound);
    }
    PlayHit();
}

void Door::BreakOutDetail(int32_t index) {
    Platform::Rigidbody* detail = Detail(index);
    if (detail == nullptr) {
        return;
    }
    // The plank has to be released first, since a kinematic body does not react to forces.
    TurnHoldDetail(index, false);
    detail->GetSceneObject().Layer(deathAfterLayer);
    detail->AddForce(forceVector * impulseStrengthRange.GetRandom(), ForceMode::Impulse);
    detail->AddTorque(RandomSigned() * 2.0F, ForceMode::Impulse);
}

void Door::DamageDetail(int32_t index) {
    Platform::Rigidbody* detail = Detail(index);
    if (detail == nullptr) {
        return;
    }
    const float x = Platform::Random::Range(-kJitter, kJitter);
    const float y = Platform::Random::Range(-kJitter, kJitter);
    const float z = Platform::Random::Range(-kJitter, kJitter);
    // The offset replaces the local position instead of adding to it, so repeated hits keep the
    // plank within 0.06 of its rest position on each axis.
    detail->GetTransform().LocalPosition({x, y, z});
}

void Door::PlayExplosion() {
    // Starts at the first plank still held, so those already out get no push. It ends with
    // steckIndex at DetailCount, so another call moves nothing until Renew.
    for (; steckIndex < DetailCount(); ++steckIndex) {
        Platform::Rigidbody* detail = Detail(steckIndex);
        if (detail == nullptr) {
            continue;
        }
        TurnHoldDetail(steckIndex, false);
        detail->AddExplosionForce(impulseStrengthRange.max(), explosionPosition, kExplosionRadius,
                                  kExplosionUpwardsModifier, ForceMode::Impulse);
    }
}

void Door::PlayHit() {
    if (particleSystem) {
        particleSystem->Stop();
        particleSystem->Play();
    }
    if (animator) {
        animator->Play("Hit", 0, 0.0F);
    }
}

void Door::TurnHoldDetail(int32_t index, bool isOn) {
    Platform::Rigidbody* detail = Detail(index);
    if (detail == nullptr) {
        return;
    }
    detail->IsKinematic(isOn);
    detail->DetectCollisions(!isOn);
    Platform::Transform& transform = detail->GetTransform();
    if (isOn) {
        transform.SetParent(detailParnets[static_cast<size_t>(index)].Get());
    } else {
        detail->GetSceneObject().Layer(deathAfterLayer);
        // Under the door's own parent, a freed plank no longer follows the door's transform.
        transform.SetParent(GetTransform().Parent());
    }
}

void Door::Renew() {
    steckIndex = 0;
    for (int32_t i = 0; i < DetailCount(); ++i) {
        Platform::Rigidbody* detail = Detail(i);
        if (detail == nullptr) {
            continue;
        }
        TurnHoldDetail(i, true);
        Platform::Transform& transform = detail->GetTransform();
        // Local values are relative to the parent, so the pose is cleared only after
        // TurnHoldDetail has put the plank back under its own one.
        transform.LocalPosition(Vec3::Zero());
        transform.LocalEulerAngles(Vec3::Zero());
        detail->GetSceneObject().SetActive(true);
        detail->Velocity(Vec3::Zero());
        detail->AngularVelocity(Vec3::Zero());
    }
}
