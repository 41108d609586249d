#include "game/flow/LocationWinScene.h"

#include "game/flow/GameManager.h"
#include "game/flow/GlobalAI.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneManager.h"

void LocationWinScene::Describe(Platform::TypeBuilder<LocationWinScene>& t) {
    using Platform::NotEmpty;
    using Platform::Visibility;
    t.Name("LocationWinScene")
        .Field<&LocationWinScene::king>("king", Visibility::Public, NotEmpty())
        .Field<&LocationWinScene::winRegion>("winRegion", Visibility::Public, NotEmpty());
}

// Only the location being started is active, so the last one activated is the one played.
void LocationWinScene::OnEnable() {
    if (auto* manager = Platform::SceneManager::FindFirstComponent<GameManager>()) {
        manager->king = king;
    }
    if (auto* ai = Platform::SceneManager::FindFirstComponent<GlobalAI>()) {
        ai->winRegion = winRegion;
    }
}
