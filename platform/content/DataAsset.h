#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/reflection/Reflect.h"

namespace Platform {

// Base of authored data assets: values that live outside any scene and are shared by
// reference. Loaded ones are kept by their content path; ones made in memory have none.
class DataAsset : public Object {
public:
    VORK_REFLECT_OBJECT(DataAsset, ::Platform::Object)

    // Content path it was loaded from, e.g. "resources/GameConstants"; empty when made in memory.
    const std::string& AssetPath() const { return assetPath_; }

    // A new asset with its default values, kept for the rest of the run.
    template <class T>
    static T& CreateInstance();
    static DataAsset& CreateInstance(const TypeInfo& type);

private:
    friend class Content;
    std::string assetPath_;
};

template <class T>
T& DataAsset::CreateInstance() {
    static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from DataAsset");
    return static_cast<T&>(CreateInstance(TypeOf<T>()));
}

}  // namespace Platform
