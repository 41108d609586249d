#pragma once

#include <memory>

#include "framework/economy/BigValueFormat.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VORKEngine {

// Sells one upgrade: shows its price, name and level, accepts clicks exactly when the next level
// can be bought and buys it on click. Every label and the sound may be absent.
class UpgradeButton : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(UpgradeButton, ::Platform::SceneComponent)

    Platform::Ref<Upgrade> upgrade;
    Platform::Ref<Platform::Text> priceText;
    Platform::Ref<Platform::Text> nameText;
    Platform::Ref<Platform::Text> levelText;
    BigValueFormat bigValueFormat;
    Platform::Ref<GameSound> clickSound;

protected:
    // Needs a Button on its object and an upgrade.
    void Awake() override;
    // The session outlives the button; a destroyed button must not be called.
    void OnDestroy() override;

private:
    void Apply(UpgradeSession& sender);
    void OnClick();

    Platform::Ref<Platform::Button> button;
    std::shared_ptr<UpgradeSession> session;
    Platform::Ref<Platform::AudioSource> audioSorce;
};

}  // namespace VORKEngine
