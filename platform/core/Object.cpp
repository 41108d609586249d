/*
 * Registers each object on construction and releases its handle by destruction at the latest.
 */
#include "platform/core/Object.h"

namespace Platform {

Object::Object() : handle_(ObjectTable::Register(this)) {}

Object::~Object() {
    ReleaseHandle();
}

void Object::ReleaseHandle() {
    ObjectTable::Release(handle_);
    // Cleared so that IsAlive turns false and the destructor's later release finds nothing.
    handle_ = {};
}

}  // namespace Platform
