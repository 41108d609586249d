#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/DataSingleton.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// The authored registry of object identifiers, drawn from by editor tools.
class UniqueIDStore : public Singletons::DataSingleton<UniqueIDStore> {
public:
    VORK_REFLECT_OBJECT(UniqueIDStore, ::VORKEngine::Singletons::DataSingletonBase)

    struct Elem {
        VORK_REFLECT_STRUCT(Elem)

        Elem() = default;
        explicit Elem(int32_t ID) : ID(ID) {}

        // A label for editors; empty for generated entries.
        std::string name;
        int32_t ID = 0;
    };

    // Candidates one generation tries before it gives up.
    static constexpr int32_t MAX_DEPTH = 100;

    bool IsHaveID(int32_t ID) const;
    // Appends an unnamed entry; ArgumentException when the identifier is present already.
    void AddID(int32_t ID);
    // Records and returns a positive identifier nobody has; 0, with a warning and nothing
    // recorded, when MAX_DEPTH candidates were all taken.
    int32_t GenerateNewUniqueID();
    // The first entry with the identifier, or none; valid until the store changes.
    Elem* GetIDElem(int32_t ID);
    // The editor's change marker; there is nothing to mark at run time.
    void SetDirtyThis() {}

    // Not read by the operations above.
    bool IsAutoGenerate = false;
    std::vector<Elem> store;
};

}  // namespace VORKEngine
