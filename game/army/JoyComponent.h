#pragma once

#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/presentation/SkinController.h"
#include "game/army/JoyOrder.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// Makes its unit celebrate on a JoyOrder: the unit enters "Joy" and plays its victory
// animation. Works through the StateMachine, skin controller and OrderMachine beside it.
class JoyComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(JoyComponent, ::Platform::SceneComponent)

    Platform::Ref<VORKEngine::StateSystem::StateMachine> stateMachine;
    Platform::Ref<VORKEngine::SkinController> skinController;
    Platform::Ref<VORKEngine::OrderSystem::OrderMachine> orderMachine;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJoyOrder(const JoyOrder& order);
    void JoyPre();
};
