/*
 * Reads an object's state without the caller needing its StateMachine; an object that has none
 * yields a constant, not a failure.
 */
#include "framework/behaviour/StateLookup.h"

#include "framework/behaviour/DefaultStates.h"
#include "framework/behaviour/StateMachine.h"

namespace VORKEngine::StateSystem {

std::string_view GetCurrentState(const Platform::SceneObject& sceneObject) {
    const StateMachine* machine = sceneObject.GetComponent<StateMachine>();
    return machine != nullptr ? machine->GetCurrentState() : DefaultStates::NULL_;
}

}  // namespace VORKEngine::StateSystem
