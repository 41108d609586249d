/*
 * Keeps a list of identifiers and creates new random ones. GenerateNewUniqueID draws candidates
 * and records the first free one through AddID, which refuses duplicates. Lookups scan the list
 * from the start, so their cost grows with its length.
 */
#include "framework/units/UniqueIDStore.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace VORKEngine {

void UniqueIDStore::Elem::Describe(Platform::TypeBuilder<Elem>& t) {
    t.Name("VORKEngine.UniqueIDStore.Elem")
        .Serializable()
        .Field<&Elem::name>("name")
        .Field<&Elem::ID>("ID");
}

void UniqueIDStore::Describe(Platform::TypeBuilder<UniqueIDStore>& t) {
    t.Name("VORKEngine.UniqueIDStore")
        .Field<&UniqueIDStore::IsAutoGenerate>("IsAutoGenerate")
        .Field<&UniqueIDStore::store>("store");
}

bool UniqueIDStore::IsHaveID(int32_t ID) const {
    return std::any_of(store.begin(), store.end(), [ID](const Elem& e) { return e.ID == ID; });
}

// Checks for duplicates only: 0 and negative values are accepted here, although generation never
// returns a negative identifier and uses 0 for failure.
void UniqueIDStore::AddID(int32_t ID) {
    if (IsHaveID(ID)) {
        throw Platform::ArgumentException("данный ID уже содержится в хранилище");
    }
    store.emplace_back(ID);
}

int32_t UniqueIDStore::GenerateNewUniqueID() {
    for (int32_t attempt = 0; attempt < MAX_DEPTH; ++attempt) {
        // From the run's random source, so a seeded run generates the same identifiers.
        int32_t candidate = static_cast<int32_t>(Platform::Random::NextUInt());
        // The most negative value has no positive counterpart, and 0 is the failure result:
        // both count as taken.
        if (candidate == INT32_MIN || candidate == 0) {
            // A rejected draw still uses up one of the MAX_DEPTH attempts.
            continue;
        }
        // Half of the unsigned range turns negative in the cast. A draw of 4294967291 becomes -5
        // and then 5, the same candidate as a draw of 5.
        if (candidate < 0) {
            candidate = -candidate;
        }
        if (!IsHaveID(candidate)) {
            AddID(candidate);
            return candidate;
        }
    }
    Platform::Log::Warning("Уникальный ID не удалось сгенерировать с " + std::to_string(MAX_DEPTH) +
                           " попыток");
    return 0;
}

// The pointer leads into the vector, so adding an entry can leave it dangling.
UniqueIDStore::Elem* UniqueIDStore::GetIDElem(int32_t ID) {
    const auto found =
        std::find_if(store.begin(), store.end(), [ID](const Elem& e) { return e.ID == ID; });
    return found != store.end() ? &*found : nullptr;
}

}  // namespace VORKEngine
