#pragma once

#include "platform/content/DataAsset.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine::Singletons {

// The common base of every data singleton, so tools can recognise them by type.
class DataSingletonBase : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(DataSingletonBase, ::Platform::DataAsset)

protected:
    DataSingletonBase() = default;
};

}  // namespace VORKEngine::Singletons
