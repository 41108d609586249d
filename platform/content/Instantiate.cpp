/*
 * Clones object trees in two passes: the first builds all the objects and components and notes
 * which copy belongs to which original, the second copies the serialized fields and redirects
 * references through those notes. After-load hooks run last, when every field has its value. The
 * public calls build the clone in the inert cloning scene, set its pose there, and only then move
 * it to its parent or to the active scene. Counterpart finds a given component again in the
 * finished clone.
 */
#include "platform/content/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "platform/content/ContentState.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// What one cloning pass hands to the next: the copy of each original by the original's handle, the
// component pairs whose fields are still to be copied, and the values waiting for their after-load
// hook, in the order they will run.
struct CloneMap {
    std::unordered_map<ObjectHandle, Object*> counterparts;
    std::vector<std::pair<const SceneComponent*, SceneComponent*>> components;
    std::vector<std::pair<const TypeInfo*, void*>> loaded;
};

SceneObject& CloneObjects(const SceneObject& original, Scene& scene, Transform* parent,
                          CloneMap& map) {
    SceneObject& clone = SceneObject::Create(original.Name(), scene);
    Transform& t = clone.GetTransform();
    const Transform& o = original.GetTransform();
    if (parent != nullptr) {
        t.SetParent(parent, false);
    }
    t.LocalPosition(o.LocalPosition());
    t.LocalRotation(o.LocalRotation());
    t.LocalScale(o.LocalScale());
    clone.Layer(original.Layer());
    clone.SetActive(original.ActiveSelf());
    clone.SourceFile(original.SourceFile());
    map.counterparts[original.Handle()] = &clone;
    map.counterparts[o.Handle()] = &t;
    // Component 0 is the Transform, which the new object already has; its pose is copied above.
    for (size_t i = 1; i < original.ComponentCount(); ++i) {
        const SceneComponent& component = original.ComponentAt(i);
        SceneComponent& copy = clone.AddComponent(component.GetType());
        copy.Enabled(component.Enabled());
        map.counterparts[component.Handle()] = &copy;
        // Only noted here: copying fields now could meet a reference to an object that has no copy
        // yet.
        map.components.emplace_back(&component, &copy);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        CloneObjects(o.GetChild(i).GetSceneObject(), scene, &t, map);
    }
    return clone;
}

void CopyValue(const TypeInfo& type, void* dst, const void* src, CloneMap& map);

void CopyFields(const TypeInfo& type, void* dst, const void* src, CloneMap& map) {
    for (const FieldInfo* field : type.AllFields()) {
        if (field->IsSerialized()) {
            CopyValue(field->Type(), field->Address(dst), field->Address(src), map);
        }
    }
}

void CopyValue(const TypeInfo& type, void* dst, const void* src, CloneMap& map) {
    switch (type.Kind()) {
        case TypeKind::Primitive:
        case TypeKind::Enum:
            type.Assign(dst, src);
            return;
        case TypeKind::Struct:
            CopyFields(type, dst, src, map);
            // Queued after its fields, so a struct inside this one has its hook run first.
            if (type.HasAfterLoad()) {
                map.loaded.emplace_back(&type, dst);
            }
            return;
        case TypeKind::List: {
            const size_t size = type.ListSize(src);
            // Sized once, before any element is copied, because elements may queue their addresses
            // for the after-load hook and a later resize could move them.
            type.ListResize(dst, size);
            for (size_t i = 0; i < size; ++i) {
                CopyValue(type.ElementType(), type.ListElement(dst, i), type.ListElement(src, i),
                          map);
            }
            return;
        }
        case TypeKind::Reference: {
            Object* target = type.GetReference(src);
            if (target != nullptr) {
                const auto inside = map.counterparts.find(target->Handle());
                // A target inside the cloned tree is swapped for its copy; one outside it, or
                // null, is kept as it is.
                if (inside != map.counterparts.end()) {
                    target = inside->second;
                }
            }
            type.SetReference(dst, target);
            return;
        }
        case TypeKind::Object:
            // Ends the whole clone: CloneInert destroys what was built and passes the exception
            // on.
            throw InvalidOperationException("An Object cannot be held by value: " +
                                            type.QualifiedName());
    }
}

