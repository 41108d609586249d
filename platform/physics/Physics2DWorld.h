#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Overlap2D.h"

namespace Platform {

class Rigidbody2D;

// The small 2D contact layer: each physics step it moves the 2D bodies, tests every pair of 2D
// colliders for overlap (there are few of them) and calls the 2D enter and exit hooks, and the
// collision stay hook for every colliding pair still overlapping. Built when the first 2D
// component joins and dropped when the last one leaves.
class Physics2DWorld {
public:
    static Physics2DWorld* Current();

    static void Join(Collider2D& collider);
    static void Leave(Collider2D& collider);
    static void Join(Rigidbody2D& body);
    static void Leave(Rigidbody2D& body);
    static void StepCurrent(float deltaTime);

    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

private:
    struct Touching {
        uint64_t key = 0;
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool trigger = false;
    };

    // The collision hooks are looked up by this order.
    enum class Phase { Enter, Stay, Exit };

    struct Change {
        Phase phase = Phase::Enter;
        Touching pair;
    };

    Physics2DWorld() = default;
    static Physics2DWorld& Get();
    static void DropIfEmpty();

    bool Empty() const { return colliders_.empty() && bodies_.empty(); }
    void Step(float deltaTime);
    void FindOverlaps();
    void Diff();
    void Deliver();

    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    // Per collider, this step: its placed shape and its body.
    std::vector<PlacedShape2D> placed_;
    std::vector<Rigidbody2D*> attached_;
    // In key order.
    std::vector<Touching> touching_;
    std::vector<Touching> previous_;
    std::vector<Change> changes_;
    uint32_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace Platform
