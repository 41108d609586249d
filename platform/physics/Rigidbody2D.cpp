/*
 * Ties the body's time in the 2D world to being enabled, and on each Advance writes a new
 * Transform position if there is a velocity or a pending move.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/Physics2DWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Name("Platform.Rigidbody2D").Module("Platform");
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Only the latest request counts: a second call before Advance overwrites the first.
    movePosition_ = position;
    hasMove_ = true;
}

void Rigidbody2D::OnEnable() {
    Physics2DWorld::Join(*this);
}

void Rigidbody2D::OnDisable() {
    Physics2DWorld::Leave(*this);
}

void Rigidbody2D::Advance(float deltaTime) {
    if (!hasMove_ && velocity_ == Vec2::Zero()) {
        return;
    }
    Transform& t = GetTransform();
    const Vec3 position = t.Position();
    const Vec2 from = hasMove_ ? movePosition_ : Vec2{position.x, position.y};
    const Vec2 to = from + velocity_ * deltaTime;
    hasMove_ = false;
    // Keeps the Transform's own z, since the simulation covers x and y only.
    t.Position({to.x, to.y, position.z});
}

}  // namespace Platform
