#pragma once

#include <memory>

#include "platform/content/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/render/Texture.h"

namespace VORKEngine {

class CurrencySession;

// One currency. The asset itself, by identity, is what its running amount is kept under.
class CurrencyType : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(CurrencyType, ::Platform::DataAsset)

    Platform::Ref<Platform::Texture> icon;

    // The currency system's session for this currency.
    std::shared_ptr<CurrencySession> GetSession();
};

}  // namespace VORKEngine
