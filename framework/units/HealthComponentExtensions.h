#pragma once

namespace Platform {
class SceneObject;
}

namespace VORKEngine::Extensions {

// Damaging an object without knowing where its health component sits.
class HealthComponentExtensions {
public:
    HealthComponentExtensions() = delete;

    // With findInHierarchy, damages the first health found on damagedunit or above it. Without
    // it, damages the health of damagingUnit itself, which is also reported as the damaging
    // unit: a projectile passes the object it hit there. False, with nothing done, when no
    // health was found (or the object to search is none).
    static bool Damage(Platform::SceneObject* damagedunit, Platform::SceneObject* damagingUnit,
                       float damage, bool findInHierarchy);
};

}  // namespace VORKEngine::Extensions
