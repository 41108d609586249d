#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// The authored identifier of a kind of object (rammer, rogue...): set on a template, every
// clone carries it.
class ObjectID : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ObjectID, ::Platform::SceneComponent)

    int32_t ID() const { return id; }

private:
    int32_t id = 0;
};

}  // namespace VORKEngine
