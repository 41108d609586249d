/*
 * Owns the scenes of a run and decides which are live, active or persistent. They sit in one list
 * that belongs to the run state, so a reset drops it. Unloading takes two steps: Unload flags a
 * scene and asks for the destruction of its roots, and CollectUnloaded erases it from the list
 * once no root is left. References to a scene dangle after that second step.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RunState.h"

namespace Platform {
namespace {

struct Scenes {
    // Held by pointer, so a Scene keeps its address while the list grows or loses others.
    std::vector<std::unique_ptr<Scene>> all;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
};

Scenes& Sc() {
    return RunState::Part<Scenes>();
}

void Forget(Scene& scene) {
    Scenes& s = Sc();
    // Cleared before the erase frees the scene; the next ActiveScene call then picks or makes
    // another.
    if (s.active == &scene) {
        s.active = nullptr;
    }
    std::erase_if(s.all, [&](const auto& p) { return p.get() == &scene; });
}

}  // namespace

Scene& SceneManager::ActiveScene() {
    Scenes& s = Sc();
    if (s.active == nullptr) {
        // The first loaded, non-persistent scene takes over; failing that, a fresh one.
        for (const auto& scene : s.all) {
            if (scene->IsLoaded() && !scene->IsPersistent() && !scene->unloading_) {
                s.active = scene.get();
                return *s.active;
            }
        }
        s.active = &CreateScene("Untitled");
    }
    return *s.active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    Sc().active = &scene;
}

Scene& SceneManager::PersistentScene() {
    Scenes& s = Sc();
    // Made on first demand, so SceneCount leaves it out until then.
    if (s.persistent == nullptr) {
        s.all.push_back(std::make_unique<Scene>("SurviveLoads", "", true, true));
        s.persistent = s.all.back().get();
    }
    return *s.persistent;
}

Scene& SceneManager::CreateScene(std::string name, std::string path, bool loaded) {
    Scenes& s = Sc();
    s.all.push_back(std::make_unique<Scene>(std::move(name), std::move(path), loaded, false));
    return *s.all.back();
}

void SceneManager::MarkLoaded(Scene& scene) {
    if (scene.loaded_) {
        return;
    }
    // Set before the hooks run, so that they find the scene loaded.
    scene.loaded_ = true;
    Lifecycle::DispatchScope scope;
    // Copy: a creation hook may move its root to another scene (survive loads), which would
    // shift the list under an index walk and skip the next root.
    std::vector<Ref<SceneObject>> roots(scene.roots_.begin(), scene.roots_.end());
    // All roots are updated before the first hook runs, so a hook that looks at a later root finds
    // its flags up to date.
    for (const Ref<SceneObject>& root : roots) {
        Lifecycle::UpdateActivityFlags(*root);
    }
    for (const Ref<SceneObject>& root : roots) {
        // A hook of an earlier root may have destroyed this one.
        if (root) {
            Lifecycle::DeliverHooks(*root);
        }
    }
}

void SceneManager::Unload(Scene& scene) {
    if (&scene == Sc().persistent) {
        Log::Warning("The persistent scene cannot be unloaded");
        return;
    }
    scene.unloading_ = true;
    {
        Lifecycle::DispatchScope scope;
        // Copy: destruction edits the root list.
        const std::vector<SceneObject*> roots(scene.roots_.begin(), scene.roots_.end());
        for (SceneObject* root : roots) {
            Lifecycle::RequestDestroy(*root);
        }
    }
    // Inside a frame the objects die at its end and the scene is collected then.
    CollectUnloaded();
}

void SceneManager::CollectUnloaded() {
    // Gathered first, because Forget erases from the list being walked.
    std::vector<Scene*> empty;
    for (const auto& scene : Sc().all) {
        if (scene->unloading_ && scene->roots_.empty()) {
            empty.push_back(scene.get());
        }
    }
    for (Scene* scene : empty) {
        Forget(*scene);
    }
}

void SceneManager::UnloadAllButPersistent() {
    // Also gathered first, since Unload can erase from the list. With the persistent scene, two
    // loaded scenes and an inert one holding templates, only the two loaded ones are taken.
    std::vector<Scene*> loaded;
    for (const auto& scene : Sc().all) {
        if (scene->IsLoaded() && !scene->IsPersistent()) {
            loaded.push_back(scene.get());
        }
    }
    for (Scene* scene : loaded) {
        Unload(*scene);
    }
}

size_t SceneManager::SceneCount() {
    return Sc().all.size();
}

Scene& SceneManager::SceneAt(size_t index) {
    return *Sc().all[index];
}

void SceneManager::MarkToSurviveLoads(SceneObject& root) {
    if (root.GetTransform().Parent() != nullptr) {
        Log::Warning("Only root objects survive scene loads; '" + root.Name() + "' has a parent");
        return;
    }
    Lifecycle::MoveRootToScene(root, PersistentScene());
}

// Types derived from the given one match too.
SceneComponent* SceneManager::FindFirstComponent(const TypeInfo& type) {
    return FindFirst([&](const SceneComponent& c) { return c.GetType().Is(type); });
}

}  // namespace Platform
