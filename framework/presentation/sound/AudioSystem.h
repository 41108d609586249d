#pragma once

#include <memory>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/ScSingleton.h"
#include "framework/presentation/sound/GameSound.h"
#include "framework/presentation/sound/GameSoundSession.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
class AudioSource;
}

namespace VORKEngine {

class VORKEngineLoop;

// Plays game sounds on whatever source asks and keeps one session per sound, so a sound's
// cooldown holds across every source: a burst of identical requests in one frame plays once.
// Cooldowns count down on the frame loop's update phase. Nothing is kept between runs.
class AudioSystem : public Singletons::ScSingleton<AudioSystem> {
public:
    VORK_REFLECT_OBJECT(AudioSystem, ::Platform::SceneComponent)

    // The sound's session is made on its first play, with no cooldown running.
    void PlayOneShot(GameSound& sound, Platform::AudioSource& source);
    // Forgets every session and with them every running cooldown.
    void ClearBuffer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick(float deltaTime);

    // Sessions are held by pointer so the per-frame walk can count them down in place.
    SerializableDictionary<Platform::Ref<GameSound>, std::unique_ptr<GameSoundSession>>
        soundSessions;
    Platform::Ref<VORKEngineLoop> loop;
};

}  // namespace VORKEngine
