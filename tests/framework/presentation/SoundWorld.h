#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/presentation/RegisterPresentationTypes.h"
#include "framework/presentation/sound/AudioSystemExtensions.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavFormat.h"
#include "platform/content/Content.h"
#include "platform/content/DataAsset.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace SoundTests {

using Platform::AudioClip;
using Platform::AudioSource;
using VORKEngine::GameSound;

// A fresh world per test whose sound goes nowhere: no sound card needed.
class SoundWorld : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        VORKEngine::RegisterPresentationTypes();
        Platform::Audio::Initialize(Platform::AudioMode::Null());
    }
    void TearDown() override {
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
        std::filesystem::remove(RecordingPath());
    }

    // From here on the output mixes into a file, so a test can hear what was played.
    static void StartRecording() {
        Platform::Audio::Initialize(Platform::AudioMode::WaveFile(RecordingPath().string()));
    }
    // Closes the recording and gives the mean left-channel level of its first four frames,
    // back to silence afterwards.
    static double RecordedLevel() {
        Platform::Audio::Shutdown();
        std::ifstream in(RecordingPath(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        const Platform::WavData wav = Platform::ParseWav(bytes, RecordingPath().string());
        Platform::Audio::Initialize(Platform::AudioMode::Null());
        constexpr int kSkipped = 100;
        constexpr int kFrames = 4 * Platform::Audio::kMixRate / 60;
        double sum = 0;
        for (int frame = kSkipped; frame < kFrames; ++frame) {
            sum += std::abs(wav.samples.at(static_cast<size_t>(2 * frame)));
        }
        return sum / (kFrames - kSkipped);
    }

    // A clip holding one value throughout, so a recording's level shows how many play at once.
    static AudioClip& Clip(const std::string& name, float seconds = 0.5F, int16_t value = 1000) {
        const auto frames = static_cast<size_t>(seconds * 22050.0F);
        return AudioClip::Create(name, std::vector<int16_t>(frames, value), 1, 22050);
    }

    static GameSound& Sound(float cooldown, int32_t clips = 1) {
        auto& sound = Platform::DataAsset::CreateInstance<GameSound>();
        sound.cooldown = cooldown;
        for (int32_t i = 0; i < clips; ++i) {
            sound.clipVariants.emplace_back(Clip("variant " + std::to_string(i)));
        }
        return sound;
    }

    static AudioSource& Source(const std::string& name = "Speaker") {
        return Platform::SceneObject::Create(name).AddComponent<AudioSource>();
    }

    // Every play gives the source a pitch from the sound's span, which never holds 0: a source
    // whose pitch was 0 before a request played if it holds another one afterwards.
    static void ArmProbe(AudioSource& source) { source.Pitch(0.0F); }
    static bool Played(const AudioSource& source) { return source.Pitch() != 0.0F; }

    static std::filesystem::path RecordingPath() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() /
               (std::string("siege-sound-") + test->test_suite_name() + "." + test->name() +
                ".wav");
    }

    // Asks for the sound the way game code does; true when it played.
    static bool Request(AudioSource& source, GameSound& sound) {
        ArmProbe(source);
        VORKEngine::Extensions::AudioSystemExtensions::PlaySound(source, sound);
        return Played(source);
    }
};

}  // namespace SoundTests
