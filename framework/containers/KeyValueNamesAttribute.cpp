/*
 * Registers the label record and its attribute with reflection, and builds the attribute's list of
 * records. Each constructor fills the same array, outer level first. The keyName() and valueName()
 * accessors read the front record through keyValueNames(), so the order of the array decides which
 * labels they give.
 */
#include "framework/containers/KeyValueNamesAttribute.h"

#include <utility>

#include "platform/core/Errors.h"

namespace VORKEngine {

void KeyValueNames::Describe(Platform::TypeBuilder<KeyValueNames>& type) {
    type.Name("VORKEngine.KeyValueNames")
        .Serializable()
        .Field<&KeyValueNames::keyName>("keyName")
        .Field<&KeyValueNames::valueName>("valueName");
}

void KeyValueNamesAttribute::Describe(Platform::TypeBuilder<KeyValueNamesAttribute>& type) {
    type.Name("VORKEngine.KeyValueNamesAttribute")
        .Field<&KeyValueNamesAttribute::keyValueNamesArray>("keyValueNamesArray");
}

// Stores a single record, so only the outer level is labelled.
KeyValueNamesAttribute::KeyValueNamesAttribute(std::string keyName, std::string valueName)
    : keyValueNamesArray{{std::move(keyName), std::move(valueName)}} {}

KeyValueNamesAttribute::KeyValueNamesAttribute(std::string keyName1, std::string valueName1,
                                               std::string keyName2, std::string valueName2)
    : keyValueNamesArray{{std::move(keyName1), std::move(valueName1)},
                         {std::move(keyName2), std::move(valueName2)}} {}

// Takes the list as given, an empty one included; keyValueNames() then throws.
KeyValueNamesAttribute::KeyValueNamesAttribute(std::vector<KeyValueNames> keyValueNamesArray)
    : keyValueNamesArray(std::move(keyValueNamesArray)) {}

const KeyValueNames& KeyValueNamesAttribute::keyValueNames() const {
    // Calling front() on an empty vector is undefined, so this check must come first.
    if (keyValueNamesArray.empty()) {
        throw Platform::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    }
    return keyValueNamesArray.front();
}

}  // namespace VORKEngine
