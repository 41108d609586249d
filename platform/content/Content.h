#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/content/ContentError.h"
#include "platform/content/DataAsset.h"
#include "platform/content/LoadReport.h"

namespace Platform {

class Object;
class Scene;
class SceneObject;
class TypeInfo;

// Files loading each other (a scene, its templates, the templates and assets they refer to) nest
// at most this deep, the outermost one included.
constexpr size_t kMaxLoadDepth = 16;
// Objects one load may build, clones of templates included; a quarter of a million objects
// load in well under a second, so this is far past any real scene.
constexpr size_t kMaxLoadedObjects = size_t{1} << 19;

// Authored content: JSON files under one root folder, named by their path without ".json"
// ("scenes/Main", "templates/Rammer", "resources/GameConstants").
//   scene     {"objects": [object...]}
//   template  {"object": object}
//   asset     {"type": "<type name>", "fields": {...}}
//   object    {"name", "id", "active", "layer", "position", "rotation", "scale",
//              "components": [{"type", "id", "enabled", "fields": {...}}...],
//              "children": [object...]}
//             or {"template": "<path>", ...} for an instance of a template, where the other
//             keys override or add to what the template gives, and
//             "inside": [{"path": "<child>/<grandchild>", "id", "active", "components": [...]}...]
//             names objects inside it for the file of the instance, switches them on or off
//             and adds components to them, which may refer to ids of the file of the instance.
// A load either succeeds whole or fails with a ContentError and creates nothing. Files are read
// only when they are regular files inside the content folder; files load each other at most
// kMaxLoadDepth deep, and one load builds at most kMaxLoadedObjects objects, templates'
// included, so that no file makes work or memory out of all proportion to its size.
class Content {
public:
    static void SetRoot(std::string folder);
    static const std::string& Root();
    // The file of a content path as people read it in messages: the root, then the path.
    static std::string FilePath(std::string_view path);
    // Whether the content path names a file inside the content folder.
    static bool Exists(std::string_view path);

    // Content names nothing outside its folder. The file a path relative to the folder names
    // ("sounds/hit.wav"), with ".." and symbolic links resolved; "" with the reason in problem
    // when the path is empty or absolute or leads outside the folder, before anything is read.
    static std::string ResolveFile(std::string_view file, std::string& problem);
    // The same for a content path ("templates/Unit" is "templates/Unit.json").
    static std::string Resolve(std::string_view path, std::string& problem);

    // Unloads every scene but the persistent one, loads this one, makes it active and runs
    // its creation hooks.
    static Scene& LoadScene(std::string_view path);
    // The same from text, e.g. for tests; name stands for the file in errors.
    static Scene& LoadSceneFromText(const std::string& text, const std::string& name);

    // Templates are inert: they never run hooks and serve as originals for cloning.
    static SceneObject& LoadTemplate(std::string_view path);
    static DataAsset& LoadAsset(std::string_view path);
    template <class T>
    static T& LoadAsset(std::string_view path);
    // A template's root object or a data asset, whichever the file holds.
    static Object* LoadAnyAsset(std::string_view path);

    // Loads the file of a content path, whichever kind it holds, as the content check does
    // (ContentCheck.h): past each error to the next key, field, list element, component, object
    // or reference, reporting all it finds. A file that cannot be read or parsed, holds no
    // scene, template or asset, or builds too many objects has one error. What it builds stays
    // inert, no hook runs, and it is left for the next reset (RunState::Reset). The files it
    // loads on the way load as usual; one that fails is an error where it is named, "failed to
    // load", its own errors being its own file's.
    static LoadReport Check(std::string_view path);

    // Whether the template or asset of the path is loaded and alive.
    static bool IsLoaded(std::string_view path);
    // The loader's guard against a template that contains itself.
    static bool IsTemplateLoading(std::string_view path);
    // "a -> b -> " for the templates being loaded, outermost first.
    static std::string TemplatesLoading();

    // Forgets every loaded template and asset (assets are destroyed) and keeps the root, for a
    // run that wants its content read afresh. The platform's reset (RunState::Reset) does this
    // and goes back to the default root.
    static void Reset();

private:
    // The loads of the file, plain (report null: cached, and ending at the first error) or as a
    // check; a template a check found errors in is not cached.
    static SceneObject& ReadTemplate(std::string_view path, LoadReport* report);
    static DataAsset& ReadAsset(std::string_view path, LoadReport* report);
};

template <class T>
T& Content::LoadAsset(std::string_view path) {
    DataAsset& asset = LoadAsset(path);
    if (!asset.GetType().Is(TypeOf<T>())) {
        throw ContentError(FilePath(path), "/type",
                           "expected a " + TypeOf<T>().QualifiedName() + ", got a " +
                               asset.GetType().QualifiedName());
    }
    return static_cast<T&>(asset);
}

// Data assets by name from the resources folder ("resources/<name>").
class Resources {
public:
    // Null when there is no such resource or it is not of the type.
    static DataAsset* Load(const TypeInfo& type, std::string_view name);
    template <class T>
    static T* Load(std::string_view name) {
        return static_cast<T*>(Load(TypeOf<T>(), name));
    }
};

}  // namespace Platform
