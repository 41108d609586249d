#pragma once

#include "framework/economy/CurrencyType.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Adds an authored amount to a currency once, on creation: money for a scene without the game
// manager that gives the starting money, such as a preview of the interface.
class CurrencyGrant : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(CurrencyGrant, ::Platform::SceneComponent)

    Platform::Ref<CurrencyType> currency;
    double amount = 0.0;

protected:
    // Needs a currency.
    void Awake() override;
};

}  // namespace VORKEngine
