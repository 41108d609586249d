#pragma once

#include <string>
#include <vector>

#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// The column labels of one nesting level of a dictionary field.
struct KeyValueNames {
    VORK_REFLECT_STRUCT(KeyValueNames)

    std::string keyName;
    std::string valueName;
};

// Column labels for a dictionary field in editor tools, one record per nesting level: the
// outer dictionary's first, then those of the dictionaries held as its values.
class KeyValueNamesAttribute : public Platform::Attribute {
public:
    VORK_REFLECT_ATTRIBUTE(KeyValueNamesAttribute, ::Platform::Attribute)

    KeyValueNamesAttribute(std::string keyName, std::string valueName);
    // For a dictionary of dictionaries.
    KeyValueNamesAttribute(std::string keyName1, std::string valueName1, std::string keyName2,
                           std::string valueName2);
    explicit KeyValueNamesAttribute(std::vector<KeyValueNames> keyValueNamesArray);

    // The outer level's labels; ArgumentOutOfRangeException when there is no record at all.
    const KeyValueNames& keyValueNames() const;
    const std::string& keyName() const { return keyValueNames().keyName; }
    const std::string& valueName() const { return keyValueNames().valueName; }

    std::vector<KeyValueNames> keyValueNamesArray;
};

}  // namespace VORKEngine
