/*
 * Gives access to the content layer's part of the run state and finds its two inert scenes by
 * name, creating each on first need. No scene is cached, so none is left dangling after a reset.
 */
#include "platform/content/ContentState.h"

#include "platform/scene/RunState.h"
#include "platform/scene/SceneManager.h"

namespace Platform {
namespace {

Scene& InertScene(const char* name) {
    for (size_t i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene& scene = SceneManager::SceneAt(i);
        // A loaded scene that happens to have the same name is passed over.
        if (!scene.IsLoaded() && scene.Name() == name) {
            return scene;
        }
    }
    return SceneManager::CreateScene(name, "", false);
}

}  // namespace

ContentState& ContentState::Get() {
    return RunState::Part<ContentState>();
}

SceneObject* ContentState::LoadedTemplate(const std::string& path) const {
    const auto found = templates.find(path);
    return found != templates.end() ? found->second.Get() : nullptr;
}

Scene& ContentState::TemplateScene() {
    return InertScene("(templates)");
}

Scene& ContentState::CloneScene() {
    return InertScene("(cloning)");
}

}  // namespace Platform
