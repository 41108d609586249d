#pragma once

#include <string_view>

#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/Order.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/presentation/SkinController.h"
#include "framework/units/MoveComponent.h"
#include "game/army/TakeRamOrder.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

class Ram;

// A carrier of the ram: walks to the carrying point it was promised and hangs from it. Executes
// take-ram, move and idle orders; a move order lets go of the ram first.
//
// A take-ram order on a ram without a free point is over at once and the rammer stands idle;
// while it stays idle it listens for a point of that ram coming free and then gives itself the
// take-ram order again, so the army-size upgrade can field more rammers than there are points.
class Rammer : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Rammer, ::Platform::SceneComponent)

    // Frees the point it holds or was promised on its ram, if any.
    void UnAttach();

    Ram* TargetRam() const;
    Platform::Transform* TargetTakePoint() const { return targetTakePoint.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMoveOrder(const VORKEngine::OrderSystem::MoveOrder& order);
    void OnTakeRamOrder(const TakeRamOrder& order);
    void OnIdleOrder(const VORKEngine::OrderSystem::IdleOrder& order);
    void EnterMove();
    void UpdateMove();
    void EnterIdle();
    void PlayAnimation(std::string_view name) const;

    void WaitForPoint(Ram& ram);
    void StopWaiting();
    void OnPointFreed(Platform::SceneObject& unit);

    Platform::Ref<VORKEngine::OrderSystem::OrderMachine> orderMachine;
    Platform::Ref<VORKEngine::StateSystem::StateMachine> stateMachine;
    Platform::Ref<VORKEngine::MoveComponent> moveComponent;
    Platform::Ref<VORKEngine::SkinController> skinController;
    Platform::Vec3 moveTarget;
    Platform::Ref<Ram> targetRam;
    Platform::Ref<Platform::Transform> targetTakePoint;
    // The ram whose freed points this idle rammer listens for; none when it waits for nothing.
    Platform::Ref<Ram> awaitedRam;
};