void Place(SceneObject& clone, Transform* parent, bool worldPositionStays) {
    if (parent == nullptr) {
        Lifecycle::MoveRootToScene(clone, SceneManager::ActiveScene());
        return;
    }
    Transform& t = clone.GetTransform();
    if (worldPositionStays) {
        // By hand: SetParent keeping the world pose would rescale the clone too, and its local
        // scale stays the original's.
        const Vec3 position = t.Position();
        const Quat rotation = t.Rotation();
        t.LocalPosition(parent->InverseTransformPoint(position));
        t.LocalRotation(Quat::Inverse(parent->Rotation()) * rotation);
    }
    t.SetParent(parent, false);
}

}  // namespace

SceneObject& CloneInert(const SceneObject& original, Scene& scene, Transform* parent) {
    CloneMap map;
    SceneObject& clone = CloneObjects(original, scene, parent, map);
    try {
        for (const auto& [from, to] : map.components) {
            CopyFields(from->GetType(), ErasedAddress(static_cast<Object&>(*to)),
                       ErasedAddress(static_cast<const Object&>(*from)), map);
            if (to->GetType().HasAfterLoad()) {
                map.loaded.emplace_back(&to->GetType(), ErasedAddress(static_cast<Object&>(*to)));
            }
        }
        // Waits for the fields of all components, so a hook that looks at another part of the
        // clone finds its values in place.
        for (const auto& [type, value] : map.loaded) {
            type->AfterLoad(value);
        }
    } catch (...) {
        // A clone that failed half-way is not left behind.
        Lifecycle::DestroyNow(clone);
        throw;
    }
    return clone;
}

SceneObject& Instantiate(const SceneObject& original) {
    return Instantiate(original, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    // Built without a parent in the inert scene, so that creation hooks wait until Place has moved
    // the finished clone.
    SceneObject& clone = CloneInert(original, ContentState::CloneScene(), nullptr);
    // A root has no parent to be local to: it lands where the original is.
    const bool keepWorld = worldPositionStays || parent == nullptr;
    if (keepWorld) {
        const Transform& o = original.GetTransform();
        // The clone holds only the original's local pose so far, which differs from its world pose
        // when the original has a parent.
        clone.GetTransform().SetPositionAndRotation(o.Position(), o.Rotation());
    }
    Place(clone, parent, keepWorld);
    return clone;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         Transform* parent) {
    SceneObject& clone = CloneInert(original, ContentState::CloneScene(), nullptr);
    clone.GetTransform().SetPositionAndRotation(position, rotation);
    // The pose given is a world pose, so it has to be kept when the clone goes under the parent.
    Place(clone, parent, true);
    return clone;
}

namespace Detail {

SceneComponent& Counterpart(const SceneComponent& component, const SceneObject& original,
                            SceneObject& clone) {
    // The path of child indices from the original root down to the component's object.
    std::vector<size_t> path;
    // Stops only at the original root, so the component must lie in that tree. For a component on
    // child 2 of the root's child 0 the path is 2, 0, and it is walked backwards below: child 0,
    // then child 2.
    for (const Transform* t = &component.GetTransform(); t != &original.GetTransform();
         t = t->Parent()) {
        path.push_back(t->SiblingIndex());
    }
    const Transform* target = &clone.GetTransform();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        target = &target->GetChild(*it);
    }
    const SceneObject& owner = component.GetSceneObject();
    // Relies on clones having their components in the original's order. Index 0 counts here, so a
    // Transform can be looked up too.
    for (size_t i = 0; i < owner.ComponentCount(); ++i) {
        if (&owner.ComponentAt(i) == &component) {
            return target->GetSceneObject().ComponentAt(i);
        }
    }
    throw InvalidOperationException("The component is not on the cloned object");
}

}  // namespace Detail
}  // namespace Platform
