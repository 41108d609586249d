/*
 * Turns Bullet's contact manifolds into enter, stay and exit changes and hands them to the contact
 * hooks. Collect reads the manifolds into touching_, orders them by pair key in sorted_, compares
 * them with previous_ and leaves the outcome in changes_, which Deliver then walks. Changes refer
 * to touching_ by index and those entries to ranges of points_, so Deliver has to run before the
 * next Collect. ForgetTriggerPoints belongs before the narrowphase, which fills the trigger
 * manifolds again.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactHooks.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SortedPairDiff.h"

namespace Platform {
namespace {

// The collider behind one side of a manifold; a compound body's side names its part.
const ColliderRecord* ColliderOf(const CollisionTag& tag, int part) {
    if (tag.collider != nullptr) {
        return tag.collider;
    }
    if (tag.body == nullptr || tag.body->solids.empty()) {
        return nullptr;
    }
    // Bullet leaves the part index at -1 for a shape without children, and the clamp turns that
    // into 0; with three solids, 5 becomes 2. The solids must stand in the order of the compound's
    // children for the index to name the right one.
    const auto count = static_cast<int>(tag.body->solids.size());
    return tag.body->solids[static_cast<size_t>(std::clamp(part, 0, count - 1))];
}

// Manifolds keep points a little apart too; a trigger counts only a real overlap.
bool Overlaps(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0.0F) {
            return true;
        }
    }
    return false;
}

SceneObject* BodyObject(const Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    return body != nullptr ? &body->GetSceneObject() : nullptr;
}

Vec3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body != nullptr ? body->Velocity() : Vec3::Zero();
}

// The solver has changed the body's own velocity by the time contacts are read, hence the stored
// one.
Vec3 StepStartVelocity(const ColliderRecord& collider) {
    return collider.body != nullptr ? collider.body->stepStartVelocity : Vec3::Zero();
}

}  // namespace

// Drops the last step's points so that Overlaps judges a trigger by what the narrowphase finds
// anew.
void ContactTracker::ForgetTriggerPoints(btCollisionDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        // A pair of sleepers is not tested; it keeps its points and stays touching.
        if ((TagOf(a).trigger || TagOf(b).trigger) && (a.isActive() || b.isActive())) {
            manifold.clearManifold();
        }
    }
}

// The count of adds and removes guards the short path: Reread compares stored object pointers and
// keeps the records in touching_, which holds while nothing was added or removed. Compounds rule
// it out, since the same two objects may then touch with another part. A Reread that gives up
// halfway does no harm, as touching_ is rebuilt below.
void ContactTracker::Collect(btCollisionDispatcher& dispatcher, uint64_t addsAndRemoves) {
    points_.clear();
    changes_.clear();
    // Resting and sleeping piles keep their manifolds from step to step: then the pairs are
    // those of the last step and only need their stays.
    if (addsAndRemoves == readAt_ && singleCollidersOnly_ && Reread(dispatcher)) {
        ReportStays();
        return;
    }
    readAt_ = addsAndRemoves;
    singleCollidersOnly_ = true;
    touching_.clear();
    sorted_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        Add(*dispatcher.getManifoldByIndexInternal(i));
    }
    // SortPairs must come first: merging needs equal keys side by side, and the remembered order
    // is that of the unmerged list.
    const bool samePairs = SortPairs();
    MergeSameKeys();
    if (samePairs) {
        ReportStays();
        return;
    }
    Diff();
    // Without enters and exits the same pairs touch as before.
    const bool changed = std::any_of(changes_.begin(), changes_.end(),
                                     [](const Change& c) { return c.phase != Phase::Stay; });
    if (changed) {
        // Taken from sorted_ after merging, so previous_ is in key order with one entry per pair,
        // ready for the next Diff.
        previous_.clear();
        for (const Sorted& s : sorted_) {
            const Touching& t = touching_[static_cast<size_t>(s.index)];
            previous_.push_back({t.key, t.first->collider, t.second->collider, t.trigger});
        }
    }
}

// Checks that the manifolds with points still match touching_ entry by entry, in the order Add
// stored them, and refreshes what a step can change. A difference returns false and costs a full
// read: with three entries stored and two manifolds matched, next ends at 2 and the last test
// fails.
bool ContactTracker::Reread(btCollisionDispatcher& dispatcher) {
    // Read through the array: the dispatcher's accessors are virtual.
    btPersistentManifold* const* manifolds = dispatcher.getInternalManifoldPointer();
    const int count = dispatcher.getNumManifolds();
    const size_t touching = touching_.size();
    size_t next = 0;
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *manifolds[i];
        if (manifold.getNumContacts() == 0) {
            continue;
        }
        if (next == touching) {
            return false;
        }
        // The same two objects make the same pair, whichever manifold of theirs this is.
        Touching& t = touching_[next++];
        if (manifold.getBody0() != t.object0 || manifold.getBody1() != t.object1 ||
            (t.trigger && !Overlaps(manifold))) {
            return false;
        }
        t.manifold = &manifold;
        t.awake = t.object0->isActive() || t.object1->isActive();
        t.pointsRead = false;
    }
    return next == touching;
}

// Puts sorted_ in key order and tells whether the keys came in the same sequence as last time.
// Keys 9, 4, 7 sort to 4, 7, 9 with indices 1, 2, 0; if 9, 4, 7 come again those indices still
// fit, because an index is the position at which Add stored the pair.
bool ContactTracker::SortPairs() {
    // Bullet keeps its manifolds in much the same order from step to step; the same pairs in
    // the same order sort the same way as last time.
    const bool unchanged = sorted_.size() == manifoldOrder_.size() &&
                           std::equal(sorted_.begin(), sorted_.end(), manifoldOrder_.begin(),
                                      [](const Sorted& a, uint64_t key) { return a.key == key; });
    if (unchanged) {
        sorted_ = lastSorted_;
        return true;
    }
    manifoldOrder_.clear();
    for (const Sorted& s : sorted_) {
        manifoldOrder_.push_back(s.key);
    }
    // Ties go by index because std::sort may otherwise leave equal keys in either order, and
    // MergeSameKeys takes points in that order.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    // A copy-assignment would size the copy to fit, so each new high of pairs would allocate.
    if (lastSorted_.capacity() < sorted_.size()) {
        lastSorted_.reserve(std::max(sorted_.size(), 2 * lastSorted_.capacity()));
    }
    lastSorted_.assign(sorted_.begin(), sorted_.end());
    return false;
}

void ContactTracker::Add(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) {
        return;
    }
    const CollisionTag& tag0 = TagOf(*manifold.getBody0());
    const CollisionTag& tag1 = TagOf(*manifold.getBody1());
    const btManifoldPoint& firstPoint = manifold.getContactPoint(0);
    const ColliderRecord* collider0 = ColliderOf(tag0, firstPoint.m_index0);
    const ColliderRecord* collider1 = ColliderOf(tag1, firstPoint.m_index1);
    if (collider0 == nullptr || collider1 == nullptr) {
        return;
    }
    const bool trigger = tag0.trigger || tag1.trigger;
    if (trigger && !Overlaps(manifold)) {
        return;
    }
    if (tag0.collider == nullptr || tag1.collider == nullptr) {
        singleCollidersOnly_ = false;
    }
    // The lower id goes first; Bullet's normals point from its second object to its first.
    const uint32_t id0 = tag0.collider != nullptr ? tag0.colliderId : collider0->id;
    const uint32_t id1 = tag1.collider != nullptr ? tag1.colliderId : collider1->id;
    // Ids 7 and 3 are swapped, so first is object 1's collider, id 3. Which side is first thus
    // does not depend on the order in which Bullet holds the two objects.
    const bool swapped = id1 < id0;
    Touching& t = touching_.emplace_back();
    t.key = PairKey(id0, id1);
    t.first = swapped ? collider1 : collider0;
    t.second = swapped ? collider0 : collider1;
    t.manifold = &manifold;
    t.object0 = manifold.getBody0();
    t.object1 = manifold.getBody1();
    t.trigger = trigger;
    t.awake = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
    t.swapped = swapped;
    sorted_.push_back({t.key, static_cast<int32_t>(touching_.size() - 1)});
}

// Copies the pair's points and start velocities once, when the pair is reported or merged;
// sleeping stays skip the cost. Points are stored as the first collider sees them.
void ContactTracker::ReadPoints(Touching& t) {
    if (t.pointsRead) {
        return;
    }
    t.pointsRead = true;
    t.firstVelocity = StepStartVelocity(*t.first);
    t.secondVelocity = StepStartVelocity(*t.second);
    t.pointStart = static_cast<int32_t>(points_.size());
    const btPersistentManifold& manifold = *t.manifold;
    const int count = std::min(manifold.getNumContacts(), Collision::kMaxContacts);
    for (int i = 0; i < count; ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        const Vec3 normal = FromBullet(p.m_normalWorldOnB);
        points_.push_back({FromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5F),
                           t.swapped ? -normal : normal, p.getDistance()});
    }
    t.pointCount = count;
}

// Works in place on the sorted list, with kept as the length of the finished front part. Keys 3,
// 5, 5, 8 start with kept at 2; the second 5 is merged into the first, 8 moves to slot 2, and the
// list shrinks to 3.
void ContactTracker::MergeSameKeys() {
    // One manifold per pair is the rule; compounds make several.
    const auto first =
        std::adjacent_find(sorted_.begin(), sorted_.end(),
                           [](const Sorted& a, const Sorted& b) { return a.key == b.key; });
    if (first == sorted_.end()) {
        return;
    }
    size_t kept = static_cast<size_t>(first - sorted_.begin()) + 1;
    for (size_t i = kept; i < sorted_.size(); ++i) {
        if (sorted_[kept - 1].key == sorted_[i].key) {
            // Several manifolds of one collider pair: their points go together.
            Touching& into = touching_[static_cast<size_t>(sorted_[kept - 1].index)];
            Touching& from = touching_[static_cast<size_t>(sorted_[i].index)];
            into.awake = into.awake || from.awake;
            ReadPoints(into);
            ReadPoints(from);
            // A pair's points must be one unbroken range, so both sets are copied to the end of
            // points_. Sets of 3 and 2 make 5, and the count is capped at 4. pointsRead is already
            // set, so a later ReadPoints leaves the merged range alone.
            const int32_t start = static_cast<int32_t>(points_.size());
            for (const Touching* t : {&into, &from}) {
                for (int32_t p = 0; p < t->pointCount; ++p) {
                    points_.push_back(points_[static_cast<size_t>(t->pointStart + p)]);
                }
            }
            into.pointStart = start;
            into.pointCount =
                std::min(static_cast<int32_t>(points_.size()) - start, Collision::kMaxContacts);
        } else {
            sorted_[kept++] = sorted_[i];
        }
    }
    sorted_.resize(kept);
}

// Sleeping pairs are passed over without an exit, since previous_ still holds them.
void ContactTracker::ReportStays() {
    for (const Sorted& s : sorted_) {
        Touching& t = touching_[static_cast<size_t>(s.index)];
        if (t.awake) {
            ReadPoints(t);
            changes_.push_back(
                {Phase::Stay, t.trigger, t.first->collider, t.second->collider, s.index});
        }
    }
}

void ContactTracker::Diff() {
    auto enter = [this](const Sorted& s) {
        Touching& t = touching_[static_cast<size_t>(s.index)];
        ReadPoints(t);
        changes_.push_back(
            {Phase::Enter, t.trigger, t.first->collider, t.second->collider, s.index});
    };
    auto exit = [this](const Known& k) {
        // The contact is gone, so an exit uses the remembered colliders and -1 in place of an
        // index.
        changes_.push_back({Phase::Exit, k.trigger, k.first, k.second, -1});
    };
    auto stay = [&](const Known& k, const Sorted& s) {
        Touching& t = touching_[static_cast<size_t>(s.index)];
        // A solid pair that became a trigger pair, or the reverse, ends one kind of contact and
        // begins the other, so each goes to its own hooks.
        if (k.trigger != t.trigger) {
            exit(k);
            enter(s);
        } else if (t.awake) {
            ReadPoints(t);
            changes_.push_back(
                {Phase::Stay, t.trigger, t.first->collider, t.second->collider, s.index});
        }
    };
    DiffSortedPairs(previous_, sorted_, enter, stay, exit);
}

// Hooks run while references into changes_ and touching_ are held, so a hook must not lead back
// into Collect.
void ContactTracker::Deliver() {
    for (size_t i = 0; i < changes_.size(); ++i) {
        const Change& change = changes_[i];
        Collider* first = change.first.Get();
        Collider* second = change.second.Get();
        if (first == nullptr || second == nullptr) {
            // A collider may have been destroyed since its pair was recorded; the survivor then
            // gets no call, not even for an exit.
            continue;
        }
        if (change.trigger) {
            DeliverTrigger(change.phase, *first, *second);
        } else {
            DeliverCollision(change, *first, *second);
        }
    }
}

void ContactTracker::DeliverTrigger(Phase phase, Collider& first, Collider& second) {
    const ContactHooks::Trigger& hook = phase == Phase::Enter  ? ContactHooks::kTriggerEnter
                                        : phase == Phase::Stay ? ContactHooks::kTriggerStay
                                                               : ContactHooks::kTriggerExit;
    CallContactHook(first.GetSceneObject(), BodyObject(first), hook, second);
    CallContactHook(second.GetSceneObject(), BodyObject(second), hook, first);
}

void ContactTracker::DeliverCollision(const Change& change, Collider& first,
                                      Collider& second) const {
    const Touching* data =
        change.touching >= 0 ? &touching_[static_cast<size_t>(change.touching)] : nullptr;
    // An exit has no contact left; it tells the velocities as they are now.
    const Vec3 firstVelocity = data != nullptr ? data->firstVelocity : VelocityOf(first);
    const Vec3 secondVelocity = data != nullptr ? data->secondVelocity : VelocityOf(second);
    // Both velocities are read before the first hook runs, so a hook that changes one does not
    // alter what the other side hears. With 2 and -1 along x, first hears -3 and second hears 3.
    DeliverCollisionTo(change.phase, first, second, secondVelocity - firstVelocity, data, true);
    DeliverCollisionTo(change.phase, second, first, firstVelocity - secondVelocity, data, false);
}

void ContactTracker::DeliverCollisionTo(Phase phase, Collider& receiver, Collider& other,
                                        Vec3 relativeVelocity, const Touching* data,
                                        bool receiverIsFirst) const {
    const ContactHooks::Contact& hook = phase == Phase::Enter  ? ContactHooks::kCollisionEnter
                                        : phase == Phase::Stay ? ContactHooks::kCollisionStay
                                                               : ContactHooks::kCollisionExit;
    SceneObject& colliderObject = receiver.GetSceneObject();
    SceneObject* bodyObject = BodyObject(receiver);
    // Most objects hear no contact at all; they are not worth the collision's points.
    if (!ContactHooks::AnyOverrides(colliderObject, bodyObject, hook.hook)) {
        return;
    }
    Collision collision(other, relativeVelocity);
    if (data != nullptr) {
        for (int32_t i = 0; i < data->pointCount; ++i) {
            ContactPoint point = points_[static_cast<size_t>(data->pointStart + i)];
            if (!receiverIsFirst) {
                point.normal = -point.normal;
            }
            collision.AddContact(point);
        }
    }
    // The const view makes Arg come out as const Collision, matching the hook's type; passing
    // collision itself would not compile.
    const Collision& view = collision;
    CallContactHook(colliderObject, bodyObject, hook, view);
}

}  // namespace Platform
