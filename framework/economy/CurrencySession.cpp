/*
 * Keeps a running amount and announces each write. The three setters store first and then go
 * through Changed, so a listener that reads Quantity() sees the new amount.
 */
#include "framework/economy/CurrencySession.h"

#include <string_view>

#include "framework/economy/CurrencyType.h"
#include "platform/journal/RunJournal.h"

namespace VORKEngine {

CurrencySession::CurrencySession(CurrencyType& type) : type(type) {}

void CurrencySession::SetValue(double value, bool isShowAnim) {
    quantity = value;
    Changed(isShowAnim);
}

void CurrencySession::AddValue(double value, bool isShowAnim) {
    quantity += value;
    Changed(isShowAnim);
}

void CurrencySession::RemoveValue(double value, bool isShowAnim) {
    quantity -= value;
    Changed(isShowAnim);
}

void CurrencySession::Changed(bool isShowAnim) {
    // The session holds the asset only by Ref; when that gives null, the change is still
    // journaled, under an empty name.
    const CurrencyType* currency = type.Get();
    const std::string_view name = currency != nullptr ? currency->Name() : std::string_view();
    Platform::RunJournal::Note("currency", name, quantity);
    OnChanged.Invoke(*this, isShowAnim);
}

}  // namespace VORKEngine
