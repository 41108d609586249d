/*
 * Hands four component classes to the shared type registry in one call; another behaviour
 * component becomes known through this function only once it joins the template list.
 */
#include "framework/behaviour/RegisterBehaviourTypes.h"

#include "framework/behaviour/AggregateStateMachine.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/behaviour/StateMachineAnimator.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterBehaviourTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<StateSystem::StateMachine, StateSystem::StateMachineAnimator,
                       StateSystem::AggregateStateMachine, OrderSystem::OrderMachine>();
}

}  // namespace VORKEngine
