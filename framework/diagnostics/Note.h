#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::Debuging {

// Marks an object for the scene's authors; it does nothing while the game runs.
class Note : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Note, ::Platform::SceneComponent)
};

}  // namespace VORKEngine::Debuging
