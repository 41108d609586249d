#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Marks the main menu's object; it does nothing itself.
class MainMenu : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(MainMenu, ::Platform::SceneComponent)
};

}  // namespace VORKEngine
