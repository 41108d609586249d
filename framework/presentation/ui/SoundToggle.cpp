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
    toggle->IsChecked(!AudioController::Instance().SoundMuted());
}

void SoundToggle::OnDestroy() {
    if (Toggle* shown = toggle.Get()) {
        shown->OnToggled.Remove<&SoundToggle::OnToggled>(this);
    }
}

void SoundToggle::OnToggled(Toggle& /*sender*/, bool isChecked) {
    AudioController& controller = AudioController::Instance();
    controller.SoundMuted(!isChecked);
    controller.MusicMuted(!isChecked);
}

}  // namespace VORKEngine::UI
