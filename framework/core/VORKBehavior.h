#pragma once

#include <any>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

class VORKObject;

// Base of the components whose values can be read and written by field name. A derived class
// overrides both virtual TryGetValue overloads for the fields it exposes, and brings the typed
// helpers back into its own scope with `using VORKBehavior::TryGetValue;`.
class VORKBehavior : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(VORKBehavior, ::Platform::SceneComponent)

    // The VORKObject of this component's object; added there when it has none.
    ::VORKEngine::VORKObject& VORKObject();

    // Reads the named value into result; false, with result empty, for an unknown field.
    virtual bool TryGetValue(const std::string& fieldName, std::any& result);
    // Writes the named value; false for an unknown field. Shares the read's name, so the
    // constness of the second argument picks the direction: a const value is written.
    virtual bool TryGetValue(const std::string& fieldName, const std::any& newValue);

    // The read, as exactly T: InvalidCastException when the value is of another type. A
    // successful read of no value leaves result at T{}.
    template <class T>
    bool TryGetValue(const std::string& fieldName, T& result);
    template <class T>
    bool TrySetValue(const std::string& fieldName, const T& newValue);

protected:
    VORKBehavior() = default;

private:
    Platform::Ref<::VORKEngine::VORKObject> vORKObject;
};

template <class T>
bool VORKBehavior::TryGetValue(const std::string& fieldName, T& result) {
    result = T{};
    std::any value;
    const bool found = TryGetValue(fieldName, value);
    if (found && value.has_value()) {
        const T* typed = std::any_cast<T>(&value);
        if (typed == nullptr) {
            throw Platform::InvalidCastException("Specified cast is not valid.");
        }
        result = *typed;
    }
    return found;
}

template <class T>
bool VORKBehavior::TrySetValue(const std::string& fieldName, const T& newValue) {
    const std::any value(newValue);
    return TryGetValue(fieldName, value);
}

}  // namespace VORKEngine
