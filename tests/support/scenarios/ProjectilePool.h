#pragma once

#include <string>

#include "framework/core/Pool.h"

namespace Tests::Scenarios {

struct ProjectilePoolSpec {
    std::string poolName = "Missles";
    std::string projectileName = "Missle";
    int count = 1;
    // As authored in the pool: they enter it before their first frame.
    bool inPool = true;
};

// A pool's object and `count` projectiles that join the pool on creation, each a
// PoolObjectHalper with LifeCycleEvents and a Projectile, built in the active scene.
VORKEngine::PoolSystem::Pool& BuildProjectilePool(const ProjectilePoolSpec& spec);

}  // namespace Tests::Scenarios
