/*
 * Connects OpenUrl to the click of the Button on the same object from Awake until OnDestroy. The
 * url is read at each click, so a later change needs no new subscription.
 */
#include "framework/presentation/ui/UrlButton.h"

#include "platform/core/Errors.h"
#include "platform/web/WebLinks.h"

namespace VORKEngine::UI {

void UrlButton::Describe(Platform::TypeBuilder<UrlButton>& t) {
    t.Name("VORKEngine.UI.UrlButton").Field<&UrlButton::url>("url");
}

void UrlButton::OpenUrl() {
    Platform::WebLinks::Open(url);
}

void UrlButton::Awake() {
    // Kept so that OnDestroy unsubscribes from this same button.
    button = GetComponent<Platform::Button>();
    if (!button) {
        throw Platform::InvalidOperationException("UrlButton needs a Button on its object");
    }
    button->OnClick.Add<&UrlButton::OpenUrl>(this);
}

void UrlButton::OnDestroy() {
    if (Platform::Button* clicked = button.Get()) {
        clicked->OnClick.Remove<&UrlButton::OpenUrl>(this);
    }
}

}  // namespace VORKEngine::UI
