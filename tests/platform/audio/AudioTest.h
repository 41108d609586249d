#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/audio/WavFormat.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace AudioTests {

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Frames the output mixes per 1/60 s test frame.
constexpr int kFramesPerTestFrame = Platform::Audio::kMixRate / 60;

// A fresh world and content folder per test, with sound recorded to a wave file in that folder,
// so what a test played can be read back (and listened to).
class AudioTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::RegisterAudioTypes();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() / "siege-audio-tests" / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Platform::Content::SetRoot(folder_.string());
        Platform::Audio::Initialize(Platform::AudioMode::WaveFile(RecordingPath().string()));
    }

    void TearDown() override {
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path Folder() const { return folder_; }
    std::filesystem::path RecordingPath() const { return folder_ / "recording.wav"; }

    // Closes the output and reads back everything it mixed: 16-bit stereo at the mix rate.
    Platform::WavData Recording() const {
        Platform::Audio::Shutdown();
        return Platform::ParseWav(ReadFile(RecordingPath()), RecordingPath().string());
    }

    // A clip holding one value throughout, so the mix's level shows how many play at once.
    static Platform::AudioClip& Constant(const std::string& name, float seconds,
                                         int16_t value = 2000) {
        const auto frames = static_cast<size_t>(seconds * 22050.0F);
        return Platform::AudioClip::Create(name, std::vector<int16_t>(frames, value), 1, 22050);
    }

    static Platform::AudioSource& NewSource(const std::string& name = "Speaker") {
        return Platform::SceneObject::Create(name).AddComponent<Platform::AudioSource>();
    }

private:
    std::filesystem::path folder_;
};

// Mean absolute left-channel value of output frames [from, to) of a stereo recording.
inline double Level(const Platform::WavData& wav, int from, int to) {
    double sum = 0;
    for (int frame = from; frame < to; ++frame) {
        sum += std::abs(wav.samples.at(static_cast<size_t>(2 * frame)));
    }
    return sum / (to - from);
}

}  // namespace AudioTests
