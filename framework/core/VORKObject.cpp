/*
 * Clones scene objects so that each clone carries a VORKObject, and keeps a cache of an object's
 * components keyed by runtime type. Awake fills the cache from the components on its own object,
 * and CachedBehavior reads behaviours back out of it by type.
 */
#include "framework/core/VORKObject.h"

#include "platform/content/Instantiate.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Transform.h"

namespace VORKEngine {

void VORKObject::Describe(Platform::TypeBuilder<VORKObject>& t) {
    t.Name("VORKEngine.VORKObject")
        .Field<&VORKObject::componentsCache>("componentsCache", Platform::Visibility::Private,
                                             Platform::SerializeField());
}

VORKObject& VORKObject::CreateObject(const Platform::SceneObject& source) {
    Platform::Transform& transform = source.GetTransform();
    // The source's own transform is the parent: the clone hangs under the object it copies.
    return CreateObject(source, transform.Position(), transform.Rotation(), &transform);
}

VORKObject& VORKObject::CreateObject(const Platform::SceneObject& source, Platform::Vec3 position,
                                     Platform::Quat rotation, Platform::Transform* parent) {
    Platform::SceneObject& clone = Platform::Instantiate(source, position, rotation, parent);
    // A clone that already has the component keeps it, so a second one is not added.
    if (VORKObject* existing = clone.GetComponent<VORKObject>()) {
        return *existing;
    }
    return clone.AddComponent<VORKObject>();
}

void VORKObject::Awake() {
    // The platform's own components (transform, colliders, renderers and the like) are not
    // behaviours: they are cached on demand only.
    const std::string& platformModule = Platform::TypeOf<Platform::SceneComponent>().ModuleName();
    const Platform::SceneObject& object = GetSceneObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Platform::SceneComponent& component = object.ComponentAt(i);
        const Platform::TypeInfo& runtimeType = component.GetType();
        if (&component == this || runtimeType.ModuleName() == platformModule) {
            continue;
        }
        SerializableType type(runtimeType);
        // The cache is a serialised field, so it may hold entries before this runs, and two
        // components can share a type. The first entry wins: with two of one type and no earlier
        // entry, the one at the lower index is kept.
        if (!componentsCache.ContainsKey(type)) {
            componentsCache.Add(std::move(type),
                                Platform::Ref<Platform::SceneComponent>(component));
        }
    }
}

VORKBehavior* VORKObject::CachedBehavior(const SerializableType& behaviorType) {
    if (!behaviorType.Value().Is(Platform::TypeOf<VORKBehavior>())) {
        return nullptr;
    }
    // The cast passes a null from Get through as null, so callers must test the result.
    return dynamic_cast<VORKBehavior*>(componentsCache[behaviorType].Get());
}

}  // namespace VORKEngine
