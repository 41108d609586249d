#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace Platform {

// Every type TypeOf<T>() has built, by name. Nothing registers itself at static-init time
// (static libraries drop unreferenced objects), so a library registers the types that content
// names only by string through RegisterTypes.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    const TypeInfo* Find(std::string_view qualifiedName) const;
    // "Qualified.Name, Module"; a bare qualified name is accepted too.
    const TypeInfo* FindByAssemblyQualifiedName(std::string_view name) const;
    // Null when no type or more than one type has this short name.
    const TypeInfo* FindByShortName(std::string_view shortName) const;
    // Whether more than one type has this short name, so only qualified names tell them apart.
    bool IsShortNameShared(std::string_view shortName) const;
    // In registration order: a base always comes before the types derived from it.
    std::vector<const TypeInfo*> Types() const;

    template <class... Ts>
    void RegisterTypes() {
        ((void)TypeOf<Ts>(), ...);
    }

    // Takes over a newly built type; TypeOf calls this. Throws InvalidOperationException when
    // another type already has its qualified name.
    const TypeInfo& Add(std::unique_ptr<TypeInfo> type);

private:
    TypeRegistry() = default;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, const TypeInfo*, std::less<>> byQualifiedName_;
    // Null marks a short name that several types share.
    std::map<std::string, const TypeInfo*, std::less<>> byShortName_;
};

}  // namespace Platform
