#pragma once

#include "framework/core/DataSingleton.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/reflection/Reflect.h"

// The game's one data singleton, loaded from "resources/GameConstants". Kept as authored data
// for tools; no game code reads it.
class GameConstants : public VORKEngine::Singletons::DataSingleton<GameConstants> {
public:
    VORK_REFLECT_OBJECT(GameConstants, ::VORKEngine::Singletons::DataSingletonBase)

    // The arc a missile flies, as height over flight progress 0..1.
    Platform::AnimationCurve misslePhysic;
};
