/*
 * Hands each listed unit its first order at Start, through the OrderMachine on the unit's own
 * object; the listeners of Ram, Rammer and Shooter then choose what the unit does. Units that are
 * gone or have no OrderMachine are passed over.
 */
#include "game/army/OpeningOrders.h"

#include <memory>

#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "game/army/TakeRamOrder.h"

namespace {

using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::OrderMachine;

// Gives null both for an empty reference and for a unit without an OrderMachine, so Start needs
// one check for the two cases.
OrderMachine* OrdersOf(const Platform::SceneComponent* unit) {
    return unit != nullptr ? unit->GetComponent<OrderMachine>() : nullptr;
}

}  // namespace

void OpeningOrders::Describe(Platform::TypeBuilder<OpeningOrders>& t) {
    t.Name("OpeningOrders")
        .Field<&OpeningOrders::ram>("ram")
        .Field<&OpeningOrders::target>("target")
        .Field<&OpeningOrders::rammers>("rammers")
        .Field<&OpeningOrders::shooters>("shooters");
}

// The ram first, so that it waits at its carrying points' place from the first arrival on.
void OpeningOrders::Start() {
    if (OrderMachine* orders = OrdersOf(ram.Get()); orders != nullptr && target) {
        orders->SendOrderToQueue(std::make_shared<AttackTargetOrder>(target, true));
    }
    // Not held back by an empty target, since the ram can be manned with nothing to strike. An
    // empty ram is passed on too: Rammer::OnTakeRamOrder completes such an order at once.
    for (const Platform::Ref<Rammer>& rammer : rammers) {
        if (OrderMachine* orders = OrdersOf(rammer.Get())) {
            orders->SendOrderToQueue(std::make_shared<TakeRamOrder>(ram));
        }
    }
    if (!target) {
        return;
    }
    for (const Platform::Ref<Shooter>& shooter : shooters) {
        if (OrderMachine* orders = OrdersOf(shooter.Get())) {
            orders->SendOrderToQueue(std::make_shared<AttackTargetOrder>(target, true));
        }
    }
}
