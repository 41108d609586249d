/*
 * Turns the engine's callbacks on a component into text entries of an event log. Each hook method
 * passes its flag to Hear, contacts together with the other object's name; Hear filters by the
 * chosen hooks, builds the entry, logs it and then may run the action. Collision hooks first go
 * through a helper that keeps the collision record. Entries land in the recorder's own log until
 * WriteTo redirects them.
 */
#include "tests/support/recording/HookRecorder.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Tests {
namespace {

// A contact whose other collider is already gone names "?".
template <class Collider>
std::string NameOf(const Collider* collider) {
    // Returns a copy, so the callers keep it in a local whose address stays valid while Hear runs.
    return collider != nullptr ? collider->GetSceneObject().Name() : "?";
}

}  // namespace

void HookRecorder::Describe(Platform::TypeBuilder<HookRecorder>& t) {
    t.Name("Tests.HookRecorder");
}

HookRecorder& HookRecorder::WriteTo(EventLog& log) {
    // Take empties the current log before the first entry is added, so naming the log already in
    // use puts its entries back in order. If the current log is shared, entries of other writers
    // move along too.
    for (std::string& entry : log_->Take()) {
        log.Add(std::move(entry));
    }
    log_ = &log;
    return *this;
}

void HookRecorder::OnTriggerEnter(Platform::Collider& other) {
    Hear(Hook::TriggerEnter, &other.GetSceneObject().Name());
}

void HookRecorder::OnTriggerStay(Platform::Collider& other) {
    Hear(Hook::TriggerStay, &other.GetSceneObject().Name());
}

void HookRecorder::OnTriggerExit(Platform::Collider& other) {
    Hear(Hook::TriggerExit, &other.GetSceneObject().Name());
}

void HookRecorder::OnCollisionEnter(const Platform::Collision& collision) {
    HearCollision(Hook::CollisionEnter, collision);
}

void HookRecorder::OnCollisionStay(const Platform::Collision& collision) {
    HearCollision(Hook::CollisionStay, collision);
}

void HookRecorder::OnCollisionExit(const Platform::Collision& collision) {
    HearCollision(Hook::CollisionExit, collision);
}

void HookRecorder::OnTriggerEnter2D(Platform::Collider2D& other) {
    Hear(Hook::TriggerEnter2D, &other.GetSceneObject().Name());
}

void HookRecorder::OnTriggerExit2D(Platform::Collider2D& other) {
    Hear(Hook::TriggerExit2D, &other.GetSceneObject().Name());
}

void HookRecorder::OnCollisionEnter2D(const Platform::Collision2D& collision) {
    HearCollision2D(Hook::CollisionEnter2D, collision);
}

void HookRecorder::OnCollisionStay2D(const Platform::Collision2D& collision) {
    HearCollision2D(Hook::CollisionStay2D, collision);
}

void HookRecorder::OnCollisionExit2D(const Platform::Collision2D& collision) {
    HearCollision2D(Hook::CollisionExit2D, collision);
}

void HookRecorder::HearCollision(Hook hook, const Platform::Collision& collision) {
    // Stored before Hear filters, so the record is updated even for a hook that is not in hears,
    // and an action run by Hear already sees the current collision.
    lastCollision = collision;
    const std::string other = NameOf(collision.Collider());
    Hear(hook, &other);
}

void HookRecorder::HearCollision2D(Hook hook, const Platform::Collision2D& collision) {
    lastCollision2D = collision;
    const std::string other = NameOf(collision.Collider());
    Hear(hook, &other);
}

void HookRecorder::Hear(Hook hook, const std::string* other) {
    // A hook that is filtered out here does not run the action either, even when actOn holds it.
    if (!Holds(hears, hook)) {
        return;
    }
    // With both options on, frame 12, an object "Ram" and another "Gate", the entry grows to "12
    // Ram.TriggerEnter Gate".
    std::string entry;
    if (withFrame) {
        entry = std::to_string(Platform::Time::FrameCount()) + " ";
    }
    if (withObject) {
        entry += GetSceneObject().Name() + ".";
    }
    entry += HookName(hook);
    if (other != nullptr) {
        entry += " " + *other;
    }
    // Logged before the action runs, so entries that the action causes come after the one that set
    // it off.
    log_->Add(std::move(entry));
    // The default actOn of None matches no hook, so setting an action alone is not enough to have
    // it run.
    if (action && Holds(actOn, hook)) {
        action(*this);
    }
}

}  // namespace Tests
