/*
 * Turns the JSON of an object, with its components and children, into live scene objects.
 * ReadObject creates an empty object or clones a template, applies the keys in a fixed order and
 * calls itself for the children. ReadInside finds objects within a clone and gives them components
 * through the same code that serves ordinary objects. The LoadContext goes through every step: it
 * holds the place for messages and gathers the ids and the after-load values that are dealt with
 * once reading is over.
 */
#include "platform/content/ObjectReader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/content/Content.h"
#include "platform/content/ContentState.h"
#include "platform/content/Instantiate.h"
#include "platform/content/ValueReader.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// Holds "template" too, although an object with that key is checked against kInstanceKeys, so the
// error for an unknown key lists it. A new object key belongs in both lists and needs a read call
// in ReadObject.
constexpr const char* kObjectKeys[] = {"name",     "id",    "active",     "layer",    "position",
                                       "rotation", "scale", "components", "children", "template"};
// An instance of a template may also reach inside it.
constexpr const char* kInstanceKeys[] = {"name",     "id",       "active", "layer",
                                         "position", "rotation", "scale",  "components",
                                         "children", "template", "inside"};
constexpr const char* kComponentKeys[] = {"type", "id", "enabled", "fields"};
constexpr const char* kInsideKeys[] = {"path", "id", "active", "components"};

// Each unknown key fails in its own Attempt and at its own place, so a check lists all of them and
// still reads the known ones, while a plain load ends at the first.
template <size_t N>
void CheckKeys(const Json& json, const char* const (&allowed)[N], const char* what,
               LoadContext& context) {
    for (const auto& item : json.items()) {
        bool known = false;
        for (const char* key : allowed) {
            known = known || item.key() == key;
        }
        if (!known) {
            std::string list;
            for (const char* key : allowed) {
                list += list.empty() ? "" : ", ";
                list += key;
            }
            context.Attempt([&] {
                const PlaceScope scope(context, item.key());
                context.Fail(std::string("expected one of the keys of ") + what + " (" + list +
                             "), not '" + item.key() + "'");
            });
        }
    }
}

// Lets typed callers use ReadValue, which takes a TypeInfo and an erased address. The value starts
// out value-initialized, so a number begins at 0 and a bool at false.
template <class T>
T ReadAs(const Json& json, LoadContext& context) {
    T value{};
    ReadValue(TypeOf<T>(), ErasedAddress(value), json, context);
    return value;
}

const TypeInfo& ComponentType(const Json& json, LoadContext& context) {
    const PlaceScope scope(context, "type");
    if (!json.is_string()) {
        context.Fail(std::string("expected the component's type name, got ") + JsonKindName(json));
    }
    const std::string& name = json.get_ref<const std::string&>();
    const TypeRegistry& registry = TypeRegistry::Instance();
    // The qualified name is tried first, so it wins over another type's equal short name.
    const TypeInfo* type = registry.Find(name);
    if (type == nullptr) {
        type = registry.FindByShortName(name);
    }
    // Reached only when both lookups found nothing. It separates a name that several types share
    // from one that no type has, as the author of the file must mend them differently.
    if (type == nullptr && registry.IsShortNameShared(name)) {
        context.Fail("expected a known component type, but '" + name +
                     "' names several types; use the qualified name");
    }
    if (type == nullptr) {
        context.Fail("expected a known component type, but there is no type '" + name + "'");
    }
    // Tested before the general check below, so that a Transform gets a message that says where
    // its values belong.
    if (type->Is(TypeOf<Transform>())) {
        context.Fail(
            "expected a component other than the Transform every object has; set "
            "position, rotation and scale on the object");
    }
    if (!type->Is(TypeOf<SceneComponent>()) || !type->CanCreate()) {
        context.Fail("expected a component type that can be created, but '" + name + "' is not");
    }
    return *type;
}

