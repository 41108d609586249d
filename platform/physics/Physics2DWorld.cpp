/*
 * Keeps the registered 2D colliders and bodies and turns their overlaps into hook calls. A step
 * advances the bodies, collects the overlapping pairs in key order, compares them with the
 * previous step's pairs and then delivers the changes. Joining builds the world on demand; leaving
 * drops it once both lists are empty, though never while a step is running. Hooks run last, after
 * the loops over the lists have ended, so they may add or remove components.
 */
#include "platform/physics/Physics2DWorld.h"

#include <algorithm>
#include <memory>

#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactHooks.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsStepHook.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SortedPairDiff.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// The world is held in the run's state, and an empty pointer means there is none.
std::unique_ptr<Physics2DWorld>& Slot() {
    return RunState::Part<std::unique_ptr<Physics2DWorld>>();
}

// Null for a collider without a body; the hook helpers take the collider's object and this one
// side by side.
SceneObject* BodyObject(const Collider2D& collider) {
    Rigidbody2D* body = collider.AttachedRigidbody();
    return body != nullptr ? &body->GetSceneObject() : nullptr;
}

Vec2 VelocityOf(const Collider2D& collider) {
    const Rigidbody2D* body = collider.AttachedRigidbody();
    return body != nullptr ? body->Velocity() : Vec2::Zero();
}

void DeliverTrigger(bool enter, Collider2D& receiver, Collider2D& other) {
    CallContactHook(receiver.GetSceneObject(), BodyObject(receiver),
                    enter ? ContactHooks::kTriggerEnter2D : ContactHooks::kTriggerExit2D, other);
}

// By phase: enter, stay, exit.
constexpr const ContactHooks::Contact2D* kCollisionHooks[] = {
    &ContactHooks::kCollisionEnter2D,
    &ContactHooks::kCollisionStay2D,
    &ContactHooks::kCollisionExit2D,
};

// Tells one side of a pair about the other; Deliver calls it twice with the roles exchanged, so
// velocity and normal are worked out from each receiver's point of view.
void DeliverCollision(const ContactHooks::Contact2D& hook, Collider2D& receiver,
                      Collider2D& other) {
    SceneObject& colliderObject = receiver.GetSceneObject();
    SceneObject* bodyObject = BodyObject(receiver);
    // Leaves early when neither object overrides the hook, which saves building the collision.
    if (!ContactHooks::AnyOverrides(colliderObject, bodyObject, hook.hook)) {
        return;
    }
    Collision2D collision(other, VelocityOf(other) - VelocityOf(receiver));
    // An exit has no contact point left.
    if (hook.hook != ContactHook::CollisionExit2D) {
        // Placed anew, not read from placed_, because hooks called earlier in this delivery may
        // have moved things. The contact is an estimate from the centres: with the receiver at (0,
        // 2) and the other at (0, 0), the point is (0, 1) and the normal (0, 1), towards the
        // receiver.
        const Vec2 at = Place(receiver).centre;
        const Vec2 from = Place(other).centre;
        collision.SetContact({(at + from) * 0.5F, (at - from).Normalized()});
    }
    const Collision2D& view = collision;
    CallContactHook(colliderObject, bodyObject, hook, view);
}

}  // namespace

Physics2DWorld* Physics2DWorld::Current() {
    return Slot().get();
}

Physics2DWorld& Physics2DWorld::Get() {
    if (!Slot()) {
        Slot().reset(new Physics2DWorld());
        // Done along with building the world, so that steps reach it.
        HookPhysicsStep();
    }
    return *Slot();
}

void Physics2DWorld::DropIfEmpty() {
    Physics2DWorld* world = Current();
    // A hook may remove the last component while Step is still using this object. The world then
    // outlives the step, and StepCurrent drops it afterwards.
    if (world != nullptr && world->Empty() && !world->stepping_) {
        Slot().reset();
    }
}

void Physics2DWorld::Join(Collider2D& collider) {
    Physics2DWorld& world = Get();
    // Ids count up from 1 and are not handed out again within a world, so a collider that leaves
    // and rejoins forms new pairs. Zero marks one that has left.
    collider.id_ = world.nextId_++;
    world.colliders_.push_back(&collider);
}

