/*
 * Forwards each entry to a static event, passing the trigger but not the collider.
 */
#include "game/flow/UnitEnterTrigger.h"

void UnitEnterTrigger::Describe(Platform::TypeBuilder<UnitEnterTrigger>& t) {
    t.Name("UnitEnterTrigger");
}

void UnitEnterTrigger::OnTriggerEnter(Platform::Collider& /*other*/) {
    OnUnitEntry.Invoke(*this);
}
