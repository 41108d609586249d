/*
 * Keeps the 3D world of the current run in a slot of the run's state: the first Join makes it, and
 * it goes once neither colliders nor bodies are left. Components join, leave and report changes; a
 * change to the shapes takes the Bullet side out and leaves dirty marks on the records. Flush,
 * called by the step and by ray casts, follows moved Transforms and builds what is marked. A step
 * then applies queued moves, prepares the bodies, simulates, writes poses back and delivers
 * contacts, in that order.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/BodyBuilder.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsStepHook.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

std::unique_ptr<PhysicsWorld>& Slot() {
    return RunState::Part<std::unique_ptr<PhysicsWorld>>();
}

// Returns the record taken out.
template <class Record>
std::unique_ptr<Record> SwapRemove(std::vector<std::unique_ptr<Record>>& records,
                                   Record& record) {
    // The last record fills the gap, so removal costs the same however long the list is, but the
    // order changes. Taking A out of A, B, C leaves C, B, and C's index goes from 2 to 0.
    const size_t index = record.index;
    std::unique_ptr<Record> removed = std::move(records[index]);
    // For the last record there is nothing to move. Without this test its own emptied slot would
    // be moved onto itself and then dereferenced for the index.
    if (index + 1 != records.size()) {
        records[index] = std::move(records.back());
        records[index]->index = index;
    }
    records.pop_back();
    return removed;
}

}  // namespace

PhysicsWorld* PhysicsWorld::Current() {
    return Slot().get();
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!Slot()) {
        UseBulletMemory();
        Slot().reset(new PhysicsWorld());
        HookPhysicsStep();
    }
    return *Slot();
}

void PhysicsWorld::DropIfEmpty() {
    PhysicsWorld* world = Current();
    // A contact hook may remove the last component while Step is still running on this world. The
    // flag keeps the world alive until then, and StepCurrent asks again after Step has returned.
    if (world != nullptr && world->Empty() && !world->stepping_) {
        Slot().reset();
    }
}

void PhysicsWorld::Join(Collider& collider) {
    Get().Add(collider);
}

void PhysicsWorld::Join(Rigidbody& body) {
    Get().Add(body);
}

void PhysicsWorld::Leave(Collider& collider) {
    // With no world there is nothing to leave, so this must not go through Get, which would build
    // one.
    if (PhysicsWorld* world = Current()) {
        world->Remove(collider);
        DropIfEmpty();
    }
}

void PhysicsWorld::Leave(Rigidbody& body) {
    if (PhysicsWorld* world = Current()) {
        world->Remove(body);
        DropIfEmpty();
    }
}

void PhysicsWorld::StepCurrent(float deltaTime) {
    if (PhysicsWorld* world = Current()) {
        world->Step(deltaTime);
        DropIfEmpty();
    }
}

PhysicsWorld::~PhysicsWorld() {
    // scene_ is declared before the record lists and so outlives them. What the records own has to
    // be taken out of it first, or it would be left with pointers to destroyed objects.
    for (auto& body : bodies_) {
        TakeOut(scene_, *body);
    }
    for (auto& collider : colliders_) {
        if (collider->body == nullptr) {
            TakeOut(scene_, *collider);
        }
    }
}

void PhysicsWorld::Add(Collider& collider) {
    std::unique_ptr<ColliderRecord> record;
    if (spareColliders_.empty()) {
        record = std::make_unique<ColliderRecord>();
    } else {
        // A spare still carries what its last collider left in it, so it is overwritten with a
        // fresh record before use.
        record = std::move(spareColliders_.back());
        spareColliders_.pop_back();
        *record = ColliderRecord();
    }
    record->collider = &collider;
    record->object = &collider.GetSceneObject();
    // Colliders and bodies draw from one count. A reused record thus gets a new id even though its
    // address is the same.
    record->id = nextId_++;
    record->index = colliders_.size();
    collider.record_ = record.get();
    // The reference is taken before the move empties the pointer. It stays good when the vector
    // grows, because the record itself lives on the heap.
    ColliderRecord& r = *record;
    colliders_.push_back(std::move(record));
    triggers_ += collider.IsTrigger() ? 1 : 0;
    Attach(r, NearestBody(collider));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) {
        return;
    }
    // Detach comes first, while the record still knows its body: it takes the record out of that
    // body's list before the record goes to the spares.
    Detach(*record);
    collider.record_ = nullptr;
    spareColliders_.push_back(SwapRemove(colliders_, *record));
    ownedStale_ = true;
    triggers_ -= collider.IsTrigger() ? 1 : 0;
}

void PhysicsWorld::Add(Rigidbody& body) {
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &body;
    record->object = &body.GetSceneObject();
    record->id = nextId_++;
    record->index = bodies_.size();
    record->startVelocity = body.velocity_;
    record->startAngularVelocity = body.angularVelocity_;
    // NearestBody recognises a body by its record_, so this must be set before ReattachBelow
    // searches for the new owner.
    body.record_ = record.get();
    bodies_.push_back(std::move(record));
    pending_ = true;
    // Colliders below that were static or moved with a body further up now move with this one.
    ReattachBelow(body.GetSceneObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (record == nullptr) {
        return;
    }
    if (record->body != nullptr) {
        // The motion goes back into the component, and Add reads the same fields on the next join.
        // A body that was not built yet has no Bullet velocity to copy.
        body.velocity_ = FromBullet(record->body->getLinearVelocity());
        body.angularVelocity_ = FromBullet(record->body->getAngularVelocity());
    }
    TakeOut(scene_, *record);
    // Cleared before the colliders look for a new owner, so that NearestBody passes over the
    // leaving body.
    body.record_ = nullptr;
    std::erase(moving_, record);
    // Its colliders go to the next body up, or become static.
    for (ColliderRecord* c : record->colliders) {
        // Detach would erase from the very list this loop walks, so the links are cut by hand.
        // Attach adds to another body's list or to none.
        c->own.reset();
        c->body = nullptr;
        Attach(*c, NearestBody(*c->collider));
    }
    record->colliders.clear();
    SwapRemove(bodies_, *record);
}

BodyRecord* PhysicsWorld::NearestBody(const Collider& collider) const {
    for (const SceneObject* o = &collider.GetSceneObject(); o != nullptr; o = o->ParentObject()) {
        const Rigidbody* body = o->GetComponent<Rigidbody>();
        // A body without a record, such as a disabled one, is passed over. For a wheel with a
        // disabled body under a car with an enabled one, the wheel's collider goes to the car.
        if (body != nullptr && body->record_ != nullptr) {
            return body->record_;
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(ColliderRecord& collider, BodyRecord* body) {
    collider.body = body;
    collider.dirty = true;
    // A collider on the body's own object cannot be re-parented away from it, which spares
    // FollowMovedCollider the search for the nearest body.
    collider.onBodyObject = body != nullptr && &body->rigidbody->GetSceneObject() ==
                                                   &collider.collider->GetSceneObject();
    if (body != nullptr) {
        body->colliders.push_back(&collider);
        Suspend(*body);
    }
    pending_ = true;
}

void PhysicsWorld::Detach(ColliderRecord& collider) {
    if (BodyRecord* body = collider.body) {
        // Suspending first takes the body out of the scene and gives it the empty shape, so the
        // parts and the shape released below are no longer in use.
        Suspend(*body);
        std::erase(body->colliders, &collider);
        collider.body = nullptr;
        collider.own.reset();
    } else {
        TakeOut(scene_, collider);
    }
    collider.shape.reset();
}

void PhysicsWorld::ReattachBelow(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* collider = dynamic_cast<Collider*>(&object.ComponentAt(i));
        if (collider == nullptr || collider->record_ == nullptr) {
            continue;
        }
        BodyRecord* nearest = NearestBody(*collider);
        // The walk covers the whole subtree, also what lies under a closer body. Colliders whose
        // nearest body is unchanged are left alone, which spares their bodies a rebuild.
        if (nearest != collider->record_->body) {
            Detach(*collider->record_);
            Attach(*collider->record_, nearest);
        }
    }
    for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
        ReattachBelow(object.ChildObject(i));
    }
}

void PhysicsWorld::Suspend(BodyRecord& body) {
    TakeOut(scene_, body);
    if (body.body != nullptr) {
        // The parts may be about to go; nothing may point at them while the body waits.
        body.body->setCollisionShape(&scene_.EmptyShape());
    }
    // The compound may go now that the body points at the empty shape. The Bullet body itself
    // stays, and with it the velocities. Setting dirty needs pending_ too, since Flush skips the
    // build without it.
    body.compound.reset();
    body.solids.clear();
    body.tag.collider = nullptr;
    body.dirty = true;
    pending_ = true;
}

void PhysicsWorld::ShapeChanged(Collider& collider, bool triggerChanged) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) {
        return;
    }
    if (triggerChanged) {
        // The new id is what makes the contacts start anew. The collider already answers with its
        // new flag here, so a collider that has just become a trigger adds one to the count.
        record->id = nextId_++;
        triggers_ = collider.IsTrigger() ? triggers_ + 1 : triggers_ - 1;
    }
    if (record->body != nullptr) {
        Suspend(*record->body);
    } else {
        TakeOut(scene_, *record);
    }
    record->dirty = true;
    pending_ = true;
}

void PhysicsWorld::PropertiesChanged(const Rigidbody& body) {
    BodyRecord* record = body.record_;
    // A waiting body is out of the scene, and PutIn would bring it back before it is rebuilt.
    if (record == nullptr || record->dirty) {
        return;
    }
    // Out and in again, so the broadphase pairs it by its new filter.
    TakeOut(scene_, *record);
    ApplyBodyProperties(*record);
    PutIn(scene_, *record);
}

btRigidBody* PhysicsWorld::Built(const Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (record == nullptr) {
        return nullptr;
    }
    // Builds this one body ahead of the rest. Clearing pending_ is left to BuildPending, as other
    // records may still wait.
    if (record->dirty) {
        BuildBody(scene_, *record);
        ownedStale_ = true;
    }
    return record->body.get();
}

void PhysicsWorld::Flush() {
    // The epoch is one number for the Transforms together, so when it has not moved the walk over
    // the records is skipped. Following comes before building, because it can mark more records
    // dirty.
    if (Transform::ChangeEpoch() != seenEpoch_) {
        FollowScriptedMoves();
    }
    if (pending_) {
        BuildPending();
    }
    seenEpoch_ = Transform::ChangeEpoch();
}

void PhysicsWorld::BuildPending() {
    pending_ = false;
    ownedStale_ = true;
    for (auto& collider : colliders_) {
        // Colliders that belong to a body are left out here, as BuildBody deals with them.
        if (collider->body == nullptr && collider->dirty) {
            BuildStaticCollider(scene_, *collider);
        }
    }
    for (auto& body : bodies_) {
        if (body->dirty) {
            BuildBody(scene_, *body);
        }
    }
}

void PhysicsWorld::FollowScriptedMoves() {
    for (auto& record : bodies_) {
        BodyRecord& body = *record;
        const Transform& t = body.rigidbody->GetTransform();
        // A dirty body may have no Bullet object yet, and the code below dereferences it.
        if (body.dirty || t.ChangeCount() == body.seenTransformCount) {
            continue;
        }
        body.seenTransformCount = ObserveTransform(t);
        body.posePosition = t.Position();
        body.poseRotation = t.Rotation();
        const btTransform objectPose = ToBullet(body.posePosition, body.poseRotation);
        scene_.Moved(*body.body, BulletPose(body, objectPose));
        // A sleeping body would otherwise hang at the new place without falling.
        body.body->activate(true);
        PlaceTriggers(scene_, body, objectPose);
    }
    for (auto& record : colliders_) {
        ColliderRecord& c = *record;
        const Transform& t = c.collider->GetTransform();
        if (c.dirty || t.ChangeCount() == c.seenTransformCount) {
            continue;
        }
        c.seenTransformCount = ObserveTransform(t);
        FollowMovedCollider(c);
    }
}

void PhysicsWorld::FollowMovedCollider(ColliderRecord& c) {
    // Re-parenting may have put the collider under another body, or under none.
    if (!c.onBodyObject) {
        BodyRecord* nearest = NearestBody(*c.collider);
        if (nearest != c.body) {
            Detach(c);
            Attach(c, nearest);
            return;
        }
    }
    if (c.body == nullptr) {
        const ColliderPlacement placement = WorldPlacement(*c.collider);
        // A new pose can be given to the existing object, but a new scale needs a new shape: going
        // from scale 1 to 2 takes the collider out until the next build.
        if (placement.scale == c.builtScale) {
            scene_.Moved(*c.own, placement.pose);
        } else {
            TakeOut(scene_, c);
            c.dirty = true;
            pending_ = true;
        }
        return;
    }
    if (c.body->dirty) {
        return;
    }
    const ColliderPlacement placement =
        PlacementInBody(*c.collider, c.body->rigidbody->GetTransform());
    // When the body moves as a whole, its colliders' Transforms change too, but their place within
    // it does not. The comparison is exact, so the smallest difference in scale or relative pose
    // rebuilds the body.
    if (placement.scale != c.builtScale || !(placement.pose == c.relative)) {
        Suspend(*c.body);
    }
}

void PhysicsWorld::QueueMove(BodyRecord& body) {
    // The flags tell whether the body is listed already, so callers set them after this call.
    // MovePosition followed by MoveRotation gives one entry.
    if (!body.hasMovePosition && !body.hasMoveRotation) {
        moving_.push_back(&body);
    }
}

void PhysicsWorld::Step(float deltaTime) {
    stepping_ = true;
    Flush();
    ApplyMoves(scene_, moving_);
    // Layers are polled only after some object's layer was written.
    const bool layersChanged = SceneObject::LayerChangeCount() != seenLayerChanges_;
    seenLayerChanges_ = SceneObject::LayerChangeCount();
    const int subSteps = PrepareBodies(scene_, bodies_, layersChanged, deltaTime);
    // The list holds bare pointers, so it is made again after builds and removals. This has to
    // come after Flush, which may just have built new own objects.
    if (ownedStale_) {
        owned_.clear();
        for (auto& c : colliders_) {
            if (c->own != nullptr) {
                owned_.push_back(c.get());
            }
        }
        ownedStale_ = false;
    }
    if (layersChanged) {
        ApplyColliderLayers(scene_, owned_);
    }
    if (triggers_ > 0) {
        contacts_.ForgetTriggerPoints(scene_.Dispatcher());
    }
    // Sub-steps only while a fast body of several solids needs them; the others sweep. Bullet's
    // world has one clock, so that one body sub-steps every body with it. A maximum of 0 makes
    // Bullet take each slice as it is given: no fixed step of its own, no time left over for the
    // next call and no interpolated poses, so bodies end where the game's clock puts them.
    for (int i = 0; i < subSteps; ++i) {
        // The slices add up to the whole step: 0.02 seconds in 4 sub-steps gives 0.005 each.
        scene_.World().stepSimulation(deltaTime / static_cast<float>(subSteps), 0);
    }
    // Children of moved bodies moved too; then the next flush looks at them.
    if (!WriteBack(scene_, bodies_)) {
        // Takes in the pose writes just made, which saves the next flush a walk. It must happen
        // before Deliver, so that Transforms moved by contact hooks still count as new.
        seenEpoch_ = Transform::ChangeEpoch();
    }
    // Read once, after the last sub-step: the manifolds then hold what touches at the end of the
    // step, and the hooks run once a step however many slices a fast body somewhere asked for.
    contacts_.Collect(scene_.Dispatcher(), scene_.AddsAndRemoves());
    // Hooks may add or remove components here, as no loop over the records is running in this
    // function any more.
    contacts_.Deliver();
    stepping_ = false;
}

void PhysicsWorld::LayerRulesChanged() {
    for (auto& body : bodies_) {
        if (!body->dirty) {
            PropertiesChanged(*body->rigidbody);
        }
    }
    for (auto& c : colliders_) {
        // Colliders still waiting for a build have no Bullet object to filter again.
        if (c->body == nullptr && c->own != nullptr) {
            scene_.Refilter(*c->own);
        }
    }
}

void PhysicsWorld::GravityChanged() {
    scene_.Gravity(PhysicsSettings::Gravity());
}

}  // namespace Platform
