#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace VORKEngine {

class CurrencyType;

// The running amount of one currency. Nothing bounds it: spending more than is held leaves it
// negative, so spenders check first. Shared by everyone who holds it, so a session dropped by the
// currency system keeps working for them.
class CurrencySession {
public:
    using ChangedHandler = Platform::Delegate<void(CurrencySession& sender, bool isShowAnim)>;

    explicit CurrencySession(CurrencyType& type);
    CurrencySession(const CurrencySession&) = delete;
    CurrencySession& operator=(const CurrencySession&) = delete;

    Platform::Ref<CurrencyType> Type() const { return type; }
    double Quantity() const { return quantity; }

    // Each change raises OnChanged once the amount is stored, even when it stays the same.
    void SetValue(double value, bool isShowAnim);
    void AddValue(double value, bool isShowAnim);
    void RemoveValue(double value, bool isShowAnim);

    // isShowAnim tells whether the change may be shown with an animation.
    Platform::Event<CurrencySession&, bool> OnChanged;

private:
    // Journals the new amount and raises OnChanged.
    void Changed(bool isShowAnim);

    Platform::Ref<CurrencyType> type;
    double quantity = 0.0;
};

}  // namespace VORKEngine
