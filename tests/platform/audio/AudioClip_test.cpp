/*
 * Checks the three ways to get an AudioClip: straight from a WAV file, through a JSON content
 * asset that names a WAV, and from samples in memory. The tests write real files into the
 * fixture's folder, which is also the content root, then load them and compare name, length and
 * samples. The failure tests check which file an error blames, since an asset involves two.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/WavFormat.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "tests/platform/audio/AudioTest.h"

using Platform::AudioClip;
using Platform::Content;
using Platform::ContentError;

namespace {

class AudioClipTest : public AudioTests::AudioTest {
protected:
    // Takes an asset path as LoadAsset does, without the extension, and adds ".json" to get the
    // file.
    void WriteAsset(const std::string& path, const std::string& json) const {
        const std::string text = json;
        AudioTests::WriteFile(Folder() / (path + ".json"), {text.begin(), text.end()});
    }
};

TEST_F(AudioClipTest, LoadsAWavFileFromDisk) {
    // 11025 frames of two channels at 22050 Hz last 0.5 s. The count per channel is half the
    // number of samples.
    const std::vector<int16_t> samples(2 * 11025, 7);
    AudioTests::WriteFile(Folder() / "drum.wav", Platform::EncodeWav(2, 22050, samples));
    const AudioClip& clip = AudioClip::LoadWav((Folder() / "drum.wav").string());
    EXPECT_EQ(clip.Name(), "drum");
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.SampleRate(), 22050);
    EXPECT_EQ(clip.SamplesPerChannel(), 11025);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5F);
    EXPECT_EQ(std::vector<int16_t>(clip.Samples().begin(), clip.Samples().end()), samples);
}

TEST_F(AudioClipTest, ContentAssetReadsTheWavItNames) {
    AudioTests::WriteFile(Folder() / "sounds" / "hit.wav",
                          Platform::EncodeWav(1, 22050, std::vector<int16_t>(2205, -3)));
    WriteAsset("sounds/hit",
               R"({"type": "Platform.AudioClip", "fields": {"file": "sounds/hit.wav"}})");
    // The asset path leaves out the root and the extension, while File() keeps the path just as
    // the JSON spells it. 2205 mono samples at 22050 Hz make 0.1 s.
    const auto& clip = Content::LoadAsset<AudioClip>("sounds/hit");
    EXPECT_EQ(clip.Name(), "hit");
    EXPECT_EQ(clip.File(), "sounds/hit.wav");
    EXPECT_EQ(clip.AssetPath(), "sounds/hit");
    EXPECT_FLOAT_EQ(clip.Length(), 0.1F);
    EXPECT_EQ(clip.Samples()[0], -3);
}

TEST_F(AudioClipTest, ContentErrorsNameTheFileAtFault) {
    auto bytes = Platform::EncodeWav(1, 22050, std::vector<int16_t>(10, 1));
    // The data chunk still claims 20 bytes for its 10 samples, but only 16 are left.
    bytes.resize(bytes.size() - 4);
    AudioTests::WriteFile(Folder() / "sounds" / "cut.wav", bytes);
    const std::string root = Folder().string() + "/";
    struct Case {
        const char* asset;
        const char* json;
        std::string file;
        const char* problem;
    };
    // A WAV that exists but is malformed is blamed itself. When the WAV is missing or was not
    // named at all, the blame goes to the JSON asset, where the mistake has to be corrected.
    const Case cases[] = {
        {"sounds/cut", R"({"type": "Platform.AudioClip", "fields": {"file": "sounds/cut.wav"}})",
         root + "sounds/cut.wav", "truncated"},
        {"sounds/gone", R"({"type": "Platform.AudioClip", "fields": {"file": "sounds/gone.wav"}})",
         root + "sounds/gone.json", "cannot read the WAV file"},
        {"sounds/none", R"({"type": "Platform.AudioClip"})", root + "sounds/none.json",
         "expected the path of a WAV file"},
    };
    for (const Case& c : cases) {
        WriteAsset(c.asset, c.json);
        try {
            Content::LoadAsset<AudioClip>(c.asset);
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), c.file);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
    // Loaded directly there is no asset to blame, so the missing WAV is named.
    try {
        AudioClip::LoadWav(root + "missing.wav");
        ADD_FAILURE() << "missing file loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), root + "missing.wav");
    }
}

TEST_F(AudioClipTest, CreateChecksItsSamples) {
    // 8000 samples over 2 channels are 4000 frames, which last 0.5 s at 8000 Hz.
    const AudioClip& clip = AudioClip::Create("beep", std::vector<int16_t>(8000, 1), 2, 8000);
    EXPECT_EQ(clip.Name(), "beep");
    EXPECT_FLOAT_EQ(clip.Length(), 0.5F);
    // Refused in turn: no channels, three channels, a rate of 100 Hz, three samples that do not
    // fill whole stereo frames, and no samples at all.
    EXPECT_THROW(AudioClip::Create("a", {1, 2}, 0, 22050), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("a", {1, 2}, 3, 22050), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("a", {1, 2}, 1, 100), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("a", {1, 2, 3}, 2, 22050), Platform::ArgumentException);
    EXPECT_THROW(AudioClip::Create("a", {}, 1, 22050), Platform::ArgumentException);
}

}  // namespace
