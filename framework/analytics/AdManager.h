#pragma once

#include "framework/core/ScSingleton.h"
#include "platform/reflection/Reflect.h"

// The scene's advertising manager, found or created on first use. The game shows no
// advertisements, so it holds no state and does nothing.
class AdManager : public VORKEngine::Singletons::ScSingleton<AdManager> {
public:
    VORK_REFLECT_OBJECT(AdManager, ::Platform::SceneComponent)
};
