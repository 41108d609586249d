#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Object.h"
#include "platform/reflection/ErasedValue.h"
#include "platform/reflection/TypeOf.h"

namespace Tests::Scenarios {

// Writes an authored field by its name, the way the content loader does: some fields are set
// by content only. Fails when the type has no field of that name and value type.
template <class T>
void WriteAuthoredField(Platform::Object& object, std::string_view name, T value) {
    const Platform::FieldInfo* field = object.GetType().FindField(name);
    if (field == nullptr || &field->Type() != &Platform::TypeOf<T>()) {
        throw std::logic_error(object.GetType().QualifiedName() + " has no field '" +
                               std::string(name) + "' of that type");
    }
    *static_cast<T*>(field->Address(Platform::ErasedAddress(object))) = std::move(value);
}

}  // namespace Tests::Scenarios
