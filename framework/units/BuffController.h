#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::BuffSystem {

// Where a unit's buffs will be put on and taken off; buffs have no effect yet.
class BuffController : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(BuffController, ::Platform::SceneComponent)

    void AddBuff() {}
    void RemoveBuff() {}
};

}  // namespace VORKEngine::BuffSystem
