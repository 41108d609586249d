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

// Bullet's discrete world with ContactIslands in place of its own island manager, and whose
// motion prediction passes over sleeping bodies.
class IslandWorld final : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration);

protected:
    // As Bullet's own (damping, then the predicted pose into the interpolation transform) for
    // every body but a sleeper at rest. Bullet zeroes a sleeper's velocities at the end of the
    // step that put it to sleep, so damping them changes nothing; and with the boxes of sleeping
    // objects left alone (see BulletScene) nothing reads a sleeper's interpolation transform
    // before the step that wakes it writes a new one (integration, or this prediction once it
    // is awake).
    void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace Platform
