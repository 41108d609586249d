#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Pool.h"
#include "framework/presentation/Skin.h"
#include "framework/presentation/SkinController.h"
#include "game/army/BowWeapon.h"
#include "game/army/Shooter.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Physics.h"
#include "tests/support/scenarios/Unit.h"

namespace Tests::Scenarios {

// 0 at the start and the end, 1 at the middle: an arch.
Platform::AnimationCurve ArcCurve();

struct MisslePoolSpec {
    std::string poolName = "Arrows";
    int count = 1;
    float speed = 10.0F;
    // Flat unless told otherwise, so that a flight is a straight line.
    float trajectory = 0.0F;
    float decayTime = 1.0F;
    int32_t layerMask = Platform::Physics::kAllLayers;
    bool trail = false;
};

// A pool of `count` missiles flying ArcCurve, waiting in it from their first frame: each a
// PoolObjectHalper, LifeCycleEvents, Projectile, OwnerController and Missle (and a trail
// when asked), built in the active scene.
VORKEngine::PoolSystem::Pool& BuildMisslePool(const MisslePoolSpec& spec);

// A shooter's clips: "Idle" and "Move" looping, "AttackBow" and "Attack" lasting swingLength
// and raising the "Attack" event strikeAt seconds in; each state reached from any other by the
// trigger of its name.
Platform::AnimatorController& ShooterClips(float swingLength = 1.0F, float strikeAt = 0.5F);

struct ShooterSpec {
    UnitSpec unit;
    // The bow's one tier.
    std::string poolName = "Arrows";
    // In the unit's space.
    Platform::Vec3 attackPoint{0.0F, 1.0F, 0.5F};
};

// A rogue or a helicopter: a unit wearing a skin that plays `clips`, with a bow of one tier
// as its attack's weapon.
struct ShooterUnit {
    Unit unit;
    ::Shooter* behaviour = nullptr;
    VORKEngine::SkinController* skins = nullptr;
    VORKEngine::Skin* skin = nullptr;
    BowWeapon* bow = nullptr;
};

// Built in the active scene at `position`, facing +z.
ShooterUnit BuildRogue(const ShooterSpec& spec, Platform::Vec3 position,
                       Platform::AnimatorController& clips);
ShooterUnit BuildHelicopter(const ShooterSpec& spec, Platform::Vec3 position,
                            Platform::AnimatorController& clips);

}  // namespace Tests::Scenarios
