/*
 * Keeps a text label in step with one currency's shared session. Awake finds the label, takes the
 * session, subscribes to its changes and writes the first amount through PlainNumberText; from
 * then on OnCurrencyChanged rewrites the label through valueFormat, and OnDestroy unsubscribes.
 */
#include "framework/economy/CurrencyCounterUI.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <locale>
#include <string>

#include "framework/economy/CurrencySystem.h"
#include "platform/core/Errors.h"

namespace VORKEngine {
namespace {

// The amount with up to 15 significant digits, in exponent form only when very large or small,
// and the global locale's decimal point.
std::string PlainNumberText(double value) {
    std::array<char, 32> chars{};
    // The buffer is larger than the longest result, a sign, 15 digits, a point and an exponent
    // such as e-308, so the error code is not looked at.
    const auto written = std::to_chars(chars.data(), chars.data() + chars.size(), value,
                                       std::chars_format::general, 15);
    std::string text(chars.data(), written.ptr);
    const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    // to_chars writes '.' in every locale, so the locale's point is put in afterwards.
    std::replace(text.begin(), text.end(), '.', point);
    return text;
}

}  // namespace

void CurrencyCounterUI::Describe(Platform::TypeBuilder<CurrencyCounterUI>& t) {
    t.Name("VORKEngine.CurrencyCounterUI")
        .Field<&CurrencyCounterUI::currency>("currency")
        .Field<&CurrencyCounterUI::valueFormat>("valueFormat");
}

void CurrencyCounterUI::Awake() {
    text = GetComponent<Platform::Text>();
    if (!text) {
        throw Platform::InvalidOperationException("CurrencyCounterUI needs a Text on its object");
    }
    if (!currency) {
        throw Platform::ArgumentNullException("currency");
    }
    session = CurrencySystem::Instance().GetCurrencySession(*currency);
    session->OnChanged.Add<&CurrencyCounterUI::OnCurrencyChanged>(this);
    text->text = PlainNumberText(session->Quantity());
}

void CurrencyCounterUI::OnDestroy() {
    // Null when Awake threw before taking the session; no listener was added then.
    if (session) {
        session->OnChanged.Remove<&CurrencyCounterUI::OnCurrencyChanged>(this);
    }
}

void CurrencyCounterUI::OnCurrencyChanged(CurrencySession& sender, bool /*isShowAnim*/) {
    if (Platform::Text* label = text.Get()) {
        label->text = valueFormat.VarToString(sender.Quantity());
    }
}

}  // namespace VORKEngine
