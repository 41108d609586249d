/*
 * Forwards each static call to the one AudioEngine, which holds the output and its state; nothing
 * is kept here.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioEngine.h"

namespace Platform {

void Audio::Initialize(const AudioMode& mode) {
    AudioEngine::Instance().Open(mode);
}

void Audio::Shutdown() {
    AudioEngine::Instance().Close();
}

AudioOutputKind Audio::Output() {
    return AudioEngine::Instance().Output();
}

std::string Audio::RecordingError() {
    return AudioEngine::Instance().RecordingError();
}

}  // namespace Platform