void ReadComponent(const Json& json, SceneObject& object, LoadContext& context) {
    if (!json.is_object() || !json.contains("type")) {
        context.Fail(std::string("expected a component {\"type\": ..., \"fields\": {...}}, got ") +
                     JsonKindName(json));
    }
    CheckKeys(json, kComponentKeys, "a component", context);
    const TypeInfo* found = nullptr;
    try {
        // Reading a missing key of a const Json is undefined, so this relies on the contains test
        // above. The same holds for the other keys read with brackets here.
        found = &ComponentType(json["type"], context);
    } catch (const ContentError&) {
        // Without a type no component is made, so its id is noted as lost before the error goes on
        // to the Attempt in ReadComponents.
        context.LoseIds(json);
        throw;
    }
    const TypeInfo& type = *found;
    // From here on the component exists, so the id, the enabled state and the fields each get
    // their own Attempt: in a check, a bad id does not hide errors in the fields.
    SceneComponent& component = object.AddComponent(type);
    context.NoteRead(component);
    if (json.contains("id")) {
        context.Attempt([&] {
            const PlaceScope scope(context, "id");
            context.DefineId(ReadAs<std::string>(json["id"], context), component);
        });
    }
    if (json.contains("enabled")) {
        context.Attempt([&] {
            const PlaceScope scope(context, "enabled");
            component.Enabled(ReadAs<bool>(json["enabled"], context));
        });
    }
    if (json.contains("fields")) {
        context.Attempt([&] {
            const PlaceScope scope(context, "fields");
            ReadFields(type, ErasedAddress(static_cast<Object&>(component)), json["fields"],
                       context);
        });
    } else {
        // A component without "fields" is not passed over: it is tested as if it had an empty
        // object there.
        context.Attempt([&] { RequireNotEmptyFields(type, Json::object(), context); });
    }
    if (type.HasAfterLoad()) {
        // The scopes for the single keys have closed, so the place is the component's own.
        // NotifyLoaded uses it for the error and to skip a component that has an issue at, in or
        // around it.
        context.loaded.push_back(
            {&type, ErasedAddress(static_cast<Object&>(component)), context.place});
    }
}

void ReadComponents(const Json& components, SceneObject& object, LoadContext& context) {
    if (!components.is_array()) {
        context.Fail(std::string("expected an array of components, got ") +
                     JsonKindName(components));
    }
    for (size_t i = 0; i < components.size(); ++i) {
        // The scope lies inside the Attempt, so the index is off the place again before the next
        // item, even after an error. The third component of an object reads as "/components/2"
        // below the object's place.
        context.Attempt([&] {
            const PlaceScope item(context, i);
            ReadComponent(components[i], object, context);
        });
    }
}

// The descendant of root that a path of child names ("Panel/Button") leads to, the first child
// of each name on the way.
SceneObject& Descendant(SceneObject& root, const Json& path, LoadContext& context) {
    const PlaceScope scope(context, "path");
    // An empty path is refused here, as it would otherwise be looked up as a child with an empty
    // name.
    if (!path.is_string() || path.get_ref<const std::string&>().empty()) {
        context.Fail("expected the names of a descendant, \"<child>/<grandchild>\", got " +
                     path.dump());
    }
    const std::string& names = path.get_ref<const std::string&>();
    SceneObject* at = &root;
    size_t begin = 0;
    // For "Panel/Button", 12 characters long, the first pass takes 0 to 5 and moves begin to 6;
    // the second finds no slash, takes 6 to 12 and moves begin to 13, which ends the loop. Because
    // of the <=, "Panel/" gets a second pass with an empty name, so a trailing slash is not
    // ignored.
    while (begin <= names.size()) {
        const size_t end = std::min(names.find('/', begin), names.size());
        const std::string_view name(names.data() + begin, end - begin);
        SceneObject* next = nullptr;
        for (size_t i = 0; i < at->ChildObjectCount() && next == nullptr; ++i) {
            if (at->ChildObject(i).Name() == name) {
                next = &at->ChildObject(i);
            }
        }
        if (next == nullptr) {
            context.Fail("expected the names of a descendant of the template, but '" + at->Name() +
                         "' has no child '" + std::string(name) + "'");
        }
        at = next;
        begin = end + 1;
    }
    return *at;
}

