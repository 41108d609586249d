#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <cstdint>
#include <memory>

#include "platform/math/Vec3.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactIslands.h"

namespace Platform {

// The Bullet world and its parts, set up once with pools sized for a castle's worth of pieces so
// the steady state does not allocate.
class BulletScene {
public:
    // Bullet's own 10 solver passes buy nothing a pile of rubble on flat ground shows; each
    // pass costs as much as the contacts of every awake body.
    static constexpr int kSolverIterations = 6;
    // Seconds an island's bodies stay slow before it sleeps; Bullet's own 2 keeps settled
    // rubble simulated long after it has stopped to the eye.
    static constexpr float kDeactivationTime = 0.5F;

    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& World() { return *world_; }
    btCollisionDispatcher& Dispatcher() { return *dispatcher_; }
    // The shape of bodies without solid colliders.
    btCollisionShape& EmptyShape() { return emptyShape_; }

    // Objects put into and taken out of the world so far. Their tags change only while they
    // are out, so what was read from tags stays good while this count stays.
    uint64_t AddsAndRemoves() const { return addsAndRemoves_; }

    void Add(btRigidBody& body);
    void Add(btCollisionObject& object);
    // Removing a piece wakes what touched it, so nothing is left resting on air.
    void Remove(btRigidBody& body);
    void Remove(btCollisionObject& object);
    // A moved object's broadphase box follows at once, so rays see it before the next step.
    void Moved(btCollisionObject& object, const btTransform& pose);
    // Lets the broadphase pair a collider's own object anew after its filter inputs changed.
    void Refilter(btCollisionObject& object);

    void Gravity(Vec3 gravity);

private:
    void WakeTouching(const btCollisionObject& object);

    // Declared first so the world is gone before them.
    CollisionFilter filter_;
    btEmptyShape emptyShape_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<IslandWorld> world_;
    uint64_t addsAndRemoves_ = 0;
};

}  // namespace Platform
