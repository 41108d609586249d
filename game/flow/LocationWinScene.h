#pragma once

#include "game/flow/King.h"
#include "game/regions/GameRegion2D.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// Beside the Location on a location's root: the king thrown from its castle and the region its
// army celebrates in. The level flow plays one win scene at a time; whenever this location is
// activated, which is before its start is announced, its own king and region take the stage.
class LocationWinScene : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(LocationWinScene, ::Platform::SceneComponent)

    // Both required of content.
    Platform::Ref<King> king;
    Platform::Ref<GameRegion2D> winRegion;

protected:
    void OnEnable() override;
};
