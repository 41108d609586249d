/*
 * Keeps the HUD, the main menu and the victory window exclusive. Each Start method below sets both
 * screens through Show and then opens or closes the window, so a new screen has to be handled in
 * all of them. Unset references are skipped.
 */
#include "game/ui/UIManager.h"

void UIManager::Describe(Platform::TypeBuilder<UIManager>& t) {
    t.Name("UIManager")
        .Field<&UIManager::HUD>("HUD")
        .Field<&UIManager::MAINMENU>("MAINMENU")
        .Field<&UIManager::VICTORY>("VICTORY");
}

void UIManager::Start() {
    locations_ = LocationManager::Instance();
    if (locations_->Current() == nullptr) {
        StartMAINMENU();
    } else {
        StartHUD();
    }
    // Added after the first screen is chosen: a location already running was covered by the
    // Current check, and later ones arrive through this event.
    locations_->OnLocationStarted.Add<&UIManager::OnLocationStarted>(this);
}

void UIManager::OnDestroy() {
    if (LocationManager* manager = locations_.Get()) {
        manager->OnLocationStarted.Remove<&UIManager::OnLocationStarted>(this);
    }
}

void UIManager::OnLocationStarted(Location& /*location*/) {
    StartHUD();
}

void UIManager::StartMAINMENU() {
    Show(false, true);
    if (VORKEngine::UI::PopUpWindow* victory = VICTORY.Get()) {
        victory->Close();
    }
}

void UIManager::StartHUD() {
    Show(true, false);
    if (VORKEngine::UI::PopUpWindow* victory = VICTORY.Get()) {
        victory->Close();
    }
}

void UIManager::StartVICTORY() {
    Show(false, false);
    if (VORKEngine::UI::PopUpWindow* victory = VICTORY.Get()) {
        victory->Open();
    }
}

void UIManager::Show(bool hud, bool mainMenu) {
    if (Platform::SceneObject* screen = HUD.Get()) {
        screen->SetActive(hud);
    }
    if (Platform::SceneObject* screen = MAINMENU.Get()) {
        screen->SetActive(mainMenu);
    }
}
