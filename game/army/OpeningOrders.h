#pragma once

#include <vector>

#include "game/army/Ram.h"
#include "game/army/Rammer.h"
#include "game/army/Shooter.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

// Gives an army placed in the scene by hand its first orders, before the first frame: the ram
// an attack on the target, then every rammer, in list order, a take-ram order on that ram, then
// every shooter, in list order, an attack on the target.
class OpeningOrders : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(OpeningOrders, ::Platform::SceneComponent)

    Platform::Ref<Ram> ram;
    Platform::Ref<Platform::SceneObject> target;
    std::vector<Platform::Ref<Rammer>> rammers;
    std::vector<Platform::Ref<Shooter>> shooters;

protected:
    void Start() override;
};
