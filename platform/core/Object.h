#pragma once

#include <string>

#include "platform/core/ObjectHandle.h"

namespace Platform {

class TypeInfo;

// Base of everything the platform owns and hands out by handle: scene objects, components,
// data assets. An object is alive from construction until the platform destroys it; after
// that its handle resolves to none, even while the memory is still around.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }

    ObjectHandle Handle() const { return handle_; }
    bool IsAlive() const { return !handle_.IsNone(); }

    virtual const TypeInfo& GetType() const = 0;

protected:
    // Called by the owner when the object's lifetime ends; every handle reads none from then.
    void ReleaseHandle();

private:
    std::string name_;
    ObjectHandle handle_;
};

}  // namespace Platform
