/*
 * Hands the clip and source types to the shared type registry in one call.
 */
#include "platform/audio/RegisterAudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void RegisterAudioTypes() {
    TypeRegistry::Instance().RegisterTypes<AudioClip, AudioSource>();
}

}  // namespace Platform
