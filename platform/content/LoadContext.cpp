#include "platform/content/LoadContext.h"

#include <exception>

#include "platform/content/ContentError.h"
#include "platform/content/ReferenceTarget.h"
#include "platform/core/Object.h"
#include "platform/reflection/TypeInfo.h"

namespace Platform {

void LoadContext::Fail(const std::string& problem) const {
    throw ContentError(file, place.empty() ? "/" : place, problem);
}

void LoadContext::DefineId(const std::string& id, Object& object) {
    if (id.empty()) {
        Fail("expected a non-empty id");
    }
    if (!ids.emplace(id, &object).second) {
        Fail("expected a unique id, but '" + id + "' is already used in this file");
    }
}

void LoadContext::ResolveReferences() {
    for (const PendingReference& p : pending) {
        place = p.place;
        const auto found = ids.find(p.id);
        if (found == ids.end()) {
            Fail("expected the id of an object or component in this file, but there is no '" +
                 p.id + "'");
        }
        Object* target = FitReferenceTarget(*found->second, p.refType->ReferencedType());
        if (target == nullptr) {
            Fail("expected a reference to " + p.refType->ReferencedType().QualifiedName() +
                 ", but '" + p.id + "' is a " + found->second->GetType().QualifiedName() +
                 " without one");
        }
        p.refType->SetReference(p.ref, target);
    }
    place.clear();
    pending.clear();
}

void LoadContext::NotifyLoaded() {
    for (const LoadedValue& v : loaded) {
        try {
            v.type->AfterLoad(v.value);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentError(
                file, v.place,
                "expected values a " + v.type->ShortName() + " accepts (" + e.what() + ")");
        }
    }
    loaded.clear();
}

PlaceScope::PlaceScope(LoadContext& context, const std::string& segment)
    : context_(context), length_(context.place.size()) {
    context_.place += '/';
    // JSON pointer escapes: ~ as ~0, / as ~1.
    for (char c : segment) {
        if (c == '~') {
            context_.place += "~0";
        } else if (c == '/') {
            context_.place += "~1";
        } else {
            context_.place += c;
        }
    }
}

PlaceScope::PlaceScope(LoadContext& context, size_t index)
    : context_(context), length_(context.place.size()) {
    context_.place += '/';
    context_.place += std::to_string(index);
}

PlaceScope::~PlaceScope() {
    context_.place.resize(length_);
}

}  // namespace Platform
