#pragma once

#include <string>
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

    explicit LoadContext(std::string fileName) : file(std::move(fileName)) {}

    std::string file;
    // The JSON pointer of the value being read.
    std::string place;
    std::unordered_map<std::string, Object*> ids;
    std::vector<PendingReference> pending;
    std::vector<LoadedValue> loaded;

    [[noreturn]] void Fail(const std::string& problem) const;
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
