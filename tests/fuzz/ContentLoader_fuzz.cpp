// libFuzzer target for the content loader: any text loaded as a scene either loads, and then
// runs a few frames, or is refused with one ContentError; nothing else may happen. Authored
// assets and templates come from the game's content folder, so references to them resolve.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Setup.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/HeadlessDriver.h"

namespace {

// Warnings are expected on odd input; printing them would only slow the fuzzer down.
class QuietLog : public Platform::LogSink {
public:
    void Write(Platform::LogKind /*kind*/, std::string_view /*text*/) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static QuietLog quiet;
    Platform::Log::SetSink(&quiet);
    App::RegisterAllTypes();
    App::StartAudio(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::FrameLoop::Reset();
    Platform::Content::Reset();
    Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Platform::Content::LoadSceneFromText(text, "Fuzz");
    } catch (const Platform::ContentError&) {
        return 0;
    }
    Platform::HeadlessDriver().RunFrames(3);
    return 0;
}
