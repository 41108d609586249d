#include "app/MainScene.h"

#include <cstdio>

#include "platform/content/Content.h"
#include "platform/core/Random.h"
#include "platform/scene/RunState.h"

namespace App {

Platform::Scene* LoadMainScene(const Options& options) {
    Platform::RunState::Reset();
    Platform::Content::SetRoot(options.contentDir.empty() ? SIEGE_CONTENT_DIR : options.contentDir);
    Platform::Random::Seed(options.seed);
    try {
        return &Platform::Content::LoadScene("scenes/Main");
    } catch (const Platform::ContentError& e) {
        std::fprintf(stderr, "siege: %s\n", e.what());
        return nullptr;
    }
}

}  // namespace App
