/*
 * Looks an object up by exact name, walking the child tree under each scene root recursively and
 * stopping at the first match.
 */
#include "tests/support/content/FindObject.h"

#include <stdexcept>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Tests {
namespace {

Platform::SceneObject* FindUnder(Platform::SceneObject& object, std::string_view name) {
    // Tested before the children, so a parent wins over a descendant of the same name.
    if (object.Name() == name) {
        return &object;
    }
    for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
        if (Platform::SceneObject* found = FindUnder(object.ChildObject(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Platform::SceneObject* FindObject(std::string_view name) {
    for (size_t s = 0; s < Platform::SceneManager::SceneCount(); ++s) {
        const Platform::Scene& scene = Platform::SceneManager::SceneAt(s);
        for (size_t r = 0; r < scene.RootCount(); ++r) {
            if (Platform::SceneObject* found = FindUnder(scene.RootAt(r), name)) {
                return found;
            }
        }
    }
    // Reached when no scene is loaded as well as when no name matches; GetObject turns this null
    // into an exception that carries the name.
    return nullptr;
}

Platform::SceneObject& GetObject(std::string_view name) {
    Platform::SceneObject* found = FindObject(name);
    if (found == nullptr) {
        throw std::runtime_error("no object '" + std::string(name) + "'");
    }
    return *found;
}

}  // namespace Tests
