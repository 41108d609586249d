/*
 * Turns relayed animation event names into device vibration. Waking takes the relay from the
 * component's own object and subscribes to it, each relayed name is looked up in the authored
 * lengths, and a hit goes to the shared vibration controller. Destruction removes the
 * subscription.
 */
#include "framework/presentation/AnimationEventVibration.h"

#include "framework/presentation/VibrationController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

void AnimationEventVibration::VibrationClip::Describe(Platform::TypeBuilder<VibrationClip>& t) {
    t.Name("VORKEngine.AnimationEventVibration.VibrationClip")
        .Serializable()
        .Field<&VibrationClip::timeMillisecond>("timeMillisecond");
}

void AnimationEventVibration::Describe(Platform::TypeBuilder<AnimationEventVibration>& t) {
    t.Name("VORKEngine.AnimationEventVibration")
        .Field<&AnimationEventVibration::eventTranslator>("eventTranslator",
                                                          Platform::Visibility::Private)
        .Field<&AnimationEventVibration::eventClipPairs>("eventClipPairs");
}

// Without a relay there is nothing to hear; the model is authored wrong, and the game goes on.
void AnimationEventVibration::Awake() {
    AnimationEventTranslator* translator = GetComponent<AnimationEventTranslator>();
    // Replaces whatever the field held, with null too when no relay is found. OnDestroy
    // unsubscribes through this same field, so it must keep pointing at this relay until then.
    eventTranslator = translator;
    if (translator == nullptr) {
        Platform::Log::Warning("AnimationEventVibration on '" + GetSceneObject().Name() +
                               "' has no AnimationEventTranslator beside it");
        return;
    }
    translator->OnEventCalled.Add<&AnimationEventVibration::Vibrate>(this);
}

// The relay may outlive this component; it must not call into a destroyed one.
void AnimationEventVibration::OnDestroy() {
    if (AnimationEventTranslator* translator = eventTranslator.Get()) {
        translator->OnEventCalled.Remove<&AnimationEventVibration::Vibrate>(this);
    }
}

void AnimationEventVibration::Vibrate(const std::string& eventName) {
    VibrationClip clip;
    // Only a missing name is skipped; a pair left at the default length still reaches the
    // controller, with 0.
    if (eventClipPairs.TryGetValue(eventName, clip)) {
        VibrationController::Instance().VibrateM(clip.timeMillisecond);
    }
}

}  // namespace VORKEngine
