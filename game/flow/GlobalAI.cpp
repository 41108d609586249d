/*
 * Marches the army into a fallen castle and out again. Each location start moves the death
 * subscription to the new castle's health; when that castle dies, its enter path becomes path_, a
 * list of move orders that MarchIn hands out at once. The IEWin routine then waits out exitDelay_
 * and calls LeaveCastle, which reuses only the two ends of path_. So path_ has to be filled before
 * either walk begins, and stay filled until the exit.
 */
#include "game/flow/GlobalAI.h"

#include <memory>

#include "framework/behaviour/OrderMachine.h"
#include "game/army/Helicopter.h"
#include "game/army/Rammer.h"
#include "platform/core/Log.h"
#include "platform/reflection/Attributes.h"

namespace {

using VORKEngine::OrderSystem::IdleOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::OrderMachine;

// The first point made current at once, whatever waited; the rest of the path queued behind.
void SendAlong(OrderMachine& orders, const std::vector<std::shared_ptr<MoveOrder>>& path) {
    // The path must hold at least one point, since front() of an empty vector is undefined;
    // OnCastleDead returns early on an empty path to ensure this. With points A, B, C, A becomes
    // current while B and C wait in the queue.
    orders.SkipAndSendOrder(path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        orders.SendOrderToQueue(path[i]);
    }
}

}  // namespace

void GlobalAI::Describe(Platform::TypeBuilder<GlobalAI>& t) {
    using Platform::Visibility;
    t.Name("GlobalAI")
        .Field<&GlobalAI::allUnitIDs>("allUnitIDs")
        .Field<&GlobalAI::allUnit>("allUnit", Visibility::Private)
        .Field<&GlobalAI::currentCastle>("currentCastle", Visibility::Private)
        .Field<&GlobalAI::castleHealth>("castleHealth", Visibility::Private)
        .Field<&GlobalAI::ram>("ram", Visibility::Public, Platform::NotEmpty())
        .Field<&GlobalAI::winRegion>("winRegion", Visibility::Public, Platform::NotEmpty());
}

void GlobalAI::Awake() {
    // Both orders exist before the subscription below, so no handler can send an empty pointer.
    idle_ = std::make_shared<IdleOrder>();
    joy_ = std::make_shared<JoyOrder>();
    allUnitRoll_.Follow();
    locations_ = LocationManager::Instance();
    locations_->OnLocationStarted.Add<&GlobalAI::OnLocationStarted>(this);
}

void GlobalAI::OnDestroy() {
    allUnitRoll_.Stop();
    // An empty reference means the manager went first, and its event with it, so nothing is left
    // to unsubscribe from.
    if (LocationManager* manager = locations_.Get()) {
        manager->OnLocationStarted.Remove<&GlobalAI::OnLocationStarted>(this);
    }
    if (VORKEngine::HealthComponent* health = castleHealth.Get()) {
        health->OnDead.Remove<&GlobalAI::OnCastleDead>(this);
    }
}

// Moved, never doubled: the same castle started again is left before it is taken anew.
void GlobalAI::OnLocationStarted(Location& location) {
    currentCastle = location.Castle();
    if (VORKEngine::HealthComponent* previous = castleHealth.Get()) {
        previous->OnDead.Remove<&GlobalAI::OnCastleDead>(this);
    }
    // Without a castle, or with one that has no health component, the reference stays empty and no
    // march is triggered for this location.
    castleHealth =
        currentCastle ? currentCastle->GetComponent<VORKEngine::HealthComponent>() : nullptr;
    if (VORKEngine::HealthComponent* health = castleHealth.Get()) {
        health->OnDead.Add<&GlobalAI::OnCastleDead>(this);
    }
}

void GlobalAI::OnCastleDead(VORKEngine::HealthComponent& /*sender*/,
                            Platform::SceneObject* /*killingUnit*/) {
    const ::Castle* fallen = currentCastle.Get();
    if (fallen == nullptr || fallen->GetLocalEnterPath().empty()) {
        Platform::Log::Warning("GlobalAI on '" + GetSceneObject().Name() +
                               "' has no way into the castle: the army stays outside");
        return;
    }
    // The points of the castle that fell before must go, or the army would walk its path first.
    path_.clear();
    for (const Platform::Vec3& point : fallen->GetLocalEnterPath()) {
        path_.push_back(std::make_shared<MoveOrder>(point));
    }
    MarchIn();
    // The exit delay runs from the castle's fall, not from the army's arrival inside.
    iEWin = StartRoutine(IEWin());
}

// By index, in both walks: an order may wake something that joins the list.
void GlobalAI::MarchIn() {
    for (size_t i = 0; i < allUnit.size(); ++i) {
        Platform::SceneObject* unit = allUnit[i].Get();
        auto* orders = unit != nullptr ? unit->GetComponent<OrderMachine>() : nullptr;
        // Destroyed units and those without an order machine are passed over. Rammers are left out
        // because they travel with the ram, and a move order of their own would take them off it.
        if (orders == nullptr || unit->GetComponent<Rammer>() != nullptr) {
            continue;
        }
        if (unit->GetComponent<Helicopter>() != nullptr) {
            orders->SkipAndSendOrder(idle_);
        } else {
            SendAlong(*orders, path_);
        }
    }
    // The ram is reached through its own reference and follows the same shared path as the units
    // on foot.
    if (auto* orders = ram ? ram->GetComponent<OrderMachine>() : nullptr) {
        SendAlong(*orders, path_);
    }
}

Platform::Routine GlobalAI::IEWin() {
    co_await exitDelay_;
    LeaveCastle();
}

// Rammers walk out too: a move order takes them off the ram, which stays inside.
void GlobalAI::LeaveCastle() {
    for (size_t i = 0; i < allUnit.size(); ++i) {
        Platform::SceneObject* unit = allUnit[i].Get();
        auto* orders = unit != nullptr ? unit->GetComponent<OrderMachine>() : nullptr;
        if (orders == nullptr || unit->GetComponent<Helicopter>() != nullptr) {
            continue;
        }
        // The exit starts at the innermost point and goes straight to the door, leaving out what
        // lies between: for a path A, B, C the unit walks to C, then A. With a single point, both
        // lines send the same order.
        orders->SkipAndSendOrder(path_.back());
        orders->SendOrderToQueue(path_.front());
        // Without a win region the army celebrates at the door.
        if (winRegion) {
            // Made anew for each unit, unlike the shared path orders, so that the army spreads
            // over the region instead of gathering on one point.
            orders->SendOrderToQueue(std::make_shared<MoveOrder>(winRegion->GetRandomPoint()));
        }
        orders->SendOrderToQueue(joy_);
    }
}
