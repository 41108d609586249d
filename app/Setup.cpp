/*
 * Does two pieces of start-up work: making types known by name and choosing where sound goes.
 * Registration is called once from main, ahead of the content check and every kind of run.
 * StartAudio is called later, from LoadMainScene, after the run's reset.
 */
#include "app/Setup.h"

#include "framework/analytics/RegisterAnalyticsTypes.h"
#include "framework/behaviour/RegisterBehaviourTypes.h"
#include "framework/core/RegisterCoreTypes.h"
#include "framework/diagnostics/RegisterDiagnosticsTypes.h"
#include "framework/economy/RegisterEconomyTypes.h"
#include "framework/presentation/RegisterPresentationTypes.h"
#include "framework/units/RegisterUnitsTypes.h"
#include "game/RegisterGameTypes.h"
#include "platform/animation/RegisterAnimationTypes.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

namespace App {

// Goes from the platform through the framework to the game. A new module's register function has
// to be added here for content to find its types.
void RegisterAllTypes() {
    Platform::RegisterAnimationTypes();
    Platform::RegisterAudioTypes();
    Platform::RegisterPhysicsTypes();
    Platform::RegisterRenderTypes();
    Platform::RegisterUiTypes();
    VORKEngine::RegisterCoreTypes();
    VORKEngine::RegisterBehaviourTypes();
    VORKEngine::RegisterUnitsTypes();
    VORKEngine::RegisterPresentationTypes();
    VORKEngine::RegisterEconomyTypes();
    VORKEngine::RegisterAnalyticsTypes();
    VORKEngine::RegisterDiagnosticsTypes();
    RegisterGameTypes();
}

// The device takes precedence, and recordFile is looked at only without it: false with "run.wav"
// mixes into that file, false with an empty name gives the null output.
void StartAudio(bool withDevice, const std::string& recordFile) {
    if (withDevice) {
        Platform::Audio::Initialize(Platform::AudioMode::Device());
    } else if (!recordFile.empty()) {
        Platform::Audio::Initialize(Platform::AudioMode::WaveFile(recordFile));
    } else {
        Platform::Audio::Initialize(Platform::AudioMode::Null());
    }
}

}  // namespace App
