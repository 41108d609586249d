/*
 * Passes 2D enter, exit and stay callbacks to the matching static events; all instances share
 * these, so listeners tell objects apart by the sender.
 */
#include "game/regions/Collide2DEvents.h"

void Collide2DEvents::Describe(Platform::TypeBuilder<Collide2DEvents>& t) {
    t.Name("Collide2DEvents");
}

void Collide2DEvents::OnCollisionEnter2D(const Platform::Collision2D& collision) {
    OnOnCollisionEnter.Invoke(GetSceneObject(), collision);
}

void Collide2DEvents::OnCollisionExit2D(const Platform::Collision2D& collision) {
    OnOnCollisionExit.Invoke(GetSceneObject(), collision);
}

void Collide2DEvents::OnCollisionStay2D(const Platform::Collision2D& collision) {
    OnOnCollisionStay.Invoke(GetSceneObject(), collision);
}
