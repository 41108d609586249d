// libFuzzer target for the content loader: any text, loaded as a scene and as a content file (a
// template, then cloned, or a data asset), either loads and then runs a few frames, or is
// refused with one ContentError; checked as the content check loads a file, it reports what it
// finds and throws nothing; nothing else may happen. A copy of the game's own content lies
// beside the fuzzed file, so references to its assets and templates resolve. Lines of just "%%"
// split the text into several files: what comes before the first is the text loaded, the k-th
// part after it is the file fuzz/k, so an input can hold chains of templates of its own.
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

// A copy of the game's content, plus a folder for the fuzzed files. A copy, not links: content
// may name nothing outside its folder, symbolic links included.
const std::filesystem::path& FuzzRoot() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("siege_fuzz_content_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::copy(SIEGE_CONTENT_DIR, folder, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder / "fuzz");
        return folder;
    }();
    return root;
}

void Fresh() {
    Platform::RunState::Reset();
    Platform::Content::SetRoot(FuzzRoot().string());
}

// The text before the first "%%" line; the parts after it become fuzz/1, fuzz/2, ...
std::string WriteParts(const std::string& text) {
    constexpr std::string_view kSplit = "\n%%\n";
    const size_t first = text.find(kSplit);
    size_t at = first;
    for (int part = 1; at != std::string::npos; ++part) {
        const size_t begin = at + kSplit.size();
        at = text.find(kSplit, begin);
        const size_t end = at == std::string::npos ? text.size() : at;
        std::ofstream(FuzzRoot() / "fuzz" / (std::to_string(part) + ".json"),
                      std::ios::binary | std::ios::trunc)
            << std::string_view(text).substr(begin, end - begin);
    }
    return text.substr(0, first);
}

void RemoveParts() {
    for (const auto& entry : std::filesystem::directory_iterator(FuzzRoot() / "fuzz")) {
        std::filesystem::remove(entry.path());
    }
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

// The check reads past errors, so it reaches what a plain load never does after the first one.
void CheckAsFile(const std::string& text) {
    Fresh();
    std::ofstream(FuzzRoot() / "fuzz" / "Input.json", std::ios::binary | std::ios::trunc) << text;
    Platform::Content::Check("fuzz/Input");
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
    const std::string text = WriteParts(std::string(reinterpret_cast<const char*>(data), size));
    LoadAsScene(text);
    LoadAsFile(text);
    CheckAsFile(text);
    RemoveParts();
    return 0;
}
