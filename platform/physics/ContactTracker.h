#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsRecords.h"

namespace Platform {

// Turns the contact manifolds Bullet leaves after a step into trigger and collision enter, stay
// and exit calls on the components involved. Pairs are told apart by the colliders' registration
// ids and handled in id order, so a replay reports them the same way. The lists keep their
// storage from step to step.
class ContactTracker {
public:
    // Before the step: a shape passing through a trigger leaves points Bullet keeps refreshing
    // deeper and deeper, so trigger pairs about to be tested again start from no points.
    void ForgetTriggerPoints(btCollisionDispatcher& dispatcher);
    // Reads the pairs touching after the step and works out what changed since the last one.
    // `addsAndRemoves` is the world's count of objects put in and taken out.
    void Collect(btCollisionDispatcher& dispatcher, uint64_t addsAndRemoves);
    // Calls the hooks; they may change the scene, so every collider is looked up again.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    // A pair touching after this step; valid until the next one.
    struct Touching {
        uint64_t key = 0;
        const ColliderRecord* first = nullptr;
        const ColliderRecord* second = nullptr;
        // The second collider is Bullet's first object when swapped.
        const btPersistentManifold* manifold = nullptr;
        // The manifold's two objects, in Bullet's order.
        const btCollisionObject* object0 = nullptr;
        const btCollisionObject* object1 = nullptr;
        // The bodies' velocities before the step resolved the contact; zero for static ones.
        Vec3 firstVelocity;
        Vec3 secondVelocity;
        // Into points_; normals point from the second collider towards the first.
        int32_t pointStart = 0;
        int32_t pointCount = 0;
        bool trigger = false;
        // Stays are reported only while one of the two is awake.
        bool awake = false;
        bool swapped = false;
        bool pointsRead = false;
    };

    // touching_ in key order, one entry per pair.
    struct Sorted {
        uint64_t key = 0;
        int32_t index = 0;
    };

    // A pair that touched after the previous step.
    struct Known {
        uint64_t key = 0;
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
    };

    struct Change {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Ref<Collider> first;
        Ref<Collider> second;
        // Into touching_; -1 for an exit.
        int32_t touching = -1;
    };

    // Refreshes touching_ from the manifolds when they are those it was read from, in the same
    // order and all still touching; false when the pairs have to be read anew.
    bool Reread(btCollisionDispatcher& dispatcher);
    void Add(const btPersistentManifold& manifold);
    // True when the same pairs came in the same order as at the last sort.
    bool SortPairs();
    void ReadPoints(Touching& touching);
    void MergeSameKeys();
    // For pairs that all touched after the last step too: a stay for each awake one.
    void ReportStays();
    void Diff();
    static void DeliverTrigger(Phase phase, Collider& first, Collider& second);
    void DeliverCollision(const Change& change, Collider& first, Collider& second) const;
    void DeliverCollisionTo(Phase phase, Collider& receiver, Collider& other, Vec3 relativeVelocity,
                            const Touching* data, bool receiverIsFirst) const;

    std::vector<Touching> touching_;
    std::vector<ContactPoint> points_;
    std::vector<Sorted> sorted_;
    // The pair keys in manifold order at the last sort, and what the sort gave.
    std::vector<uint64_t> manifoldOrder_;
    std::vector<Sorted> lastSorted_;
    std::vector<Known> previous_;
    std::vector<Change> changes_;
    // What touching_ was read under: the world's count of adds and removes (tags change only
    // while their objects are out), and whether every pair is of two single colliders, whose
    // pair is the same whatever the points (a compound's depends on which part they are on).
    uint64_t readAt_ = 0;
    bool singleCollidersOnly_ = false;
};

}  // namespace Platform
