/*
 * Turns JSON files under the content root into scenes, templates and data assets. A path is
 * checked against the root, the file is parsed, objects are built through a LoadContext, then
 * references are resolved and after-load calls made. Templates and assets are cached by content
 * path in the shared ContentState, while a scene is built anew on each load and replaces the old
 * ones only after it succeeded. Check uses the same reading code with a LoadReport, which gathers
 * errors where a plain load would stop.
 */
#include "platform/content/Content.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/content/ContentState.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadContext.h"
#include "platform/content/LoadReport.h"
#include "platform/content/ObjectReader.h"
#include "platform/content/ValueReader.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"

namespace Platform {
namespace {

std::string FileName(std::string_view path) {
    return std::string(path) + ".json";
}

// The last segment of a content path: "scenes/Main" is named "Main".
std::string LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The file of a content path that code asked for; outside the folder it is an error at the top
// of the file, as there is no place in content that named it.
std::string FileToRead(std::string_view path) {
    std::string problem;
    // The resolved path is for opening the file; messages use FilePath, which is not resolved.
    std::string file = Content::Resolve(path, problem);
    if (file.empty()) {
        throw ContentError(Content::FilePath(path), "/",
                           "expected a path inside the content folder, but " + problem);
    }
    return file;
}

// The folder itself as the path to compare with: without a trailing separator, whose empty
// last element would match nothing.
std::filesystem::path FolderPath(const std::filesystem::path& folder) {
    // "/data/content/" has no filename, so its parent "/data/content" is used.
    return folder.has_filename() ? folder : folder.parent_path();
}

// Inert trees never woke, so destroying them runs no hook.
void DiscardRoots(Scene& scene) {
    // Ends only because DestroyNow takes the root out of the scene at once; RootCount is asked
    // again on each round.
    while (scene.RootCount() > 0) {
        Lifecycle::DestroyNow(scene.RootAt(scene.RootCount() - 1));
    }
}

// What a failed template load built from index from on; templates it loaded on the way stay.
void DiscardUncachedRoots(Scene& scene, size_t from, const ContentState& state) {
    // Runs from the last root down, so a destroyed root shifts none that are still to be visited.
    // With from 2 and 4 roots it visits 3 and then 2; the test comes before the decrement, so from
    // 0 works too.
    for (size_t i = scene.RootCount(); i-- > from;) {
        SceneObject& root = scene.RootAt(i);
        const bool cached = std::any_of(state.templates.begin(), state.templates.end(),
                                        [&](const auto& t) { return t.second.Get() == &root; });
        if (!cached) {
            Lifecycle::DestroyNow(root);
        }
    }
}

// Builds every object of a scene file into an inert scene; on failure nothing is left.
Scene& BuildScene(const Json& json, const std::string& name, const std::string& path,
                  LoadContext& context) {
    // This Fail is outside any Attempt, so it ends a check as well. It also guards the const
    // json["objects"] below, which needs the key to exist.
    if (!json.is_object() || !json.contains("objects")) {
        context.Fail(std::string("expected a scene {\"objects\": [...]}, got ") +
                     JsonKindName(json));
    }
    for (const auto& item : json.items()) {
        if (item.key() != "objects") {
            context.Attempt([&] {
                const PlaceScope scope(context, item.key());
                context.Fail("expected only the key 'objects' in a scene, not '" + item.key() +
                             "'");
            });
        }
    }
    const Json& objects = json["objects"];
    Scene& scene = SceneManager::CreateScene(name, path, false);
    try {
        const PlaceScope scope(context, "objects");
        if (!objects.is_array()) {
            context.Fail(std::string("expected an array of objects, got ") + JsonKindName(objects));
        }
        for (size_t i = 0; i < objects.size(); ++i) {
            // One Attempt for each object, so in a check a broken one does not hide the errors of
            // those after it.
            context.Attempt([&] {
                const PlaceScope item(context, i);
                ReadObject(objects[i], scene, nullptr, context);
            });
        }
        // Waits until the objects are built, since one may refer to another further down the file.
        context.ResolveReferences();
        // Before the scene replaces the old one: a value that refuses what it was given fails
        // the load like any other error.
        context.NotifyLoaded();
    } catch (...) {
        DiscardRoots(scene);
        SceneManager::Unload(scene);
        throw;
    }
    return scene;
}

Scene& FinishSceneLoad(Scene& scene) {
    // Reached only after BuildScene returned, so a failed load leaves the old scenes in place. The
    // new scene is active before MarkLoaded, so code run from there already finds it as the active
    // one.
    SceneManager::UnloadAllButPersistent();
    SceneManager::SetActiveScene(scene);
    SceneManager::MarkLoaded(scene);
    return scene;
}

}  // namespace

void Content::SetRoot(std::string folder) {
    // Stores the folder without looking at it or clearing the caches. Content already loaded is
    // still found under its path, so reading afresh from another folder needs a Reset.
    ContentState::Get().root = std::move(folder);
}

const std::string& Content::Root() {
    return ContentState::Get().root;
}

std::string Content::FilePath(std::string_view path) {
    return (std::filesystem::path(Root()) / FileName(path)).string();
}

bool Content::Exists(std::string_view path) {
    std::string problem;
    const std::string file = Resolve(path, problem);
    std::error_code error;
    return !file.empty() && std::filesystem::is_regular_file(file, error);
}

// Makes both the root and the target canonical and then compares them by component, so ".." and
// links are judged by where they lead, not by how they are written. An empty result means refusal;
// on success problem is left as it was.
std::string Content::ResolveFile(std::string_view file, std::string& problem) {
    namespace fs = std::filesystem;
    const std::string quoted = "'" + std::string(file) + "'";
    if (file.empty()) {
        problem = "the path is empty";
        return {};
    }
    if (file.find('\0') != std::string_view::npos) {
        // Not quoted: the message would end at the NUL.
        problem = "the path holds a NUL character";
        return {};
    }
    const fs::path relative(file);
    // Joining an absolute path to the root would drop the root, so it is refused before the join.
    if (relative.has_root_path()) {
        problem = quoted + " is an absolute path";
        return {};
    }
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist, so a missing file is no error
    // here and shows when it is read. The second call is skipped after a failed first one, as its
    // success would clear the error.
    const fs::path root = FolderPath(fs::weakly_canonical(Root(), error));
    const fs::path target = error ? fs::path() : fs::weakly_canonical(root / relative, error);
    if (error) {
        problem = quoted + " cannot be resolved (" + error.message() + ")";
        return {};
    }
    // Inside means below the folder, component by component: "content2" is not in "content".
    const auto [inRoot, inTarget] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    // With root "/data/content", the target "/data/content2/a.json" differs at "content2", so root
    // is not used up and the path is refused; "/data/content/a.json" uses up root and leaves
    // "a.json".
    if (inRoot != root.end()) {
        problem = quoted + " leads outside the content folder, to " + target.string();
        return {};
    }
    if (inTarget == target.end()) {
        problem = quoted + " names the content folder itself";
        return {};
    }
    return target.string();
}

std::string Content::Resolve(std::string_view path, std::string& problem) {
    return ResolveFile(FileName(path), problem);
}

Scene& Content::LoadScene(std::string_view path) {
    const std::string file = FilePath(path);
    const Json json = ReadJsonFile(FileToRead(path), file);
    LoadContext context(file);
    Scene& scene = BuildScene(json, LastSegment(path), std::string(path), context);
    return FinishSceneLoad(scene);
}

Scene& Content::LoadSceneFromText(const std::string& text, const std::string& name) {
    const Json json = ParseJson(text, name);
    LoadContext context(name);
    Scene& scene = BuildScene(json, name, "", context);
    return FinishSceneLoad(scene);
}

SceneObject& Content::LoadTemplate(std::string_view path) {
    if (SceneObject* cached = ContentState::Get().LoadedTemplate(std::string(path))) {
        return *cached;
    }
    return ReadTemplate(path, nullptr);
}

SceneObject& Content::ReadTemplate(std::string_view path, LoadReport* report) {
    ContentState& state = ContentState::Get();
    const std::string key(path);
    const std::string file = FilePath(path);
    const Json json = ReadJsonFile(FileToRead(path), file);
    LoadContext context(file, report);
    if (!json.is_object() || json.size() != 1 || !json.contains("object")) {
        context.Fail(std::string("expected a template {\"object\": {...}}, got ") +
                     (json.is_object() ? "other keys" : JsonKindName(json)));
    }
    Scene& scene = ContentState::TemplateScene();
    // Templates are roots of one shared scene, and reading this one may load others into it. On
    // failure the count tells which roots are new: with 3 before and 5 now, only roots 3 and 4 are
    // looked at.
    const size_t rootsBefore = scene.RootCount();
    // Marks the path as being read, so IsTemplateLoading can spot a template that contains itself;
    // the cache has no entry yet. Both ways out must pop it, or it would seem to be loading
    // forever.
    state.templatesLoading.push_back(key);
    SceneObject* root = nullptr;
    try {
        const PlaceScope scope(context, "object");
        root = &ReadObject(json["object"], scene, nullptr, context);
        context.ResolveReferences();
        context.NotifyLoaded();
    } catch (...) {
        state.templatesLoading.pop_back();
        DiscardUncachedRoots(scene, rootsBefore, state);
        throw;
    }
    state.templatesLoading.pop_back();
    // What a check could not read whole is no original for clones.
    if (report == nullptr || !report->HasErrors()) {
        state.templates[key] = root;
    }
    return *root;
}

DataAsset& Content::LoadAsset(std::string_view path) {
    const ContentState& state = ContentState::Get();
    // The cache does not own the asset: an entry whose handle is empty leads to a new read, which
    // replaces it.
    if (const auto cached = state.assets.find(std::string(path)); cached != state.assets.end()) {
        if (DataAsset* asset = cached->second.Get()) {
            return *asset;
        }
    }
    return ReadAsset(path, nullptr);
}

DataAsset& Content::ReadAsset(std::string_view path, LoadReport* report) {
    ContentState& state = ContentState::Get();
    const std::string key(path);
    const std::string file = FilePath(path);
    const Json json = ReadJsonFile(FileToRead(path), file);
    LoadContext context(file, report);
    if (!json.is_object() || !json.contains("type")) {
        context.Fail(std::string("expected an asset {\"type\": ..., \"fields\": {...}}, got ") +
                     JsonKindName(json));
    }
    for (const auto& item : json.items()) {
        if (item.key() != "type" && item.key() != "fields") {
            context.Attempt([&] {
                const PlaceScope scope(context, item.key());
                context.Fail("expected only 'type' and 'fields' in an asset, not '" + item.key() +
                             "'");
            });
        }
    }
    const TypeInfo* type = nullptr;
    {
        const PlaceScope scope(context, "type");
        if (!json["type"].is_string()) {
            context.Fail(std::string("expected the asset's type name, got ") +
                         JsonKindName(json["type"]));
        }
        const std::string& name = json["type"].get_ref<const std::string&>();
        // The qualified name goes first and the short name is the fallback. A short name shared by
        // several types gets its own message, since "there is no" such type would mislead.
        type = TypeRegistry::Instance().Find(name);
        if (type == nullptr) {
            type = TypeRegistry::Instance().FindByShortName(name);
        }
        if (type == nullptr && TypeRegistry::Instance().IsShortNameShared(name)) {
            context.Fail("expected a data asset type that can be created, but '" + name +
                         "' names several types; use the qualified name");
        }
        if (type == nullptr || !type->Is(TypeOf<DataAsset>()) || !type->CanCreate()) {
            context.Fail("expected a data asset type that can be created, but there is no '" +
                         name + "'");
        }
    }
    // ownedAssets now owns the asset, so a failure below has to remove it there as well as from
    // the cache.
    DataAsset& asset = DataAsset::CreateInstance(*type);
    asset.assetPath_ = key;
    // An asset is named after its file, as people see it in the content folder.
    asset.Name(LastSegment(path));
    // Cached before its fields are read, so assets may refer to each other.
    state.assets[key] = &asset;
    context.NoteRead(asset);
    try {
        if (json.contains("fields")) {
            context.Attempt([&] {
                const PlaceScope scope(context, "fields");
                ReadFields(*type, ErasedAddress(static_cast<Object&>(asset)), json["fields"],
                           context);
            });
        } else {
            // Missing fields are checked as an empty object, so fields that must not be empty are
            // still reported.
            context.Attempt([&] { RequireNotEmptyFields(*type, Json::object(), context); });
        }
        context.ResolveReferences();
        if (type->HasAfterLoad()) {
            context.loaded.push_back({type, ErasedAddress(static_cast<Object&>(asset)), "/"});
        }
        context.NotifyLoaded();
    } catch (...) {
        state.assets.erase(key);
        std::erase_if(state.ownedAssets, [&](const auto& owned) { return owned.get() == &asset; });
        throw;
    }
    return asset;
}

LoadReport Content::Check(std::string_view path) {
    LoadReport report;
    const std::string file = FilePath(path);
    report.file = file;
    try {
        const Json json = ReadJsonFile(FileToRead(path), file);
        const bool isObject = json.is_object();
        if (isObject && json.contains("objects")) {
            report.scene = true;
            LoadContext context(file, &report);
            // FinishSceneLoad is left out, so the checked scene is not made active and the current
            // ones stay.
            BuildScene(json, LastSegment(path), std::string(path), context);
        } else if (isObject && json.contains("object")) {
            // ReadTemplate is called directly, as LoadTemplate could return a cached root without
            // reading the file.
            ReadTemplate(path, &report);
        } else if (isObject && json.contains("type")) {
            ReadAsset(path, &report);
        } else {
            throw ContentError(
                file, "/",
                "expected a scene {\"objects\": [...]}, a template {\"object\": "
                "{...}} or an asset {\"type\": ..., \"fields\": {...}}, got " +
                    std::string(isObject ? "an object without their keys" : JsonKindName(json)));
        }
    } catch (const ContentError& e) {
        // Errors that no Attempt took, such as a parse failure, become an issue of the file here.
        // Exceptions of other types pass on to the caller.
        report.Add(ContentIssue::Of(e));
    }
    return report;
}

Object* Content::LoadAnyAsset(std::string_view path) {
    const std::string file = FilePath(path);
    ContentState& state = ContentState::Get();
    const std::string key(path);
    if (const auto t = state.templates.find(key); t != state.templates.end() && t->second) {
        return t->second.Get();
    }
    if (const auto a = state.assets.find(key); a != state.assets.end() && a->second) {
        return a->second.Get();
    }
    const Json json = ReadJsonFile(FileToRead(path), file);
    // Parsed here only to learn the kind; the loader called next parses the file again unless it
    // is cached by then. Whatever lacks "object" goes to LoadAsset, whose errors then describe an
    // asset.
    if (json.is_object() && json.contains("object")) {
        return &LoadTemplate(path);
    }
    return &LoadAsset(path);
}

bool Content::IsLoaded(std::string_view path) {
    const ContentState& state = ContentState::Get();
    const std::string key(path);
    const auto asset = state.assets.find(key);
    return state.LoadedTemplate(key) != nullptr || (asset != state.assets.end() && asset->second);
}

bool Content::IsTemplateLoading(std::string_view path) {
    const auto& loading = ContentState::Get().templatesLoading;
    return std::find(loading.begin(), loading.end(), path) != loading.end();
}

std::string Content::TemplatesLoading() {
    std::string chain;
    for (const std::string& path : ContentState::Get().templatesLoading) {
        chain += path + " -> ";
    }
    return chain;
}

void Content::Reset() {
    ContentState& state = ContentState::Get();
    // Template objects live in the template scene, so clearing the map alone would leave them
    // there. Assets belong to ownedAssets, and clearing it also destroys those CreateInstance made
    // without a file. References to either must not be kept across this call.
    for (auto& [path, root] : state.templates) {
        if (SceneObject* object = root.Get()) {
            Lifecycle::DestroyNow(*object);
        }
    }
    state.templates.clear();
    state.assets.clear();
    state.ownedAssets.clear();
    state.templatesLoading.clear();
}

DataAsset* Resources::Load(const TypeInfo& type, std::string_view name) {
    const std::string path = "resources/" + std::string(name);
    // Only a missing file or a wrong type gives null; a file that exists but is broken throws from
    // LoadAsset.
    if (!Content::Exists(path)) {
        return nullptr;
    }
    DataAsset& asset = Content::LoadAsset(path);
    return asset.GetType().Is(type) ? &asset : nullptr;
}

void DataAsset::Describe(TypeBuilder<DataAsset>& t) {
    t.Name("Platform.DataAsset").Module("Platform");
}

DataAsset& DataAsset::CreateInstance(const TypeInfo& type) {
    // Has to come before the static_cast below, which does not check the type itself.
    if (!type.Is(TypeOf<DataAsset>()) || !type.CanCreate()) {
        throw ArgumentException("'" + type.QualifiedName() + "' is not a data asset type");
    }
    std::unique_ptr<Object> created = type.Create();
    auto& owned = ContentState::Get().ownedAssets;
    owned.emplace_back(static_cast<DataAsset*>(created.release()));
    return *owned.back();
}

}  // namespace Platform
