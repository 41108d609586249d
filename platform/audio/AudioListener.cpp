/*
 * Forwards each static listener call to the one AudioEngine instance, so the class stores no
 * position or volume and opens no output itself.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioEngine.h"

namespace Platform {

Vec3 AudioListener::Position() {
    return AudioEngine::Instance().ListenerPosition();
}

void AudioListener::Position(Vec3 position) {
    AudioEngine::Instance().ListenerPosition(position);
}

float AudioListener::Volume() {
    return AudioEngine::Instance().ListenerVolume();
}

void AudioListener::Volume(float volume) {
    AudioEngine::Instance().ListenerVolume(volume);
}

}  // namespace Platform
