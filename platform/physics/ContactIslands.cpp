#include "platform/physics/ContactIslands.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btAlignedAllocator.h>
#include <LinearMath/btQuickprof.h>

#include <new>

namespace Platform {

// As Bullet's own, built with its static-island optimisation: only dynamic bodies get an
// element of the union-find; the others are tagged when the islands are stored.
void ContactIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    int index = 0;
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject& object = *objects[i];
        if (!object.isStaticOrKinematicObject()) {
            object.setIslandTag(index++);
        }
        object.setCompanionId(-1);
        object.setHitFraction(1.0F);
    }
    initUnionFind(index);
    btPersistentManifold* const* manifolds = dispatcher->getInternalManifoldPointer();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *manifolds[i];
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (manifold.getNumContacts() > 0 && a.mergesSimulationIslands() &&
            b.mergesSimulationIslands()) {
            getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
        }
    }
}

IslandWorld::IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                         btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The base made its own and frees whatever it holds this way.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(ContactIslands), 16)) ContactIslands();
}

void IslandWorld::predictUnconstraintMotion(btScalar timeStep) {
    BT_PROFILE("predictUnconstraintMotion");
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject()) {
            continue;
        }
        // Checked rather than assumed: a velocity set without waking the body is damped as
        // Bullet would.
        if (body.getActivationState() == ISLAND_SLEEPING && body.getLinearVelocity().isZero() &&
            body.getAngularVelocity().isZero()) {
            continue;
        }
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    }
}

}  // namespace Platform
