/*
 * Routes each play request to the session kept for its sound, and counts the sessions down from
 * the engine loop's update event. Awake subscribes Tick and OnDestroy takes it off again, so the
 * loop does not call a destroyed system.
 */
#include "framework/presentation/sound/AudioSystem.h"

#include "framework/core/VORKEngineLoop.h"

namespace VORKEngine {

void AudioSystem::Describe(Platform::TypeBuilder<AudioSystem>& t) {
    t.Name("VORKEngine.AudioSystem");
}

void AudioSystem::PlayOneShot(GameSound& sound, Platform::AudioSource& source) {
    const Platform::Ref<GameSound> key(sound);
    if (!soundSessions.ContainsKey(key)) {
        soundSessions.Add(key, std::make_unique<GameSoundSession>(sound));
    }
    soundSessions[key]->PlaySound(source);
}

void AudioSystem::ClearBuffer() {
    soundSessions.Clear();
}

void AudioSystem::Awake() {
    VORKEngineLoop& engineLoop = VORKEngineLoop::Instance();
    engineLoop.OnUpdate.Add<&AudioSystem::Tick>(this);
    loop = engineLoop;
}

void AudioSystem::OnDestroy() {
    // The loop may be gone before this object is; then there is nothing left to unsubscribe from.
    if (VORKEngineLoop* engineLoop = loop.Get()) {
        engineLoop->OnUpdate.Remove<&AudioSystem::Tick>(this);
    }
}

void AudioSystem::Tick(float deltaTime) {
    for (const std::unique_ptr<GameSoundSession>& session : soundSessions.Values()) {
        session->Update(deltaTime);
    }
}

}  // namespace VORKEngine