// What an instance adds to objects inside its template: the template's own file cannot refer
// to the scene around the instance, the instance can, and it can name them for its own file.
void ReadInside(const Json& inside, SceneObject& instance, LoadContext& context) {
    if (!inside.is_array()) {
        context.Fail(
            std::string("expected an array of {\"path\", \"id\", \"active\", \"components\"}, "
                        "got ") +
            JsonKindName(inside));
    }
    for (size_t i = 0; i < inside.size(); ++i) {
        context.Attempt([&] {
            const PlaceScope item(context, i);
            const Json& part = inside[i];
            if (!part.is_object() || !part.contains("path")) {
                context.Fail(std::string("expected {\"path\": ..., \"components\": [...]}, got ") +
                             JsonKindName(part));
            }
            CheckKeys(part, kInsideKeys, "a part inside an instance", context);
            SceneObject* found = nullptr;
            try {
                found = &Descendant(instance, part["path"], context);
            } catch (const ContentError&) {
                // Nothing can be attached without the object, so the ids of this part and of its
                // components are noted as lost, and references to them add no further errors.
                context.LoseIds(part);
                throw;
            }
            SceneObject& object = *found;
            if (part.contains("id")) {
                const PlaceScope scope(context, "id");
                // Puts an object from the clone among this file's ids, so that references
                // elsewhere in the file can name it. Its id must differ from all others in this
                // file.
                context.DefineId(ReadAs<std::string>(part["id"], context), object);
            }
            if (part.contains("active")) {
                const PlaceScope scope(context, "active");
                object.SetActive(ReadAs<bool>(part["active"], context));
            }
            if (part.contains("components")) {
                const PlaceScope scope(context, "components");
                // The components go onto the clone, so the loaded template and its other instances
                // do not get them.
                ReadComponents(part["components"], object, context);
            }
        });
    }
}

SceneObject& CreateObject(const Json& json, Scene& scene, Transform* parent, LoadContext& context) {
    if (!json.contains("template")) {
        // The name stays "Object" unless the JSON has a "name", which ReadObject applies later.
        SceneObject& object = SceneObject::Create("Object", scene);
        if (parent != nullptr) {
            object.GetTransform().SetParent(parent, false);
        }
        return object;
    }
    const PlaceScope scope(context, "template");
    const Json& path = json["template"];
    if (!path.is_string()) {
        context.Fail(std::string("expected a template's content path, got ") + JsonKindName(path));
    }
    const std::string& templatePath = path.get_ref<const std::string&>();
    // Instances of a loaded template, however many, cost no look at the disk.
    SceneObject* original = ContentState::Get().LoadedTemplate(templatePath);
    // The tests below are only for a template that is not loaded yet. The cycle test comes before
    // the depth test, so a template that contains itself is reported with its chain and not as
    // nesting that is too deep.
    if (original == nullptr) {
        context.RequireFile(templatePath, "a template");
        if (Content::IsTemplateLoading(templatePath)) {
            context.Fail("expected a template that does not contain itself, but the chain " +
                         Content::TemplatesLoading() + templatePath + " is a cycle");
        }
        context.RequireLoadRoom(templatePath);
        // The lambda states its return type as a reference, and LoadOther passes it through
        // unchanged, so the address taken is that of the template itself and not of a temporary
        // copy.
        original = &context.LoadOther(templatePath, "a template", [&]() -> SceneObject& {
            return Content::LoadTemplate(templatePath);
        });
    }
    // The original is only the source of the copy; what the instance's keys change is applied to
    // the clone.
    return CloneInert(*original, scene, parent);
}

}  // namespace

