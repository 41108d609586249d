/*
 * Checks a 2D collider's values on waking and enters it in the 2D world while it is enabled. The
 * id tells whether it is in that world. The body it moves with is looked up anew on each request,
 * so nothing here has to follow changes of parent or of enabled state.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Name("Platform.Collider2D")
        .Module("Platform")
        .Field<&Collider2D::isTrigger_>("isTrigger", Visibility::Private, SerializeField())
        .Field<&Collider2D::offset_>("offset", Visibility::Private, SerializeField());
}

void Collider2D::Offset(Vec2 offset) {
    // The check takes three axes; the zero for z passes it, leaving x and y to decide.
    RequireFinite(*this, "offset", {offset.x, offset.y, 0.0F});
    offset_ = offset;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const SceneObject* o = &GetSceneObject(); o != nullptr; o = o->ParentObject()) {
        Rigidbody2D* body = o->GetComponent<Rigidbody2D>();
        // A disabled body does not end the search: an enabled one further up is still found.
        if (body != nullptr && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider2D::Awake() {
    // Stays set when a check throws: the collider then never joins the world.
    rejected_ = true;
    RequireFinitePosition(*this);
    RequireFinite(*this, "offset", {offset_.x, offset_.y, 0.0F});
    CheckShape();
    rejected_ = false;
}

void Collider2D::OnEnable() {
    if (!rejected_) {
        Physics2DWorld::Join(*this);
    }
}

void Collider2D::OnDisable() {
    // A rejected collider never joined and still has id 0, so there is nothing to leave.
    if (id_ != 0) {
        Physics2DWorld::Leave(*this);
    }
}

}  // namespace Platform
