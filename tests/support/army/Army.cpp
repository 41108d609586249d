/*
 * Builds the parts of a shooting test in code: a pool of missiles, the clips that time a swing,
 * and a rogue or helicopter that joins the two. A shooter's bow knows its pool only by name, so
 * the pool has to be in the scene, under the name in ShooterSpec, before the shooter is built;
 * both specs say "Arrows" by default. The clips carry the strike as an animation event, which sets
 * the moment of the swing at which the attack is raised.
 */
#include "tests/support/army/Army.h"

#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/units/OwnerController.h"
#include "game/army/Helicopter.h"
#include "game/army/Missle.h"
#include "game/army/Rogue.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/content/DataAsset.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/scenarios/ProjectilePool.h"

namespace Tests::Scenarios {
namespace {

// States keep the address of the clip returned here, so a caller can go on changing it, as the
// attack clips do when they get their event.
Platform::AnimationClip& Clip(const std::string& name, float length, bool loop) {
    auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
    clip.Name(name);
    clip.length = length;
    clip.loop = loop;
    return clip;
}

Platform::SceneObject& Child(Platform::SceneObject& parent, const std::string& name,
                             Platform::Vec3 position = {}) {
    Platform::SceneObject& child = Platform::SceneObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    // Set after parenting, so that it counts in the parent's space.
    child.GetTransform().LocalPosition(position);
    return child;
}

// The unit is whole before it wakes: the skin controller hears the skin it is given, the
// behaviour finds every component and the bow finds its pool.
template <class T>
ShooterUnit BuildShooter(const ShooterSpec& spec, Platform::Vec3 position,
                         Platform::AnimatorController& clips) {
    ShooterUnit built;
    built.unit = BuildUnit(spec.unit, position);
    Platform::SceneObject& object = *built.unit.object;
    object.SetActive(false);

    Platform::SceneObject& model = Child(object, "Skin");
    auto& relay = model.AddComponent<VORKEngine::AnimationEventTranslator>();
    auto& animator = model.AddComponent<Platform::Animator>();
    animator.Controller(&clips);
    built.skin = &model.AddComponent<VORKEngine::Skin>();
    built.skin->animationEventTranslator = relay;
    built.skin->animator = animator;

    Platform::SceneObject& bowObject = Child(object, "Bow");
    built.bow = &bowObject.AddComponent<BowWeapon>();
    // The bow sits at the unit's origin, so an attackPoint of (0, 1, 0.5) is that same point in
    // the unit's space.
    built.bow->attackPoint = Child(bowObject, "Arrow Rest", spec.attackPoint).GetTransform();
    built.bow->tiers.push_back({0, nullptr, spec.poolName});
    built.unit.attack->weapon = built.bow;

    built.skins = &object.AddComponent<VORKEngine::SkinController>();
    built.skins->skin = built.skin;
    // T has to derive from Shooter, the type through which ShooterUnit hands it out.
    built.behaviour = &object.AddComponent<T>();
    object.SetActive(true);
    return built;
}

}  // namespace

Platform::AnimationCurve ArcCurve() {
    Platform::AnimationCurve curve;
    // The keys lie on 4t(1 - t) with its slopes 4, 0 and -4, so cubic Hermite interpolation
    // between them gives 0.75 at t = 0.25.
    curve.keys = {{0.0F, 0.0F, 4.0F, 4.0F}, {0.5F, 1.0F, 0.0F, 0.0F}, {1.0F, 0.0F, -4.0F, -4.0F}};
    return curve;
}

VORKEngine::PoolSystem::Pool& BuildMisslePool(const MisslePoolSpec& spec) {
    VORKEngine::PoolSystem::Pool& pool = BuildProjectilePool(
        {.poolName = spec.poolName, .projectileName = spec.poolName, .count = spec.count});
    // The pool already has its members; each gets its owner and trail before the Missle, so they
    // are there when it is added.
    for (const auto& member : pool.GetAssociatedObjects()) {
        Platform::SceneObject& projectile = member->GetSceneObject();
        projectile.AddComponent<VORKEngine::FractionSystem::OwnerController>();
        if (spec.trail) {
            projectile.AddComponent<Platform::TrailRenderer>();
        }
        auto& missle = projectile.AddComponent<Missle>();
        missle.speed = spec.speed;
        missle.trajectory = spec.trajectory;
        missle.decayTime = spec.decayTime;
        missle.layerMask = spec.layerMask;
        missle.physicalCurve = ArcCurve();
    }
    return pool;
}

Platform::AnimatorController& ShooterClips(float swingLength, float strikeAt) {
    auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
    Platform::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {"Idle", "Move"}) {
        layer.states.push_back({name, &Clip(name, 1.0F, true)});
    }
    for (const char* name : {"AttackBow", "Attack"}) {
        Platform::AnimationClip& swing = Clip(name, swingLength, false);
        // Both attack states have a clip of their own with the strike in it; strikeAt has to lie
        // within swingLength to be reached, as 0.5 does in 1.
        swing.events.push_back({strikeAt, "CallEvent", "Attack"});
        layer.states.push_back({name, &swing});
    }
    for (const Platform::AnimatorState& state : layer.states) {
        // The empty source stands for any state: four states give four transitions, and "Move" is
        // entered by the trigger "Move".
        layer.transitions.push_back({"", state.name, state.name});
    }
    // Copied in, so the layer has to be complete by now.
    controller.layers.push_back(layer);
    return controller;
}

ShooterUnit BuildRogue(const ShooterSpec& spec, Platform::Vec3 position,
                       Platform::AnimatorController& clips) {
    return BuildShooter<Rogue>(spec, position, clips);
}

ShooterUnit BuildHelicopter(const ShooterSpec& spec, Platform::Vec3 position,
                            Platform::AnimatorController& clips) {
    return BuildShooter<Helicopter>(spec, position, clips);
}

}  // namespace Tests::Scenarios
