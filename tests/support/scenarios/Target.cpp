/*
 * Assembles attackable bodies out of boxes. BuildTarget creates and places the object, has
 * AddKinematicBoxes give it colliders and a rigidbody, then adds health and the attack-target
 * mark. The returned Target holds plain pointers to parts that the scene object owns.
 */
#include "tests/support/scenarios/Target.h"

#include "framework/units/AttackTargetComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Transform.h"

namespace Tests::Scenarios {

Platform::Rigidbody& AddKinematicBoxes(Platform::SceneObject& object, std::span<const Box> boxes) {
    for (const Box& box : boxes) {
        auto& collider = object.AddComponent<Platform::BoxCollider>();
        collider.Size(box.size);
        collider.Center(box.center);
    }
    auto& body = object.AddComponent<Platform::Rigidbody>();
    // Kinematic, so gravity and collisions do not push the body away from where the test put it.
    body.IsKinematic(true);
    return body;
}

std::vector<Box> CastleBoxes() {
    // The walls are centred at x = -2.5 and 2.5 and 3 wide, so they cover 1 to 4 on each side and
    // leave the gate from -1 to 1. The lintel, centred at height 2.5 and 1 high, fills 2 to 3. The
    // towers cover 4 to 6 on each side, which makes 12 in all.
    return {
        {{-2.5F, 1.5F, 0.0F}, {3.0F, 3.0F, 1.0F}}, {{2.5F, 1.5F, 0.0F}, {3.0F, 3.0F, 1.0F}},
        {{0.0F, 2.5F, 0.0F}, {2.0F, 1.0F, 1.0F}},  {{-5.0F, 2.5F, 0.0F}, {2.0F, 5.0F, 2.0F}},
        {{5.0F, 2.5F, 0.0F}, {2.0F, 5.0F, 2.0F}},
    };
}

Target BuildTarget(const TargetSpec& spec) {
    Platform::SceneObject& object = Platform::SceneObject::Create(spec.name);
    object.GetTransform().Position(spec.position);
    object.Layer(spec.layer);
    Target target;
    target.object = &object;
    target.body = &AddKinematicBoxes(object, spec.boxes);
    target.health = &object.AddComponent<VORKEngine::HealthComponent>();
    target.health->SetHpMax(spec.hp);
    target.health->SetHp(spec.hp);
    object.AddComponent<VORKEngine::AttackTargetComponent>();
    return target;
}

}  // namespace Tests::Scenarios
