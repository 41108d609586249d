#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/units/HealthComponent.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Tests::Scenarios {

// One solid part of a body, a box around `center` in its object's space.
struct Box {
    Platform::Vec3 center;
    Platform::Vec3 size = Platform::Vec3::One();
};

// A body that stays where it is put: one kinematic rigidbody holding a box collider per part.
Platform::Rigidbody& AddKinematicBoxes(Platform::SceneObject& object, std::span<const Box> boxes);

// The front of a castle 12 wide around its object, standing on the object's height: a wall
// 3 high and 1 deep at z = 0 with a gate 2 wide in the middle (open up to 2, a lintel up to 3)
// and a tower 2 by 5 by 2 at each end.
std::vector<Box> CastleBoxes();

struct TargetSpec {
    std::string name = "Target";
    Platform::Vec3 position;
    int32_t layer = 0;
    // At full health: the hit points and their maximum.
    float hp = 100.0F;
    // A unit cube unless told otherwise.
    std::vector<Box> boxes = {Box{}};
};

// What the army attacks: a body of boxes with health, marked as an attack target.
struct Target {
    Platform::SceneObject* object = nullptr;
    Platform::Rigidbody* body = nullptr;
    VORKEngine::HealthComponent* health = nullptr;
};

// Built in the active scene.
Target BuildTarget(const TargetSpec& spec);

}  // namespace Tests::Scenarios
