/*
 * Keeps the king in one of two states through the throwed flag: Throw acts only while it is clear,
 * Renew only while it is set, so repeated calls of either do nothing.
 */
#include "game/flow/King.h"

#include "platform/physics/ForceMode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void King::Describe(Platform::TypeBuilder<King>& t) {
    t.Name("King")
        .Field<&King::dir>("dir")
        .Field<&King::force>("force")
        .Field<&King::rigidbody>("rigidbody")
        .Field<&King::throwed>("throwed", Platform::Visibility::Private);
}

void King::Awake() {
    // Taken before any throw can move him; Renew puts this pose back.
    localPosition_ = GetTransform().LocalPosition();
    localRotation_ = GetTransform().LocalRotation();
    GetSceneObject().SetActive(false);
}

void King::Throw() {
    if (throwed) {
        return;
    }
    throwed = true;
    GetSceneObject().SetActive(true);
    if (Platform::Rigidbody* body = rigidbody.Get()) {
        // Normalizing keeps the length of dir out of the push: dir (0, 3, 4) with force 10 gives
        // an impulse of (0, 6, 8).
        body->AddForce(dir.Normalized() * force, Platform::ForceMode::Impulse);
    }
}

void King::Renew() {
    if (!throwed) {
        return;
    }
    throwed = false;
    GetSceneObject().SetActive(false);
    GetTransform().LocalPosition(localPosition_);
    GetTransform().LocalRotation(localRotation_);
    if (Platform::Rigidbody* body = rigidbody.Get()) {
        // Speed left from the last throw would otherwise add to the next impulse.
        body->Velocity(Platform::Vec3::Zero());
        body->AngularVelocity(Platform::Vec3::Zero());
    }
}
