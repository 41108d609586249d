#pragma once

#include <memory>

#include "framework/economy/BigValueFormat.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Text.h"

namespace VORKEngine {

// Shows one currency's amount in the text label on its object. On creation it writes the plain
// amount in the device locale (1500, or 1500,5 where the point is a comma), and from the first
// change on the abbreviated label (1.5K). The device locale is the C++ global locale
// (std::locale()); only its decimal point is used, never digit grouping.
class CurrencyCounterUI : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(CurrencyCounterUI, ::Platform::SceneComponent)

    Platform::Ref<CurrencyType> currency;
    BigValueFormat valueFormat;

protected:
    // Needs a currency and a Text on its object; without either it shows nothing.
    void Awake() override;
    // The session may outlive the counter; a destroyed counter must not be called.
    void OnDestroy() override;

private:
    void OnCurrencyChanged(CurrencySession& sender, bool isShowAnim);

    std::shared_ptr<CurrencySession> session;
    Platform::Ref<Platform::Text> text;
};

}  // namespace VORKEngine
