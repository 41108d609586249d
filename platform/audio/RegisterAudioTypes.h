#pragma once

namespace Platform {

// Registers the audio clip asset and the audio source component, so content can name them.
void RegisterAudioTypes();

}  // namespace Platform
