/*
 * Keeps the state of one file's load: where reading stands, which ids exist, and what waits until
 * all objects are built. Readers move the place with PlaceScope and wrap separable parts in
 * Attempt; ResolveReferences needs every id defined before it runs. Failures leave through Fail as
 * a ContentError, which ends a plain load but becomes an issue in a check, unless stopped is set.
 * Nested loads each have their own context and share ContentState, through which they count open
 * loads and built objects together.
 */
#include "platform/content/LoadContext.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentState.h"
#include "platform/content/LoadReport.h"
#include "platform/content/ReferenceTarget.h"
#include "platform/core/Object.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/scene/Lifecycle.h"

namespace Platform {

LoadContext::LoadContext(std::string fileName, LoadReport* checkReport)
    : file(std::move(fileName)),
      source(std::make_shared<const std::string>(file)),
      report(checkReport) {
    ContentState& state = ContentState::Get();
    // Only the context that finds the counter at 0 takes the baseline. A nested template load
    // leaves it alone, so its objects count towards the same cap as the scene's.
    if (state.openLoads++ == 0) {
        state.objectsBeforeLoad = Lifecycle::LiveObjectCount();
        state.objectCapReached = false;
    }
}

LoadContext::~LoadContext() {
    // Runs when a load throws too, so the counter returns to 0 and the next outermost load takes a
    // new baseline.
    --ContentState::Get().openLoads;
}

void LoadContext::RequireFile(std::string_view path, const std::string& what) const {
    std::string problem;
    const std::string resolved = Content::Resolve(path, problem);
    if (resolved.empty()) {
        Fail("expected " + what + " inside the content folder, but " + problem);
    }
    // With the error code a disk error does not throw; it gives false and, like a folder at that
    // path, ends in the message below.
    std::error_code error;
    if (!std::filesystem::is_regular_file(resolved, error)) {
        Fail("expected " + what + ", but there is no file " + Content::FilePath(path));
    }
}

void LoadContext::RequireLoadRoom(std::string_view path) const {
    // This context is already in the count. With a limit of 3, three open contexts refuse a
    // fourth.
    if (ContentState::Get().openLoads >= kMaxLoadDepth) {
        Fail("expected templates and assets that load each other at most " +
             std::to_string(kMaxLoadDepth) + " deep, but loading '" + std::string(path) +
             "' from here goes deeper");
    }
}

void LoadContext::CountObjects() {
    ContentState& state = ContentState::Get();
    const size_t live = Lifecycle::LiveObjectCount();
    // The first comparison guards the unsigned subtraction: with 90 live objects and a baseline of
    // 100 it would wrap to a huge number. Exactly kMaxLoadedObjects still passes.
    if (live > state.objectsBeforeLoad && live - state.objectsBeforeLoad > kMaxLoadedObjects) {
        // Every object after this one would fail the same way.
        state.objectCapReached = true;
        // Makes Attempt rethrow in a check. The shared flag above does the same for the enclosing
        // files, through FailLoading.
        stopped = true;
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
    // On a duplicate, emplace keeps the first owner, and failing here keeps the second out of the
    // report's ids.
    if (!ids.emplace(id, &object).second) {
        Fail("expected a unique id, but '" + id + "' is already used in this file");
    }
    if (report != nullptr) {
        report->ids.push_back(id);
    }
}

void LoadContext::ResolveReferences() {
    for (const PendingReference& p : pending) {
        // The scopes that built this place have ended, so it is put back for Fail to use.
        place = p.place;
        const auto found = ids.find(p.id);
        if (found == ids.end()) {
            const std::string problem =
                "expected the id of an object or component in this file, but there is no '" + p.id +
                "'";
            if (report == nullptr) {
                Fail(problem);
            }
            // Add returns false when an issue already covers this place. Only after a real
            // insertion is the last index the one of this problem.
            if (!lostIds.contains(p.id) && report->Add({file, place, problem})) {
                report->unresolved.push_back({p.id, report->issues.size() - 1});
            }
            continue;
        }
        Attempt([&] {
            Object* target = FitReferenceTarget(*found->second, p.refType->ReferencedType());
            if (target == nullptr) {
                Fail("expected a reference to " + p.refType->ReferencedType().QualifiedName() +
                     ", but '" + p.id + "' is a " + found->second->GetType().QualifiedName() +
                     " without one");
            }
            p.refType->SetReference(p.ref, target);
        });
    }
    place.clear();
    pending.clear();
}

void LoadContext::NotifyLoaded() {
    for (const LoadedValue& v : loaded) {
        // A value a check could not read whole may hold what its fields refused (a capacity far
        // out of range), and its own refusal would only repeat their errors.
        if (report != nullptr && report->Near(v.place)) {
            continue;
        }
        Attempt([&] {
            try {
                v.type->AfterLoad(v.value);
            } catch (const ContentError&) {
                // This error already has its file and place. Other exceptions get the value's
                // stored place, as the context's own no longer points there.
                throw;
            } catch (const std::exception& e) {
                throw ContentError(
                    file, v.place,
                    "expected values a " + v.type->ShortName() + " accepts (" + e.what() + ")");
            }
        });
    }
    loaded.clear();
}

void LoadContext::NoteRead(Object& object) {
    if (report != nullptr) {
        report->read.push_back({Ref<Object>(object), place});
    }
}

// Works on the raw JSON because no object was built from it. If a failed instance has the id
// "lamp" and a child "bulb", both are stored, and a reference to "bulb" adds no issue.
void LoadContext::LoseIds(const Json& json) {
    if (report == nullptr || !json.is_object()) {
        return;
    }
    if (const auto id = json.find("id"); id != json.end() && id->is_string()) {
        lostIds.insert(id->get<std::string>());
    }
    for (const char* nested : {"components", "children", "inside"}) {
        if (const auto list = json.find(nested); list != json.end() && list->is_array()) {
            for (const Json& item : *list) {
                LoseIds(item);
            }
        }
    }
}

void LoadContext::Note(const ContentError& error) {
    report->Add(ContentIssue::Of(error));
}

void LoadContext::FailLoading(std::string_view path, const std::string& what,
                              const ContentError& error) {
    // The file went past the cap of the whole load, so this one cannot go on either.
    if (ContentState::Get().objectCapReached) {
        // Passes the stop on to this file's context, so its own Attempt calls rethrow as well.
        stopped = true;
        Fail(error.Problem());
    }
    const std::string named(path);
    std::string problem = "expected " + what + " that loads, but '" + named + "' failed to load";
    // The file could not be taken for what this place asks for (a scene named as an asset):
    // say why, as the file's own check may find nothing wrong with it.
    if (error.File() == Content::FilePath(named) && error.Place() == "/") {
        problem += " (" + error.Problem() + ")";
    }
    // Stored before Fail throws, so LoadOther answers the next use of this path with the same
    // text, reported at that use's place.
    failedLoads[named] = problem;
    Fail(problem);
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
    // Scopes must end in reverse order of creation. "/children" has length 9; index 2 makes it
    // "/children/2", and cutting back to 9 restores it.
    context_.place.resize(length_);
}

}  // namespace Platform
