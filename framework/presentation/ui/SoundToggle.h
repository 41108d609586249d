#pragma once

#include "framework/presentation/ui/Toggle.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::UI {

// Binds the Toggle on its object to the player's sound setting: checked while sound plays,
// and unchecking it mutes the music and the sounds (AudioController). Whenever it comes on
// screen it shows the controller's state rather than its own authored one, since the sound may
// have been switched while it was away.
class SoundToggle : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SoundToggle, ::Platform::SceneComponent)

    // What checking (on) and unchecking (off) do to the controller, for switching the sound
    // while no toggle is on screen.
    static void SwitchSound(bool on);

protected:
    // Needs a Toggle on its object.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnToggled(Toggle& sender, bool isChecked);

    Platform::Ref<Toggle> toggle;
};

}  // namespace VORKEngine::UI