// Errors in the overall shape or in creating the object are thrown to the caller, as there is no
// object to go on with. Errors in single keys are handled key by key, so a check can return an
// object on which some of them were not applied.
SceneObject& ReadObject(const Json& json, Scene& scene, Transform* parent, LoadContext& context) {
    if (!json.is_object()) {
        context.Fail(
            std::string("expected an object {\"name\": ..., \"components\": [...]}, got ") +
            JsonKindName(json));
    }
    // "inside" is a known key only beside "template", as it names objects that the template
    // brought in.
    if (json.contains("template")) {
        CheckKeys(json, kInstanceKeys, "an instance of a template", context);
    } else {
        CheckKeys(json, kObjectKeys, "an object", context);
    }
    SceneObject* created = nullptr;
    try {
        created = &CreateObject(json, scene, parent, context);
    } catch (const ContentError&) {
        // The children are not read when their parent could not be made, so the ids of the whole
        // subtree are noted as lost.
        context.LoseIds(json);
        throw;
    }
    SceneObject& object = *created;
    // One call is enough even for a clone of many objects, because it compares live totals and
    // does not count calls. It stands outside the Attempts below, so passing the cap leaves this
    // method at once.
    context.CountObjects();
    object.SourceFile(context.source);
    Transform& transform = object.GetTransform();
    // Each key on its own: in a check, one that fails leaves the others to be read.
    const auto read = [&](const char* key, const auto& apply) {
        if (json.contains(key)) {
            context.Attempt([&] {
                const PlaceScope scope(context, key);
                apply(json[key]);
            });
        }
    };

    read("name", [&](const Json& name) { object.Name(ReadAs<std::string>(name, context)); });
    read("id", [&](const Json& id) { context.DefineId(ReadAs<std::string>(id, context), object); });
    read("active", [&](const Json& active) { object.SetActive(ReadAs<bool>(active, context)); });
    read("layer", [&](const Json& value) {
        const auto layer = ReadAs<int32_t>(value, context);
        // Tested before Layer gets the value, so -1 and kLayerCount itself are both refused and
        // the object keeps the layer it had.
        if (layer < 0 || layer >= SceneObject::kLayerCount) {
            context.Fail("expected a layer from 0 to 31, got " + std::to_string(layer));
        }
        object.Layer(layer);
    });
    read("position",
         [&](const Json& position) { transform.LocalPosition(ReadAs<Vec3>(position, context)); });
    read("rotation",
         [&](const Json& rotation) { transform.LocalRotation(ReadAs<Quat>(rotation, context)); });
    read("scale", [&](const Json& scale) {
        // A single number scales all axes alike: 2 gives (2, 2, 2). Anything else is read as a
        // Vec3.
        const Vec3 value = scale.is_number() ? Vec3::One() * ReadAs<float>(scale, context)
                                             : ReadAs<Vec3>(scale, context);
        // A flat or mirrored object has no sensible size for physics or drawing.
        if (!(value.x > 0.0F && value.y > 0.0F && value.z > 0.0F)) {
            context.Fail("expected a scale above 0 on every axis, got " + scale.dump());
        }
        transform.LocalScale(value);
    });
    read("components",
         [&](const Json& components) { ReadComponents(components, object, context); });
    // Comes before "children", so a path is looked up among the objects of the template and cannot
    // lead to a child this instance adds itself.
    read("inside", [&](const Json& inside) { ReadInside(inside, object, context); });
    read("children", [&](const Json& children) {
        if (!children.is_array()) {
            context.Fail(std::string("expected an array of objects, got ") +
                         JsonKindName(children));
        }
        for (size_t i = 0; i < children.size(); ++i) {
            context.Attempt([&] {
                const PlaceScope item(context, i);
                // A child's ids go into the same context, so they must be unique in the whole file
                // and not just among siblings. The parent already has its name, transform and
                // components when its children are read.
                ReadObject(children[i], scene, &transform, context);
            });
        }
    });
    return object;
}

}  // namespace Platform
