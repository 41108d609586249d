#include "game/army/Helicopter.h"

#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

void Helicopter::Describe(Platform::TypeBuilder<Helicopter>& t) {
    t.Name("Helicopter")
        .Field<&Helicopter::attackPosition>("attackPosition")
        .Field<&Helicopter::slowmovefactor>("slowmovefactor")
        .Field<&Helicopter::wanderingRadius>("wanderingRadius");
}

// The hovering starts from where it stands: told to attack from within reach, it would
// otherwise first fly to whatever point it last went to.
void Helicopter::EnterAttack() {
    attackPosition = GetTransform().Position();
    moveTarget = attackPosition;
    Shooter::EnterAttack();
    moveComponent->SpeedFactor(slowmovefactor);
}

void Helicopter::AttackStep() {
    TurnToTarget();
    bool arrived = false;
    moveComponent->MoveToPointUpdate(moveTarget, arrived);
    if (arrived) {
        const float r1 = Platform::Random::Value();
        const float r2 = Platform::Random::Value();
        moveTarget.x = attackPosition.x + (r1 - 0.5F) * wanderingRadius;
        moveTarget.z = attackPosition.z + (r2 - 0.5F) * wanderingRadius;
    }
}

void Helicopter::LeaveAttack() {
    Shooter::LeaveAttack();
    moveComponent->SpeedFactor(1.0F);
}
