#include "platform/physics/BulletScene.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsSettings.h"

namespace Platform {
namespace {

// Contact manifolds and pair algorithms come from pools; beyond them Bullet allocates.
constexpr int kManifoldPoolSize = 8192;
constexpr int kAlgorithmPoolSize = 8192;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPoolSize;
    return info;
}

}  // namespace

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<IslandWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                           configuration_.get())) {
    // Contacts are kept within a fixed distance rather than one growing with the shape, so a
    // large floor does not count a body hovering above it as touching.
    dispatcher_->setDispatcherFlags(0);
    // Sleeping and static objects keep their boxes; the ones we move get theirs updated.
    world_->setForceUpdateAllAabbs(false);
    // A Bullet global: every world of the process is one of ours.
    gDeactivationTime = kDeactivationTime;
    world_->getSolverInfo().m_numIterations = kSolverIterations;
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    Gravity(PhysicsSettings::Gravity());
}

BulletScene::~BulletScene() = default;

void BulletScene::Add(btRigidBody& body) {
    const CollisionTag& tag = TagOf(body);
    world_->addRigidBody(&body, FilterGroup(tag), FilterMask(tag));
    ++addsAndRemoves_;
}

void BulletScene::Add(btCollisionObject& object) {
    const CollisionTag& tag = TagOf(object);
    world_->addCollisionObject(&object, FilterGroup(tag), FilterMask(tag));
    ++addsAndRemoves_;
}

void BulletScene::Remove(btRigidBody& body) {
    WakeTouching(body);
    world_->removeRigidBody(&body);
    ++addsAndRemoves_;
}

void BulletScene::Remove(btCollisionObject& object) {
    WakeTouching(object);
    world_->removeCollisionObject(&object);
    ++addsAndRemoves_;
}

void BulletScene::Moved(btCollisionObject& object, const btTransform& pose) {
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(&object);
}

void BulletScene::Refilter(btCollisionObject& object) {
    Remove(object);
    Add(object);
}

void BulletScene::Gravity(Vec3 gravity) {
    world_->setGravity(ToBullet(gravity));
}

void BulletScene::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        if (manifold->getBody0() == &object) {
            manifold->getBody1()->activate();
        } else if (manifold->getBody1() == &object) {
            manifold->getBody0()->activate();
        }
    }
}

}  // namespace Platform
