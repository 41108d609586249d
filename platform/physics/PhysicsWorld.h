#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/BulletScene.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsRecords.h"

namespace Platform {

class Collider;
class Rigidbody;
class SceneObject;

// The 3D world behind the physics components: which colliders and bodies are in it, the Bullet
// side built from them, the step and its contacts. Built when the first component joins and
// dropped when the last one leaves, so every run (and every test) starts from a fresh world.
// Changes are recorded at once and built at the next query or step.
class PhysicsWorld {
public:
    // Null while no component is in the world.
    static PhysicsWorld* Current();

    static void Join(Collider& collider);
    static void Leave(Collider& collider);
    static void Join(Rigidbody& body);
    static void Leave(Rigidbody& body);
    // The frame loop's physics hook: one fixed step, then the contact calls.
    static void StepCurrent(float deltaTime);

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // The collider's shape changed; a new trigger flag ends its contacts and starts them anew.
    void ShapeChanged(Collider& collider, bool triggerChanged);
    void PropertiesChanged(const Rigidbody& body);
    // Called before the body's first move request since the last step.
    void QueueMove(BodyRecord& body);
    // The body's Bullet side, built first if it waits; null for a body out of the world.
    btRigidBody* Built(const Rigidbody& body);
    // Builds what waits and follows the Transforms scripts have moved, so a query sees the scene
    // as it stands.
    void Flush();
    void LayerRulesChanged();
    void GravityChanged();

    BulletScene& Scene() { return scene_; }

private:
    PhysicsWorld() = default;
    static PhysicsWorld& Get();
    // Not while stepping: the step drops the world itself once it is done.
    static void DropIfEmpty();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    bool Empty() const { return colliders_.empty() && bodies_.empty(); }

    BodyRecord* NearestBody(const Collider& collider) const;
    void Attach(ColliderRecord& collider, BodyRecord* body);
    void Detach(ColliderRecord& collider);
    void ReattachBelow(const SceneObject& object);
    // Out of the world until rebuilt; the body keeps its motion.
    void Suspend(BodyRecord& body);

    void Step(float deltaTime);
    void BuildPending();
    void FollowScriptedMoves();
    void FollowMovedCollider(ColliderRecord& collider);

    BulletScene scene_;
    ContactTracker contacts_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    // Records of colliders that left, kept for the next to join: castle pieces switch their
    // colliders on as they fall, and a record each would allocate in the frame.
    std::vector<std::unique_ptr<ColliderRecord>> spareColliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    // Bodies with a move waiting for the next step.
    std::vector<BodyRecord*> moving_;
    // Colliders with Bullet objects of their own, whose layers are polled; own objects come with
    // builds and go with removals, after which the list is made again.
    std::vector<ColliderRecord*> owned_;
    bool ownedStale_ = true;
    uint32_t nextId_ = 1;
    // Colliders in the world that are triggers; without any, trigger upkeep is skipped.
    size_t triggers_ = 0;
    uint64_t seenEpoch_ = ~uint64_t{0};
    uint64_t seenLayerChanges_ = ~uint64_t{0};
    bool pending_ = false;
    bool stepping_ = false;
};

}  // namespace Platform
