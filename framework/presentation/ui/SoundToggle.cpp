/*
 * Keeps the toggle and the controller's mute flags in step both ways: enabling copies the
 * controller's state into the toggle, and the toggle's event writes it back through SwitchSound.
 * Checked is the inverse of muted.
 */
#include "framework/presentation/ui/SoundToggle.h"

#include "framework/presentation/sound/AudioController.h"
#include "platform/core/Errors.h"

namespace VORKEngine::UI {

void SoundToggle::Describe(Platform::TypeBuilder<SoundToggle>& t) {
    t.Name("VORKEngine.UI.SoundToggle")
        .Field<&SoundToggle::toggle>("toggle", Platform::Visibility::Private);
}

void SoundToggle::Awake() {
    toggle = GetComponent<Toggle>();
    if (!toggle) {
        throw Platform::InvalidOperationException("SoundToggle needs a Toggle on its object");
    }
    toggle->OnToggled.Add<&SoundToggle::OnToggled>(this);
}

void SoundToggle::OnEnable() {
    if (Toggle* shown = toggle.Get()) {
        // This write raises OnToggled, which returns through SwitchSound and sets both mutes, so
        // the music mute follows the sound mute here.
        shown->IsChecked(!AudioController::Instance().SoundMuted());
    }
}

void SoundToggle::OnDestroy() {
    if (Toggle* shown = toggle.Get()) {
        shown->OnToggled.Remove<&SoundToggle::OnToggled>(this);
    }
}

void SoundToggle::SwitchSound(bool on) {
    AudioController& controller = AudioController::Instance();
    controller.SoundMuted(!on);
    controller.MusicMuted(!on);
}

void SoundToggle::OnToggled(Toggle& /*sender*/, bool isChecked) {
    SwitchSound(isChecked);
}

}  // namespace VORKEngine::UI
