#pragma once

#include <gtest/gtest.h>

#include "game/ui/SelectLevelButton.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clicks.h"

namespace AppTests {

// The game opens on its menu, which shows from the first frame: picks the first location there
// as a player's click would.
inline void PickTheFirstLocation() {
    SelectLevelButton* first = Platform::SceneManager::FindFirstComponent<SelectLevelButton>();
    ASSERT_NE(first, nullptr);
    Platform::Button* button = first->GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr);
    Platform::Clicks::Click(*button);
}

}  // namespace AppTests
