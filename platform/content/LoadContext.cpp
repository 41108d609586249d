#include "platform/content/LoadContext.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentState.h"
#include "platform/content/ReferenceTarget.h"
#include "platform/core/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/scene/Lifecycle.h"

namespace Platform {

LoadContext::LoadContext(std::string fileName)
    : file(std::move(fileName)), source(std::make_shared<const std::string>(file)) {
    ContentState& state = ContentState::Get();
    if (state.openLoads++ == 0) {
        state.objectsBeforeLoad = Lifecycle::LiveObjectCount();
    }
}

LoadContext::~LoadContext() {
    --ContentState::Get().openLoads;
}

void LoadContext::RequireFile(std::string_view path, const std::string& what) const {
    std::string problem;
    const std::string resolved = Content::Resolve(path, problem);
    if (resolved.empty()) {
        Fail("expected " + what + " inside the content folder, but " + problem);
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(resolved, error)) {
        Fail("expected " + what + ", but there is no file " + Content::FilePath(path));
    }
}

void LoadContext::RequireLoadRoom(std::string_view path) const {
    if (ContentState::Get().openLoads >= kMaxLoadDepth) {
        Fail("expected templates and assets that load each other at most " +
             std::to_string(kMaxLoadDepth) + " deep, but loading '" + std::string(path) +
             "' from here goes deeper");
    }
}

void LoadContext::CountObjects() const {
    const ContentState& state = ContentState::Get();
    const size_t live = Lifecycle::LiveObjectCount();
    if (live > state.objectsBeforeLoad && live - state.objectsBeforeLoad > kMaxLoadedObjects) {
        Fail("expected at most " + std::to_string(kMaxLoadedObjects) +
             " objects in one load, templates included, but this one builds more");
    }
}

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
    AppendPointerSegment(context_.place, segment);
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
