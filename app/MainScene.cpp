#include "app/MainScene.h"

#include <cstdio>

#include "app/Setup.h"
#include "platform/content/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/scene/RunState.h"

namespace App {

Platform::Scene* LoadMainScene(const Options& options, bool soundOnDevice) {
    Platform::RunState::Reset();
    Platform::Content::SetRoot(ContentFolder(options));
    Platform::Random::Seed(options.seed);
    try {
        // After the reset, which drops every frame hook: the output's hook has to be in from the
        // run's first frame, so a recording covers a scene without a single sound source too.
        // It throws when the recording cannot be written.
        StartAudio(soundOnDevice, options.recordFile);
        return &Platform::Content::LoadScene("scenes/Main");
    } catch (const Platform::Error& e) {
        std::fprintf(stderr, "siege: %s\n", e.what());
        return nullptr;
    }
}

}  // namespace App
