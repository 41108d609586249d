#pragma once

#include <deque>
#include <string>

namespace Platform {

class SceneObject;

// A set of root objects. Only a loaded scene's objects are live: a scene that is still being
// built (or holds templates) keeps its objects inert, with no lifecycle hooks and no frames.
class Scene {
public:
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return loaded_ && !unloading_; }
    size_t RootCount() const { return roots_.size(); }
    SceneObject& RootAt(size_t index) const { return *roots_[index]; }
    // Objects of this scene that survive loads live in the persistent scene.
    bool IsPersistent() const { return persistent_; }

    Scene(std::string name, std::string path, bool loaded, bool persistent)
        : name_(std::move(name)),
          path_(std::move(path)),
          loaded_(loaded),
          persistent_(persistent) {}

private:
    friend class Lifecycle;
    friend class SceneManager;

    std::string name_;
    std::string path_;
    // A deque: unloading takes roots from the front, loading from the back.
    std::deque<SceneObject*> roots_;
    bool loaded_;
    bool persistent_;
    bool unloading_ = false;
};

}  // namespace Platform
