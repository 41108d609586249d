#pragma once

#include "game/castle/Castle.h"
#include "game/regions/GameRegion2D.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// One siege level, on the root object of everything that belongs to it: its castle and the
// region where the army is placed.
class Location : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Location, ::Platform::SceneComponent)

    ::Castle* Castle() const { return castle.Get(); }
    GameRegion2D* Spawner() const { return spawner.Get(); }

    // Both required of content.
    Platform::Ref<::Castle> castle;
    Platform::Ref<GameRegion2D> spawner;
};
