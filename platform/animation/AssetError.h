#pragma once

#include <string>

namespace Platform {

class DataAsset;

// A problem at a place inside an asset's fields (a JSON pointer such as "/layers/0/states/1"):
// a ContentError naming the file of a loaded asset, an ArgumentException naming one made in
// memory.
[[noreturn]] void ThrowAssetError(const DataAsset& asset, const std::string& place,
                                  const std::string& problem);

// A number as people write it: 0.5, not 0.500000.
std::string FormatNumber(float value);

}  // namespace Platform
