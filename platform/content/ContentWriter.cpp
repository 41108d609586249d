/*
 * Turns live objects and assets into JSON by walking their reflected fields. For a tree or a scene
 * the writer first numbers everything to be written, then writes it and looks each reference up
 * among those ids. Fields, Value and Struct call one another, so nested structs and lists are
 * followed to whatever depth they have. An asset is not numbered, so its references can only
 * become paths or null.
 */
#include "platform/content/ContentWriter.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentState.h"
#include "platform/content/DataAsset.h"
#include "platform/core/Log.h"
#include "platform/math/Quat.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// The ids and the counter belong to one piece of output: a reference finds its target by id only
// if this same writer numbered it.
class Writer {
public:
    // Ids are handed out up front so that a reference can come before its target.
    void Number(const SceneObject& object) {
        // Objects and components share one counter, parents before children: a root with two added
        // components and one child gives object1, component2, component3 and object4.
        const std::string id = "object" + std::to_string(++count_);
        ids_[object.Handle()] = id;
        // A reference to a Transform is written as its object, which the loader reads back.
        ids_[object.GetTransform().Handle()] = id;
        // Starts at 1 because the Transform, component 0, already shares its object's id. Object
        // skips it in the same way and writes its pose as position, rotation and scale.
        for (size_t i = 1; i < object.ComponentCount(); ++i) {
            ids_[object.ComponentAt(i).Handle()] = "component" + std::to_string(++count_);
        }
        for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
            Number(object.ChildObject(i));
        }
    }

    Json Object(const SceneObject& object) {
        Json json = Json::object();
        json["name"] = object.Name();
        WriteId(json, object);
        // Written only when false, just as the layer is written only when not 0 and empty
        // component or child lists are left out.
        if (!object.ActiveSelf()) {
            json["active"] = false;
        }
        if (object.Layer() != 0) {
            json["layer"] = object.Layer();
        }
        const Transform& t = object.GetTransform();
        json["position"] =
            Json::array({t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z});
        const Quat r = t.LocalRotation();
        json["rotation"] = Json{{"x", r.x}, {"y", r.y}, {"z", r.z}, {"w", r.w}};
        json["scale"] = Json::array({t.LocalScale().x, t.LocalScale().y, t.LocalScale().z});
        Json components = Json::array();
        for (size_t i = 1; i < object.ComponentCount(); ++i) {
            components.push_back(Component(object.ComponentAt(i)));
        }
        if (!components.empty()) {
            json["components"] = std::move(components);
        }
        Json children = Json::array();
        for (size_t i = 0; i < object.ChildObjectCount(); ++i) {
            children.push_back(Object(object.ChildObject(i)));
        }
        if (!children.empty()) {
            json["children"] = std::move(children);
        }
        return json;
    }

    Json Fields(const TypeInfo& type, const void* owner) {
        // The hook may bring authored fields up to date, so it gets the value to change; no
        // value handed to the writer is const at heart.
        if (type.HasBeforeSave()) {
            // Runs before the first field is read, so that what the hook changes is what gets
            // written. It is called for components, assets and structs alike, since all of them
            // pass through here.
            type.BeforeSave(const_cast<void*>(owner));
        }
        Json fields = Json::object();
        for (const FieldInfo* field : type.AllFields()) {
            if (field->IsSerialized()) {
                fields[field->Name()] = Value(field->Type(), field->Address(owner));
            }
        }
        return fields;
    }

