#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"

namespace Platform {

class Object;
class TypeInfo;
struct LoadReport;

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
    // count of the objects it builds. With a report the load is a check's.
    explicit LoadContext(std::string fileName, LoadReport* checkReport = nullptr);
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
    // In a check, where the file's issues go; reading then goes on past an error wherever the
    // file allows (with the next key, field, list element, component, object or reference).
    // Null for a plain load, which ends at its first error.
    LoadReport* report = nullptr;
    // Ids of what a check could not build (an instance of a template that fails): references
    // to them would only repeat that error.
    std::unordered_set<std::string> lostIds;
    // Set by an error that ends the load even in a check.
    bool stopped = false;
    // In a check, why each file that failed to load from here did, so that it is read once.
    std::unordered_map<std::string, std::string> failedLoads;

    [[noreturn]] void Fail(const std::string& problem) const;
    // Reads one part of the file: an error in it ends a plain load, and a check notes it and
    // goes on.
    template <class Read>
    void Attempt(Read&& read);
    // Loads another file from here (what: "a template"). In a check that file's errors are
    // listed where it is checked itself, so here they are one error naming it.
    template <class Load>
    decltype(auto) LoadOther(std::string_view path, const std::string& what, Load&& load);
    // Remembers, in a check, a component or asset read from this file at the current place.
    void NoteRead(Object& object);
    // Remembers, in a check, the ids in an object or component that could not be built.
    void LoseIds(const Json& json);
    // Fails unless the content path names a file inside the content folder; what says what the
    // path should name ("a template").
    void RequireFile(std::string_view path, const std::string& what) const;
    // Fails when loading one more file from here would nest loads deeper than kMaxLoadDepth.
    void RequireLoadRoom(std::string_view path) const;
    // Fails once the outermost load has built more than kMaxLoadedObjects objects.
    void CountObjects();
    void DefineId(const std::string& id, Object& object);
    // Resolves every pending reference; the targets' types must fit.
    void ResolveReferences();
    // Tells every loaded value that wants it that loading is done, innermost first.
    void NotifyLoaded();

private:
    void Note(const ContentError& error);
    // The error of a check's nested load, as the naming place reads it.
    [[noreturn]] void FailLoading(std::string_view path, const std::string& what,
                                  const ContentError& error);
};

template <class Read>
void LoadContext::Attempt(Read&& read) {
    if (report == nullptr) {
        read();
        return;
    }
    try {
        read();
    } catch (const ContentError& e) {
        if (stopped) {
            throw;
        }
        Note(e);
    }
}

template <class Load>
decltype(auto) LoadContext::LoadOther(std::string_view path, const std::string& what, Load&& load) {
    if (report == nullptr) {
        return load();
    }
    if (const auto failed = failedLoads.find(std::string(path)); failed != failedLoads.end()) {
        Fail(failed->second);
    }
    try {
        return load();
    } catch (const ContentError& e) {
        FailLoading(path, what, e);
    }
}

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
