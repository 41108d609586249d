#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace Tests {

// The first object of the name in any scene, scene by scene, each depth first; none without one.
Platform::SceneObject* FindObject(std::string_view name);
// The same, failing with std::runtime_error when there is no such object.
Platform::SceneObject& GetObject(std::string_view name);

}  // namespace Tests
