#include "game/flow/King.h"

#include "platform/physics/ForceMode.h"
#include "platform/scene/SceneObject.h"

void King::Describe(Platform::TypeBuilder<King>& t) {
    t.Name("King")
        .Field<&King::dir>("dir")
        .Field<&King::force>("force")
        .Field<&King::rigidbody>("rigidbody")
        .Field<&King::throwed>("throwed", Platform::Visibility::Private);
}

void King::Awake() {
    GetSceneObject().SetActive(false);
}

void King::Throw() {
    if (throwed) {
        return;
    }
    throwed = true;
    GetSceneObject().SetActive(true);
    if (Platform::Rigidbody* body = rigidbody.Get()) {
        body->AddForce(dir.Normalized() * force, Platform::ForceMode::Impulse);
    }
}
