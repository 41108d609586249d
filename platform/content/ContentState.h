#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/core/Ref.h"

namespace Platform {

class Scene;
class SceneObject;

// What the content layer keeps between loads: the root folder, loaded templates and assets,
// and the inert scenes that hold templates and clones under construction. A part of the run:
// the platform's reset drops it all, the root included.
struct ContentState {
    std::string root = "content";
    std::unordered_map<std::string, Ref<SceneObject>> templates;
    std::unordered_map<std::string, Ref<DataAsset>> assets;
    std::vector<std::unique_ptr<DataAsset>> ownedAssets;
    std::vector<std::string> templatesLoading;
    // Loads under way, nested, and the live objects there were before the outermost began.
    size_t openLoads = 0;
    size_t objectsBeforeLoad = 0;
    // Whether a load of the nesting built more than kMaxLoadedObjects: the whole nesting fails.
    bool objectCapReached = false;

    static ContentState& Get();
    // A loaded template still alive, or null.
    SceneObject* LoadedTemplate(const std::string& path) const;
    // Inert scenes, recreated when a platform reset has dropped them.
    static Scene& TemplateScene();
    static Scene& CloneScene();
};

}  // namespace Platform
