/*
 * Turns collisions of its object into a sound whose volume follows the speed before the hit.
 * LateUpdate records the body's velocity and whether it sleeps or is kinematic, and
 * OnCollisionEnter decides from that record alone. Without a Rigidbody the record is not updated
 * and the object stays silent.
 */
#include "framework/presentation/sound/CollisionSoundController.h"

#include <algorithm>

#include "framework/presentation/sound/AudioSystemExtensions.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

void CollisionSoundController::Describe(Platform::TypeBuilder<CollisionSoundController>& t) {
    t.Name("VORKEngine.CollisionSoundController")
        .Field<&CollisionSoundController::layersMask>("layersMask")
        .Field<&CollisionSoundController::gameSound>("gameSound")
        .Field<&CollisionSoundController::volumeRange>("volumeRange")
        .Field<&CollisionSoundController::maxVolume>("maxVolume");
}

void CollisionSoundController::Awake() {
    rigidbody = GetComponent<Platform::Rigidbody>();
    audioSource = GetComponent<Platform::AudioSource>();
}

void CollisionSoundController::LateUpdate() {
    if (const Platform::Rigidbody* body = rigidbody.Get()) {
        isSleeped = body->IsSleeping() || body->IsKinematic();
        lateVelocity = body->Velocity();
    }
}

void CollisionSoundController::OnCollisionEnter(const Platform::Collision& collision) {
    if (isSleeped) {
        return;
    }
    // The other body's object when it has a body, otherwise the other collider's.
    const Platform::SceneObject* other = collision.GetSceneObject();
    // Layer n is bit n of the mask: 5, binary 101, lets layers 0 and 2 through.
    if (other == nullptr || ((static_cast<uint32_t>(layersMask) >> other->Layer()) & 1U) == 0U) {
        return;
    }
    Platform::AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        return;
    }
    const float speed = std::min(lateVelocity.Length(), volumeRange.max());
    // The play request carries no volume, so it is set on the source first. It changes even if the
    // sound's cooldown then refuses the play.
    source->Volume(volumeRange.MathPercent(speed) * maxVolume);
    Extensions::AudioSystemExtensions::PlaySound(source, gameSound);
}

}  // namespace VORKEngine
