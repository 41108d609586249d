#include "framework/presentation/RegisterPresentationTypes.h"

#include "framework/presentation/AnimationEventSounds.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/HelicopterGlobalSoundController.h"
#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/sound/AudioSystem.h"
#include "framework/presentation/sound/CollisionSoundController.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterPresentationTypes() {
    Platform::TypeRegistry::Instance().RegisterTypes<AnimationEventTranslator>();
    Platform::TypeRegistry::Instance()
        .RegisterTypes<GameSound, AudioSystem, AnimationEventSounds, CollisionSoundController,
                       HelicopterGlobalSoundController, AudioController>();
}

}  // namespace VORKEngine
