/*
 * Registers the button's authored field and passes a click on to OnClick subscribers only while
 * clicks are accepted.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Name("Platform.Button").Module("Platform").Field<&Button::interactable>("interactable");
}

void Button::Click() {
    if (!AcceptsClicks()) {
        return;
    }
    OnClick.Invoke();
}

}  // namespace Platform