void Physics2DWorld::Leave(Collider2D& collider) {
    if (Physics2DWorld* world = Current()) {
        std::erase(world->colliders_, &collider);
        collider.id_ = 0;
        DropIfEmpty();
    }
}

void Physics2DWorld::Join(Rigidbody2D& body) {
    Get().bodies_.push_back(&body);
}

void Physics2DWorld::Leave(Rigidbody2D& body) {
    if (Physics2DWorld* world = Current()) {
        std::erase(world->bodies_, &body);
        DropIfEmpty();
    }
}

void Physics2DWorld::StepCurrent(float deltaTime) {
    if (Physics2DWorld* world = Current()) {
        world->Step(deltaTime);
        // Catches up on a drop that was held back during the step.
        DropIfEmpty();
    }
}

void Physics2DWorld::Step(float deltaTime) {
    stepping_ = true;
    for (Rigidbody2D* body : bodies_) {
        body->Advance(deltaTime);
    }
    FindOverlaps();
    Diff();
    // After the comparison, this step's pairs become the previous ones, and the old list's storage
    // is reused next step. Deliver does not need touching_, as each change carries its own copy of
    // the pair.
    previous_.swap(touching_);
    Deliver();
    stepping_ = false;
}

void Physics2DWorld::FindOverlaps() {
    // Shapes and bodies are looked up once per collider, sharing the index of colliders_, so the
    // loop over pairs does not repeat that work.
    placed_.clear();
    attached_.clear();
    for (const Collider2D* collider : colliders_) {
        placed_.push_back(Place(*collider));
        attached_.push_back(collider->AttachedRigidbody());
    }
    touching_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D& a = *colliders_[i];
            Collider2D& b = *colliders_[j];
            // At least one side needs a body, and the two must not share one: two static
            // colliders, or two parts of the same body, make no pair.
            const bool counts =
                (attached_[i] != nullptr || attached_[j] != nullptr) &&
                attached_[i] != attached_[j] &&
                !PhysicsSettings::Ignores(a.GetSceneObject().Layer(), b.GetSceneObject().Layer());
            if (!counts || !Overlap(placed_[i], placed_[j])) {
                continue;
            }
            // The lower id goes first whatever the list order, so the same pair looks the same
            // from step to step.
            const bool aFirst = a.id_ < b.id_;
            touching_.push_back({PairKey(a.id_, b.id_), aFirst ? &a : &b, aFirst ? &b : &a,
                                 a.IsTrigger() || b.IsTrigger()});
        }
    }
    // The comparison walks both lists in key order; previous_ is already sorted, being an earlier
    // touching_.
    std::sort(touching_.begin(), touching_.end(),
              [](const Touching& x, const Touching& y) { return x.key < y.key; });
}

void Physics2DWorld::Diff() {
    changes_.clear();
    auto enter = [this](const Touching& t) { changes_.push_back({Phase::Enter, t}); };
    auto exit = [this](const Touching& t) { changes_.push_back({Phase::Exit, t}); };
    // A pair whose trigger flag changed while touching leaves as the old kind and enters as the
    // new one, so enters and exits stay matched. A lasting trigger pair reports nothing.
    auto stay = [&](const Touching& before, const Touching& now) {
        if (before.trigger != now.trigger) {
            exit(before);
            enter(now);
        } else if (!now.trigger) {
            changes_.push_back({Phase::Stay, now});
        }
    };
    DiffSortedPairs(previous_, touching_, enter, stay, exit);
}

void Physics2DWorld::Deliver() {
    for (size_t i = 0; i < changes_.size(); ++i) {
        const Change& change = changes_[i];
        Collider2D* first = change.pair.first.Get();
        Collider2D* second = change.pair.second.Get();
        // An earlier hook may have destroyed a collider; its remaining changes, exits included,
        // are then skipped.
        if (first == nullptr || second == nullptr) {
            continue;
        }
        if (change.pair.trigger) {
            // Diff records no stay for triggers, so a change that is not an enter is an exit.
            const bool enter = change.phase == Phase::Enter;
            DeliverTrigger(enter, *first, *second);
            DeliverTrigger(enter, *second, *first);
        } else {
            const ContactHooks::Contact2D& hook =
                *kCollisionHooks[static_cast<size_t>(change.phase)];
            DeliverCollision(hook, *first, *second);
            DeliverCollision(hook, *second, *first);
        }
    }
}

}  // namespace Platform
