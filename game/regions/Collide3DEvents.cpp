/*
 * Passes 3D enter, exit and stay callbacks to the matching static events; all instances share
 * these, so listeners tell objects apart by the sender.
 */
#include "game/regions/Collide3DEvents.h"

void Collide3DEvents::Describe(Platform::TypeBuilder<Collide3DEvents>& t) {
    t.Name("Collide3DEvents");
}

void Collide3DEvents::OnCollisionEnter(const Platform::Collision& collision) {
    OnOnCollisionEnter.Invoke(GetSceneObject(), collision);
}

void Collide3DEvents::OnCollisionExit(const Platform::Collision& collision) {
    OnOnCollisionExit.Invoke(GetSceneObject(), collision);
}

void Collide3DEvents::OnCollisionStay(const Platform::Collision& collision) {
    OnOnCollisionStay.Invoke(GetSceneObject(), collision);
}
