#pragma once

#include <cstdint>

#include "framework/units/ObjectID.h"
#include "platform/core/ObjectHandle.h"
#include "platform/core/Ref.h"

namespace Platform {
class SceneComponent;
class SceneObject;
}  // namespace Platform

namespace VORKEngine::Extensions {

// Reading the identifier of an object's ObjectID.
class ObjectIDExstentions {
public:
    ObjectIDExstentions() = delete;

    // -1 when the object has no ObjectID or is none. Asked about every object enabled or
    // disabled, so it remembers the ObjectID of the last object it found one on.
    static int32_t GetObjectID(const Platform::SceneObject* go);
    // The identifier on the component's object; 0 when it has none.
    static int32_t GetObjectID(const Platform::SceneComponent& component);

private:
    // Kept by handle: an object made where a destroyed one was is another object. Objects
    // without an ObjectID are not remembered, so one added later is found.
    inline static Platform::ObjectHandle lastObject;
    inline static Platform::Ref<const ObjectID> lastID;
};

}  // namespace VORKEngine::Extensions
