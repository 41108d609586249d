/*
 * Reports asset problems as exceptions, choosing the kind by whether the asset has a content path,
 * and formats numbers as short text.
 */
#include "platform/animation/AssetError.h"

#include <sstream>

#include "platform/content/Content.h"

namespace Platform {

void ThrowAssetError(const DataAsset& asset, const std::string& place, const std::string& problem) {
    if (!asset.AssetPath().empty()) {
        // The place is relative to the fields, so "/layers/0" becomes "/fields/layers/0".
        throw ContentError(Content::FilePath(asset.AssetPath()), "/fields" + place, problem);
    }
    throw ArgumentException(asset.GetType().ShortName() + " '" + asset.Name() + "' at " + place +
                            ": " + problem);
}

std::string FormatNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace Platform
