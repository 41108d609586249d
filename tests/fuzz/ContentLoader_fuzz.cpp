// libFuzzer target for the content loader: any text, loaded as a scene and as a content file (a
// template, then cloned, or a data asset), either loads and then runs a few frames, or is
// refused with one ContentError; nothing else may happen. The game's own content is reachable
// beside the fuzzed file, so references to its assets and templates resolve.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/Setup.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneObject.h"

namespace {

// Warnings are expected on odd input; printing them would only slow the fuzzer down.
class QuietLog : public Platform::LogSink {
public:
    void Write(Platform::LogKind /*kind*/, std::string_view /*text*/) override {}
};

// A content folder of links to the game's own folders, plus one for the fuzzed file.
const std::filesystem::path& FuzzRoot() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("siege_fuzz_content_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "fuzz");
        for (const auto& entry : std::filesystem::directory_iterator(SIEGE_CONTENT_DIR)) {
            std::filesystem::create_directory_symlink(entry.path(),
                                                      folder / entry.path().filename());
        }
        return folder;
    }();
    return root;
}

void Fresh() {
    Platform::RunState::Reset();
    Platform::Content::SetRoot(FuzzRoot().string());
}

void LoadAsScene(const std::string& text) {
    Fresh();
    try {
        Platform::Content::LoadSceneFromText(text, "Fuzz");
    } catch (const Platform::ContentError&) {
        return;
    }
    Platform::HeadlessDriver().RunFrames(3);
}

void LoadAsFile(const std::string& text) {
    Fresh();
    std::ofstream(FuzzRoot() / "fuzz" / "Input.json", std::ios::binary | std::ios::trunc) << text;
    Platform::Object* loaded = nullptr;
    try {
        loaded = Platform::Content::LoadAnyAsset("fuzz/Input");
    } catch (const Platform::ContentError&) {
        return;
    }
    if (auto* original = dynamic_cast<Platform::SceneObject*>(loaded)) {
        Platform::Instantiate(*original);
        Platform::HeadlessDriver().RunFrames(3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static QuietLog quiet;
    Platform::Log::SetSink(&quiet);
    App::RegisterAllTypes();
    App::StartAudio(false);
    std::atexit([] { std::filesystem::remove_all(FuzzRoot()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LoadAsScene(text);
    LoadAsFile(text);
    return 0;
}
