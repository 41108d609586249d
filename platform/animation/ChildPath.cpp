/*
 * Resolves a path by going down one level of the hierarchy for each name.
 */
#include "platform/animation/ChildPath.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

Transform* FindChild(Transform& parent, std::string_view name) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Transform& child = parent.GetChild(i);
        if (child.GetSceneObject().Name() == name) {
            return &child;
        }
    }
    return nullptr;
}

}  // namespace

Transform* FindByChildPath(Transform& root, std::string_view path) {
    Transform* current = &root;
    while (current != nullptr && !path.empty()) {
        const size_t slash = path.find('/');
        current = FindChild(*current, path.substr(0, slash));
        // "Body/Arm" looks up "Body" and leaves "Arm". Without a slash the whole rest was the
        // name, so the path becomes empty and the loop ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

}  // namespace Platform
