#pragma once

#include <cstdint>
#include <functional>

namespace Platform {

class Object;

// Index and generation into the live-object table; index zero means none.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNone() const { return index == 0; }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

// The table behind every Ref: a slot is reused only with a new generation, so a handle to a
// destroyed object can never resolve to the object that later takes its slot.
class ObjectTable {
public:
    static ObjectHandle Register(Object* object);
    static void Release(ObjectHandle handle);
    static Object* Resolve(ObjectHandle handle);
    static size_t LiveCount();
};

}  // namespace Platform

template <>
struct std::hash<Platform::ObjectHandle> {
    size_t operator()(Platform::ObjectHandle h) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(h.generation) << 32U) | h.index);
    }
};
