/*
 * Turns relayed animation event names into sounds. Waking finds the audio source and subscribes to
 * the relay, each relayed name is then looked up in the authored pairs, and destruction
 * unsubscribes. The subscription is made once, on waking, so a relay assigned later is not heard.
 */
#include "framework/presentation/AnimationEventSounds.h"

#include "framework/presentation/sound/AudioSystemExtensions.h"
#include "platform/core/Log.h"

namespace VORKEngine {

void AnimationEventSounds::Describe(Platform::TypeBuilder<AnimationEventSounds>& t) {
    t.Name("VORKEngine.AnimationEventSounds")
        .Field<&AnimationEventSounds::eventTranslator>("eventTranslator")
        .Field<&AnimationEventSounds::eventClipPairs>("eventClipPairs");
}

void AnimationEventSounds::Awake() {
    audioSource = GetComponent<Platform::AudioSource>();
    AnimationEventTranslator* translator = eventTranslator.Get();
    if (translator == nullptr) {
        Platform::Log::Warning("Отсутсвует транслятор событий");
        return;
    }
    translator->OnEventCalled.Add<&AnimationEventSounds::PlayEventSound>(this);
    // Set only after a successful subscription: when Awake returns early it stays unset, and
    // OnDestroy has nothing to remove.
    subscribedTranslator = translator;
}

// The relay may outlive this component; it must not call into a destroyed one.
void AnimationEventSounds::OnDestroy() {
    if (AnimationEventTranslator* translator = subscribedTranslator.Get()) {
        translator->OnEventCalled.Remove<&AnimationEventSounds::PlayEventSound>(this);
    }
}

void AnimationEventSounds::PlayEventSound(const std::string& eventName) {
    Platform::Ref<GameSound> sound;
    if (eventClipPairs.TryGetValue(eventName, sound)) {
        Extensions::AudioSystemExtensions::PlaySound(audioSource, sound);
    }
}

}  // namespace VORKEngine
