/*
 * Picks points on the ground by casting a ray for the centre, then spreading a random offset
 * around it.
 */
#include "game/regions/GameRegion2D.h"

#include "framework/units/Vector2Extension.h"
#include "platform/core/Random.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Transform.h"

void GameRegion2D::Describe(Platform::TypeBuilder<GameRegion2D>& t) {
    t.Name("GameRegion2D")
        .Field<&GameRegion2D::size>("size")
        .Field<&GameRegion2D::center>("center")
        .Field<&GameRegion2D::layerMask>("layerMask");
}

Platform::Vec3 GameRegion2D::GetCenter() const {
    Platform::Vec3 ground = GetTransform().Position();
    Platform::RaycastHit hit;
    if (Platform::Physics::Raycast(ground, Platform::Vec3::Down(), hit,
                                   Platform::Physics::kInfinity, layerMask)) {
        ground = hit.Point();
    }
    return ground + VORKEngine::Extensions::Vector2Extension::XoY(center);
}

Platform::Vec3 GameRegion2D::GetRandomPoint() {
    const Platform::Vec3 c = GetCenter();
    // The offsets run from zero to the full size, so half the size is taken off below to centre
    // them. With centre x 10, size.x 4 and u 1, the point lies at x 9.
    const float u = Platform::Random::Range(0.0F, size.x);
    const float v = Platform::Random::Range(0.0F, size.y);
    return {c.x + u - size.x / 2.0F, c.y, c.z + v - size.y / 2.0F};
}
