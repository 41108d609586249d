/*
 * Builds scene objects and attaches components to them. An object owns its components, beginning
 * with the one Transform its constructor makes, and it reads its parent and children through that
 * Transform instead of keeping a tree of its own. Changes to activity or components are stored
 * first and then handed to Lifecycle.
 */
#include "platform/scene/SceneObject.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Platform {

void SceneObject::Describe(TypeBuilder<SceneObject>& t) {
    t.Name("Platform.SceneObject").Module("Platform");
}

SceneObject::SceneObject(std::string name) {
    Name(std::move(name));
    // Put in directly and not through Attach, so no lifecycle call is made on an object still
    // under construction.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->owner_ = this;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components go first so that their handles are released while the object still exists.
    components_.clear();
}

SceneObject& SceneObject::Create(std::string name) {
    return Create(std::move(name), SceneManager::ActiveScene());
}

SceneObject& SceneObject::Create(std::string name, Scene& scene) {
    SceneObject& object = Lifecycle::NewObject(scene);
    object.Name(std::move(name));
    Lifecycle::RefreshActivity(object);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::RefreshActivity(*this);
}

void SceneObject::Layer(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw ArgumentOutOfRangeException("Layer " + std::to_string(layer) + " is outside 0.." +
                                          std::to_string(kLayerCount - 1));
    }
    layer_ = layer;
    // Counts every accepted call, even one that sets the same layer again.
    ++layerChangeCount_;
}

SceneComponent& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.Is(TypeOf<SceneComponent>()) || !type.CanCreate()) {
        throw ArgumentException("'" + type.QualifiedName() + "' is not a component type");
    }
    if (type.Is(TypeOf<Transform>())) {
        throw InvalidOperationException("An object has exactly one Transform");
    }
    std::unique_ptr<Object> created(type.Create());
    // The first check above is what makes this static cast valid.
    std::unique_ptr<SceneComponent> component(static_cast<SceneComponent*>(created.release()));
    // The factory made exactly this type, so its traits are the component's.
    return Attach(std::move(component), type.DerivedTraits());
}

SceneComponent& SceneObject::Attach(std::unique_ptr<SceneComponent> component,
                                    uint32_t hooks) {
    if (destroying_) {
        throw InvalidOperationException("Cannot add a component to '" + Name() +
                                        "' while it is destroyed");
    }
    // Owner and hook bits go in before the refresh, which may run Awake at once, and Awake may
    // call GetSceneObject.
    component->owner_ = this;
    component->hooks_ = hooks;
    // Taken before the move empties the pointer. It stays good when a hook adds more components
    // and the vector grows, since only the pointers move.
    SceneComponent& added = *component;
    components_.push_back(std::move(component));
    Lifecycle::RefreshComponent(added);
    return added;
}

SceneObject* SceneObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

size_t SceneObject::ChildObjectCount() const {
    return transform_->ChildCount();
}

SceneObject& SceneObject::ChildObject(size_t index) const {
    return transform_->GetChild(index).GetSceneObject();
}

SceneComponent* SceneObject::GetComponent(const TypeInfo& type) const {
    // The first match in list order wins: asking for SceneComponent itself yields the Transform,
    // which the constructor puts first.
    for (const auto& component : components_) {
        if (component->GetType().Is(type)) {
            return component.get();
        }
    }
    return nullptr;
}

std::string LogName(const SceneObject& object) {
    // An object Door from level.scn gives 'Door' in level.scn; without a source file it gives just
    // 'Door'.
    const std::string name = "'" + object.Name() + "'";
    return object.SourceFile() ? name + " in " + *object.SourceFile() : name;
}

}  // namespace Platform
