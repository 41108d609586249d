// synth [--seed N] [--out FOLDER]
// Writes every game sound as a mono 16-bit WAV into FOLDER (content/sounds of the source tree
// by default), with a clip asset beside each that content refers to as "sounds/<name>".
// The same seed writes the same bytes.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/audio/WavFormat.h"
#include "tools/synth/GameSounds.h"
#include "tools/synth/Synth.h"

namespace {

struct Options {
    uint64_t seed = Platform::Synth::kGameSoundsSeed;
    std::filesystem::path out = std::filesystem::path(SIEGE_CONTENT_DIR) / "sounds";
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            options.seed = std::stoull(argv[++i]);
        } else if (arg == "--out" && i + 1 < argc) {
            options.out = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

void WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The asset's path fields are relative to the content folder: the folder above out.
std::string AssetJson(const std::string& wavPath) {
    return "{\n  \"type\": \"Platform.AudioClip\",\n  \"fields\": {\"file\": \"" + wavPath +
           "\"}\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        if (!Parse(argc, argv, options)) {
            std::fprintf(stderr, "usage: synth [--seed N] [--out FOLDER]\n");
            return 2;
        }
        std::filesystem::create_directories(options.out);
        const std::string folder = options.out.filename().string();
        for (const auto& sound : Platform::Synth::MakeGameSounds(options.seed)) {
            const auto wav = Platform::EncodeWav(1, Platform::Synth::kRate, sound.samples);
            WriteFile(options.out / (sound.name + ".wav"), wav.data(), wav.size());
            const std::string json = AssetJson(folder + "/" + sound.name + ".wav");
            WriteFile(options.out / (sound.name + ".json"), json.data(), json.size());
            std::printf("%s/%s.wav  %.2f s%s\n", options.out.string().c_str(), sound.name.c_str(),
                        static_cast<double>(sound.samples.size()) / Platform::Synth::kRate,
                        sound.loops ? "  (loop)" : "");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
