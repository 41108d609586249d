#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace Platform {

// Bullet's islands join every two bodies whose broadphase boxes overlap, so a field of rubble
// becomes one island that stays awake while any piece in it moves. These join only bodies that
// touch (a manifold with points after this step's narrowphase): a pile sleeps once it settles,
// whatever still moves beside it. Bodies that touch are solved together as before.
class ContactIslands final : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
};

// Bullet's discrete world with ContactIslands in place of its own island manager.
class IslandWorld final : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration);
};

}  // namespace Platform
