#pragma once

#include "framework/core/ScSingleton.h"
#include "framework/presentation/ui/PopUpWindow.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneObject.h"

// Switches the screen between the main menu, the head-up display of a location being played and
// the victory window. From before the first frame: the main menu when no location runs, else
// the HUD, and the HUD again at every location start.
class UIManager : public VORKEngine::Singletons::ScSingleton<UIManager> {
public:
    VORK_REFLECT_OBJECT(UIManager, ::Platform::SceneComponent)

    void StartMAINMENU();
    void StartHUD();
    void StartVICTORY();

    Platform::Ref<Platform::SceneObject> HUD;
    Platform::Ref<Platform::SceneObject> MAINMENU;
    Platform::Ref<VORKEngine::UI::PopUpWindow> VICTORY;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLocationStarted(Location& location);
    void Show(bool hud, bool mainMenu);

    // The manager subscribed to, which may go before this one does.
    Platform::Ref<LocationManager> locations_;
};
