#include "framework/economy/CurrencySession.h"

#include "framework/economy/CurrencyType.h"

namespace VORKEngine {

CurrencySession::CurrencySession(CurrencyType& type) : type(type) {}

void CurrencySession::SetValue(double value, bool isShowAnim) {
    quantity = value;
    OnChanged.Invoke(*this, isShowAnim);
}

void CurrencySession::AddValue(double value, bool isShowAnim) {
    quantity += value;
    OnChanged.Invoke(*this, isShowAnim);
}

void CurrencySession::RemoveValue(double value, bool isShowAnim) {
    quantity -= value;
    OnChanged.Invoke(*this, isShowAnim);
}

}  // namespace VORKEngine
