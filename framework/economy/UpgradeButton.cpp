/*
 * Ties a button and its labels to an upgrade's shared session. Awake subscribes to the click and
 * to three of the session's events, then calls Apply once; afterwards each of those events runs
 * Apply, which redraws from the session's state. A click only asks the session to buy, and the
 * redraw comes back through the events.
 */
#include "framework/economy/UpgradeButton.h"

#include <string>

#include "framework/economy/UpgradeSystem.h"
#include "framework/presentation/sound/AudioSystemExtensions.h"
#include "platform/core/Errors.h"

namespace VORKEngine {

void UpgradeButton::Describe(Platform::TypeBuilder<UpgradeButton>& t) {
    t.Name("VORKEngine.UpgradeButton")
        .Field<&UpgradeButton::button>("button", Platform::Visibility::Private)
        .Field<&UpgradeButton::upgrade>("upgrade")
        .Field<&UpgradeButton::priceText>("priceText")
        .Field<&UpgradeButton::nameText>("nameText")
        .Field<&UpgradeButton::levelText>("levelText")
        .Field<&UpgradeButton::bigValueFormat>("bigValueFormat")
        .Field<&UpgradeButton::clickSound>("clickSound")
        .Field<&UpgradeButton::audioSorce>("audioSorce", Platform::Visibility::Private);
}

void UpgradeButton::Awake() {
    button = GetComponent<Platform::Button>();
    if (!button) {
        throw Platform::InvalidOperationException("UpgradeButton needs a Button on its object");
    }
    if (!upgrade) {
        throw Platform::ArgumentNullException("upgrade");
    }
    // May be absent; OnClick then plays nothing.
    audioSorce = GetComponent<Platform::AudioSource>();
    button->OnClick.Add<&UpgradeButton::OnClick>(this);
    session = UpgradeSystem::Instance().GetUpgradeSession(*upgrade);
    session->OnCanBeBuyed.Add<&UpgradeButton::Apply>(this);
    session->OnCannotBeBuyed.Add<&UpgradeButton::Apply>(this);
    session->OnChanged.Add<&UpgradeButton::Apply>(this);
    // The events tell only of later changes, so the labels need this first fill.
    Apply(*session);
}

void UpgradeButton::OnDestroy() {
    // The session is still null when Awake threw before taking it, and the button may be missing
    // as well, so each is checked on its own.
    if (session) {
        session->OnCanBeBuyed.Remove<&UpgradeButton::Apply>(this);
        session->OnCannotBeBuyed.Remove<&UpgradeButton::Apply>(this);
        session->OnChanged.Remove<&UpgradeButton::Apply>(this);
    }
    if (Platform::Button* clicked = button.Get()) {
        clicked->OnClick.Remove<&UpgradeButton::OnClick>(this);
    }
}

void UpgradeButton::Apply(UpgradeSession& sender) {
    if (Platform::Text* label = priceText.Get()) {
        // At the top level GetNextLevelPrice() gives 0, which would read as a free upgrade.
        label->text = sender.IsMax() ? std::string("MAX")
                                     : bigValueFormat.VarToString(sender.GetNextLevelPrice());
    }
    if (Platform::Text* label = nameText.Get()) {
        label->text = upgrade->Name();
    }
    if (Platform::Text* label = levelText.Get()) {
        label->text = "Lvl." + std::to_string(sender.visualLEvel());
    }
    if (Platform::Button* clicked = button.Get()) {
        clicked->interactable = sender.IsCanBeBuyed();
    }
}

void UpgradeButton::OnClick() {
    // Without a session (its set-up failed) there is nothing to buy.
    if (session) {
        // BuyUp checks the price again and changes nothing when it cannot be paid. A purchase runs
        // Apply twice: from the payment, still at the old level, and then from the level change.
        session->BuyUp();
    }
    // The click is heard whether or not the purchase went through.
    if (clickSound && audioSorce) {
        Extensions::AudioSystemExtensions::PlaySound(audioSorce, clickSound);
    }
}

}  // namespace VORKEngine
