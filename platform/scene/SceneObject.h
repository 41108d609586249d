#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reflection/Reflect.h"

namespace Platform {

class Scene;
class SceneComponent;
class Transform;

// An object of a scene: a name, its own active flag, a layer, a Transform and further
// components in order. Created through Create; owned by the platform until destroyed.
class SceneObject final : public Object {
public:
    VORK_REFLECT_OBJECT(SceneObject, ::Platform::Object)

    static constexpr int32_t kLayerCount = 32;

    // A new active root object in the active scene.
    static SceneObject& Create(std::string name = "New Object");
    // A new active root object in the given scene.
    static SceneObject& Create(std::string name, Scene& scene);

    ~SceneObject() override;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int32_t Layer() const { return layer_; }
    void Layer(int32_t layer);
    // Grows with every layer write on any object, so a poll of layers can be skipped while it
    // stands still.
    static uint64_t LayerChangeCount() { return layerChangeCount_; }

    Transform& GetTransform() const { return *transform_; }
    // The scene of the object's root; nullptr only while the object is being torn down.
    Scene* GetScene() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    T& AddComponent();
    SceneComponent& AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    SceneComponent* GetComponent(const TypeInfo& type) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren() const;

    // The hierarchy seen from the object; the Transform has the full picture.
    SceneObject* ParentObject() const;
    size_t ChildObjectCount() const;
    SceneObject& ChildObject(size_t index) const;

    size_t ComponentCount() const { return components_.size(); }
    SceneComponent& ComponentAt(size_t index) const { return *components_[index]; }

    // The content file the object was read from, for messages about it; null for an object made
    // by code. Clones keep their original's.
    const std::shared_ptr<const std::string>& SourceFile() const { return sourceFile_; }
    void SourceFile(std::shared_ptr<const std::string> file) { sourceFile_ = std::move(file); }

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    explicit SceneObject(std::string name);
    // hooks: the bits of those the component's type overrides.
    SceneComponent& Attach(std::unique_ptr<SceneComponent> component, uint32_t hooks);

    std::vector<std::unique_ptr<SceneComponent>> components_;
    Transform* transform_ = nullptr;
    std::shared_ptr<const std::string> sourceFile_;
    // Set on roots only; children belong to their root's scene.
    Scene* scene_ = nullptr;
    uint32_t storeIndex_ = 0;
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    static inline uint64_t layerChangeCount_ = 0;
};

// How messages name an object: 'Name', and the content file it came from when it has one.
std::string LogName(const SceneObject& object);

}  // namespace Platform

#include "platform/scene/SceneObject.inl"
