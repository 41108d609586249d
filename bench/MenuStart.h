#pragma once

#include <memory>

#include "app/HeadlessRun.h"
#include "app/Setup.h"
#include "game/ui/SelectLevelButton.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clicks.h"

namespace Bench {

// `siege --headless` on the shipped content, past its menu: the game opens there, and after its
// first frame the player picks the first location. None when the main scene does not load.
inline std::unique_ptr<App::HeadlessRun> StartAtTheFirstLocation() {
    App::RegisterAllTypes();
    std::unique_ptr<App::HeadlessRun> run = App::HeadlessRun::Start(App::Options{});
    if (!run) {
        return nullptr;
    }
    run->RunFrame();
    Platform::Clicks::Click(*Platform::SceneManager::FindFirstComponent<SelectLevelButton>()
                                 ->GetComponent<Platform::Button>());
    return run;
}

}  // namespace Bench
