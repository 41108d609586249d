#include "platform/physics/PhysicsSettings.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

struct Settings {
    Vec3 gravity{0.0F, -9.81F, 0.0F};
    // Bit b of row a: layers a and b pass through each other.
    std::array<uint32_t, SceneObject::kLayerCount> ignored{};
};

// A part of the run, so the platform's reset brings back these defaults. The collision filter
// reads it for every candidate pair; a part's slot is a load and a test.
Settings& S() {
    return RunState::Part<Settings>();
}

uint32_t Bit(int32_t layer) {
    return 1U << static_cast<uint32_t>(layer);
}

}  // namespace

Vec3 PhysicsSettings::Gravity() {
    return S().gravity;
}

void PhysicsSettings::Gravity(Vec3 gravity) {
    S().gravity = gravity;
}

bool PhysicsSettings::Ignores(int32_t layer1, int32_t layer2) {
    return (S().ignored[static_cast<size_t>(layer1)] & Bit(layer2)) != 0;
}

void PhysicsSettings::Ignore(int32_t layer1, int32_t layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto& rows = S().ignored;
    if (ignore) {
        rows[static_cast<size_t>(layer1)] |= Bit(layer2);
        rows[static_cast<size_t>(layer2)] |= Bit(layer1);
    } else {
        rows[static_cast<size_t>(layer1)] &= ~Bit(layer2);
        rows[static_cast<size_t>(layer2)] &= ~Bit(layer1);
    }
}

uint32_t PhysicsSettings::CollidingLayers(int32_t layer) {
    return ~S().ignored[static_cast<size_t>(layer)];
}

void PhysicsSettings::CheckLayer(int32_t layer) {
    if (layer < 0 || layer >= SceneObject::kLayerCount) {
        throw ArgumentOutOfRangeException("layer must be between 0 and 31, got " +
                                          std::to_string(layer));
    }
}

}  // namespace Platform
