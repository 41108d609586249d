#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/JsonFile.h"

namespace Platform {

class Object;
class TypeInfo;

// What one file's load collects on the way: the ids it defines, the references to resolve
// once every object exists, and the values to notify once everything is read.
struct LoadContext {
    struct PendingReference {
        void* ref;
        const TypeInfo* refType;
        std::string id;
        std::string place;
    };
    struct LoadedValue {
        const TypeInfo* type;
        void* value;
        // Where in the file the value was read, for the error when its after-load step fails.
        std::string place;
    };

    // The outermost load of a nesting (a scene and the templates it loads on the way) starts the
    // count of the objects it builds.
    explicit LoadContext(std::string fileName);
    ~LoadContext();
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;

    std::string file;
    // The same, shared by every object read from the file, for the warnings about them.
    std::shared_ptr<const std::string> source;
    // The JSON pointer of the value being read.
    std::string place;
    std::unordered_map<std::string, Object*> ids;
    std::vector<PendingReference> pending;
    std::vector<LoadedValue> loaded;

    [[noreturn]] void Fail(const std::string& problem) const;
    // Fails unless the content path names a file inside the content folder; what says what the
    // path should name ("a template").
    void RequireFile(std::string_view path, const std::string& what) const;
    // Fails when loading one more file from here would nest loads deeper than kMaxLoadDepth.
    void RequireLoadRoom(std::string_view path) const;
    // Fails once the outermost load has built more than kMaxLoadedObjects objects.
    void CountObjects() const;
    void DefineId(const std::string& id, Object& object);
    // Resolves every pending reference; the targets' types must fit.
    void ResolveReferences();
    // Tells every loaded value that wants it that loading is done, innermost first.
    void NotifyLoaded();
};

// Appends a segment to the context's JSON pointer for the lifetime of the scope.
class PlaceScope {
public:
    PlaceScope(LoadContext& context, const std::string& segment);
    PlaceScope(LoadContext& context, size_t index);
    ~PlaceScope();
    PlaceScope(const PlaceScope&) = delete;
    PlaceScope& operator=(const PlaceScope&) = delete;

private:
    LoadContext& context_;
    size_t length_;
};

}  // namespace Platform