private:
    void WriteId(Json& json, const ::Platform::Object& object) {
        // Finds an id only for what Number has visited; anything else is written without one.
        const auto id = ids_.find(object.Handle());
        if (id != ids_.end()) {
            json["id"] = id->second;
        }
    }

    Json Component(const SceneComponent& component) {
        Json json = Json::object();
        json["type"] = component.GetType().QualifiedName();
        WriteId(json, component);
        if (!component.Enabled()) {
            json["enabled"] = false;
        }
        Json fields = Fields(component.GetType(),
                             ErasedAddress(static_cast<const ::Platform::Object&>(component)));
        if (!fields.empty()) {
            json["fields"] = std::move(fields);
        }
        return json;
    }

    Json Enum(const TypeInfo& type, int64_t value) {
        if (!type.IsFlags()) {
            for (const EnumEntry& e : type.EnumNames()) {
                // When two names share a value, the first one listed is written.
                if (e.value == value) {
                    return e.name;
                }
            }
            Log::Warning("No name of " + type.QualifiedName() + " has the value " +
                         std::to_string(value) + "; written as its first name");
            return type.EnumNames().empty() ? Json() : Json(type.EnumNames().front().name);
        }
        Json names = Json::array();
        for (const EnumEntry& e : type.EnumNames()) {
            // A name is written when all of its bits are set, so names may overlap: with A = 1, B
            // = 2 and Both = 3, the value 3 gives all three and the value 1 gives only A. A name
            // for zero would match every value, so it is skipped, and the value 0 becomes an empty
            // array.
            if (e.value != 0 && (value & e.value) == e.value) {
                names.push_back(e.name);
            }
        }
        return names;
    }

    Json Reference(const TypeInfo& type, const void* ref) {
        const ::Platform::Object* target = type.GetReference(ref);
        if (target == nullptr) {
            return nullptr;
        }
        // Ids are tried before paths, so a loaded template that is being written refers to its own
        // root by id and not to its file.
        if (const auto id = ids_.find(target->Handle()); id != ids_.end()) {
            return Json{{"ref", id->second}};
        }
        if (const auto* asset = dynamic_cast<const DataAsset*>(target)) {
            // An asset made in memory has no path and falls through to the warning.
            if (!asset->AssetPath().empty()) {
                return Json{{"asset", asset->AssetPath()}};
            }
        }
        const SceneObject* object = dynamic_cast<const SceneObject*>(target);
        // A component stands for the object that holds it, so a reference to a component on a
        // template's root is written as the template's path.
        if (const auto* component = dynamic_cast<const SceneComponent*>(target)) {
            object = &component->GetSceneObject();
        }
        if (object != nullptr) {
            // The map is keyed by path, so finding an object's path takes a scan. Only a
            // template's root matches; a reference to one of its children ends in the warning
            // below.
            for (const auto& [path, root] : ContentState::Get().templates) {
                if (root.Get() == object) {
                    return Json{{"asset", path}};
                }
            }
        }
        Log::Warning("A reference to '" + target->Name() +
                     "' points outside what is written; written as null");
        return nullptr;
    }

    Json Value(const TypeInfo& type, const void* value) {
        switch (type.Kind()) {
            case TypeKind::Primitive:
                return Primitive(type, value);
            case TypeKind::Enum:
                return Enum(type, type.GetEnumValue(value));
            case TypeKind::Struct:
                return Struct(type, value);
            case TypeKind::List: {
                Json items = Json::array();
                // Each element goes back through Value, so a list of structs or of references
                // follows the same rules as a single field.
                for (size_t i = 0; i < type.ListSize(value); ++i) {
                    items.push_back(Value(type.ElementType(), type.ListElement(value, i)));
                }
                return items;
            }
            case TypeKind::Reference:
                return Reference(type, value);
            // An object is held by reference, not by value, so there is nothing to write in place.
            case TypeKind::Object:
                break;
        }
        return nullptr;
    }

    static Json Primitive(const TypeInfo& type, const void* value) {
        switch (type.Primitive()) {
            case PrimitiveId::Bool:
                return FromErased<bool>(value);
            case PrimitiveId::Char:
                // JSON has no character type, so 'a' becomes the string "a".
                return std::string(1, FromErased<char>(value));
            case PrimitiveId::Int32:
                return FromErased<int32_t>(value);
            case PrimitiveId::Int64:
                return FromErased<int64_t>(value);
            case PrimitiveId::Float:
                return FromErased<float>(value);
            case PrimitiveId::Double:
                return FromErased<double>(value);
            case PrimitiveId::String:
                return FromErased<std::string>(value);
        }
        return nullptr;
    }

    Json Struct(const TypeInfo& type, const void* value) {
        // Types are told apart by the address of their TypeInfo. The three types handled here
        // become plain arrays and return before Fields, so no before-save hook is called for them.
        if (&type == &TypeOf<Vec2>()) {
            const Vec2& v = FromErased<Vec2>(value);
            return Json::array({v.x, v.y});
        }
        if (&type == &TypeOf<Vec3>()) {
            const Vec3& v = FromErased<Vec3>(value);
            return Json::array({v.x, v.y, v.z});
        }
        if (&type == &TypeOf<Rgba>()) {
            const Rgba& c = FromErased<Rgba>(value);
            return Json::array({c.r, c.g, c.b, c.a});
        }
        // Quaternions keep their four components: Euler angles would not load back exactly.
        return Fields(type, value);
    }

    std::unordered_map<ObjectHandle, std::string> ids_;
    int count_ = 0;
};

}  // namespace

Json WriteObjectTree(const SceneObject& root) {
    Writer writer;
    // Must come before Object, which takes its ids from the table this fills.
    writer.Number(root);
    return writer.Object(root);
}

Json WriteScene(const Scene& scene) {
    Writer writer;
    // Every root is numbered before any is written, so that an object in the first root can refer
    // to one in the last.
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        writer.Number(scene.RootAt(i));
    }
    Json objects = Json::array();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        objects.push_back(writer.Object(scene.RootAt(i)));
    }
    return Json{{"objects", std::move(objects)}};
}

Json WriteAsset(const DataAsset& asset) {
    Writer writer;
    return Json{{"type", asset.GetType().QualifiedName()},
                {"fields",
                 writer.Fields(asset.GetType(), ErasedAddress(static_cast<const Object&>(asset)))}};
}

}  // namespace Platform
