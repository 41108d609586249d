#pragma once

#include "framework/presentation/ui/Toggle.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::UI {

// Binds the Toggle on its object to the player's sound setting: checked while sound plays,
// and unchecking it mutes the music and the sounds (AudioController). On creation it shows
// the controller's state rather than its own authored one.
class SoundToggle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SoundToggle, ::Platform::SceneComponent)

protected:
    // Needs a Toggle on its object.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnToggled(Toggle& sender, bool isChecked);

    Platform::Ref<Toggle> toggle;
};

}  // namespace VORKEngine::UI
