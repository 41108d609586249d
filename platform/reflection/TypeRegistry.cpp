/*
 * Keeps the registered types and answers lookups by qualified name, by name with a module, or by
 * short name. Add takes ownership in types_ and enters a plain pointer in both maps, which
 * therefore point into objects the registry owns. Each public lookup that reads the maps takes
 * mutex_ for itself, and the module-qualified lookup goes through Find.
 */
#include "platform/reflection/TypeRegistry.h"

#include "platform/core/Errors.h"

namespace Platform {
namespace {

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The comma ending the type name, skipping any inside "List<...>"-style arguments.
size_t ModuleSeparator(std::string_view name) {
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (name[i] == ',' && depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view qualifiedName) const {
    std::lock_guard lock(mutex_);
    auto found = byQualifiedName_.find(qualifiedName);
    return found != byQualifiedName_.end() ? found->second : nullptr;
}

const TypeInfo* TypeRegistry::FindByAssemblyQualifiedName(std::string_view name) const {
    const size_t separator = ModuleSeparator(name);
    if (separator == std::string_view::npos) {
        return Find(Trim(name));
    }
    // Find takes mutex_ itself, so this method must not hold it: std::mutex cannot be locked twice
    // by one thread.
    const TypeInfo* type = Find(Trim(name.substr(0, separator)));
    std::string_view rest = name.substr(separator + 1);
    // Anything after a second comma is ignored: "A.B, Core, Extra" gives the module "Core". With
    // no second comma, find returns npos and substr keeps the whole rest.
    const std::string_view moduleName = Trim(rest.substr(0, rest.find(',')));
    return type != nullptr && type->ModuleName() == moduleName ? type : nullptr;
}

const TypeInfo* TypeRegistry::FindByShortName(std::string_view shortName) const {
    std::lock_guard lock(mutex_);
    auto found = byShortName_.find(shortName);
    return found != byShortName_.end() ? found->second : nullptr;
}

bool TypeRegistry::IsShortNameShared(std::string_view shortName) const {
    std::lock_guard lock(mutex_);
    auto found = byShortName_.find(shortName);
    return found != byShortName_.end() && found->second == nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::lock_guard lock(mutex_);
    std::vector<const TypeInfo*> types;
    types.reserve(types_.size());
    for (const auto& type : types_) {
        types.push_back(type.get());
    }
    return types;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    std::lock_guard lock(mutex_);
    const TypeInfo& added = *type;
    // The duplicate check comes before the other containers change, so a refused type leaves no
    // entry behind.
    if (!byQualifiedName_.try_emplace(added.QualifiedName(), &added).second) {
        throw InvalidOperationException("Two types are registered under the name '" +
                                        added.QualifiedName() + "'");
    }
    auto [shortSlot, firstWithShortName] = byShortName_.try_emplace(added.ShortName(), &added);
    if (!firstWithShortName) {
        // A third type with the same short name finds the slot already null and leaves it so.
        shortSlot->second = nullptr;
    }
    types_.push_back(std::move(type));
    return added;
}

}  // namespace Platform
