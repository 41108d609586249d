#include "game/flow/ArmyReturn.h"

#include <memory>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "game/army/Rammer.h"
#include "game/army/TakeRamOrder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::Ref;
using Platform::SceneObject;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::OrderMachine;

// The body too: a move it was asked for earlier this frame would take it back.
void PlaceAt(SceneObject& object, Platform::Vec3 position) {
    object.GetTransform().Position(position);
    if (auto* body = object.GetComponent<Platform::Rigidbody>()) {
        body->MovePosition(position);
    }
}

OrderMachine* OrdersOf(const Ref<SceneObject>& unit) {
    SceneObject* object = unit.Get();
    return object != nullptr ? object->GetComponent<OrderMachine>() : nullptr;
}

// The attack already current (the location's own, just given) is announced again, so that
// the ram chooses how to reach the castle from where it stands now; anything else (the way
// into the last castle, an attack on it) is dropped.
void SendRamToCastle(Ram& ram, SceneObject* castle) {
    auto* orders = ram.GetComponent<OrderMachine>();
    if (orders == nullptr) {
        return;
    }
    const auto attack = orders->GetCurrentOrder<AttackTargetOrder>();
    if (attack != nullptr && attack->target == castle) {
        orders->ReplaceOrder(attack);
    } else {
        orders->SkipAndSendOrder(std::make_shared<AttackTargetOrder>(castle, true));
    }
}

}  // namespace

void ReturnArmy(const std::vector<Ref<SceneObject>>& units, size_t count, Ram& ram,
                SceneObject* castle, GameRegion2D* spawn) {
    // All carriers first, before the ram moves: one still hanging from it would move with it.
    for (size_t i = 0; i < count && i < units.size(); ++i) {
        SceneObject* unit = units[i].Get();
        if (auto* rammer = unit != nullptr ? unit->GetComponent<Rammer>() : nullptr) {
            rammer->UnAttach();
        }
    }
    if (spawn != nullptr) {
        PlaceAt(ram.GetSceneObject(), spawn->GetCenter());
    }
    SendRamToCastle(ram, castle);
    // By index: an order may wake something that joins the list.
    for (size_t i = 0; i < count && i < units.size(); ++i) {
        OrderMachine* orders = OrdersOf(units[i]);
        if (orders == nullptr || &orders->GetSceneObject() == &ram.GetSceneObject()) {
            continue;
        }
        SceneObject& unit = orders->GetSceneObject();
        if (spawn != nullptr) {
            PlaceAt(unit, spawn->GetRandomPoint());
        }
        if (unit.GetComponent<Rammer>() != nullptr) {
            orders->SkipAndSendOrder(std::make_shared<TakeRamOrder>(ram));
        } else {
            orders->SkipAndSendOrder(std::make_shared<AttackTargetOrder>(castle, true));
        }
    }
}
