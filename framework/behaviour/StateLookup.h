#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace VORKEngine::StateSystem {

// The current state of the object's first StateMachine, whether enabled or not, or "None"
// when it has none. The view is valid until that machine's next change.
std::string_view GetCurrentState(const Platform::SceneObject& sceneObject);

}  // namespace VORKEngine::StateSystem
