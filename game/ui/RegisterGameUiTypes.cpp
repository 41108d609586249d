/*
 * Makes the game's UI components and the nested HPBar::Checpoint struct known to the shared type
 * registry in one call.
 */
#include "game/ui/RegisterGameUiTypes.h"

#include "game/ui/HPBar.h"
#include "game/ui/NextLocationLink.h"
#include "game/ui/SelectLevelButton.h"
#include "game/ui/UIManager.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterGameUiTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<HPBar, HPBar::Checpoint, UIManager, SelectLevelButton, NextLocationLink>();
}
