/*
 * Checks AudioSource playback by stepping test frames and then measuring the wave file the output
 * recorded. A test gives a source a clip of constant value, plays it, runs frames, and compares
 * the mean level in chosen windows, so the level tells how many sounds overlap. Each test frame
 * mixes kFramesPerTestFrame output frames, which ties positions in the file to frame counts.
 * Recording() shuts the output down before reading, so it has to follow the last frame of
 * interest. Other tests cover the null output, recording errors, busy voices and resets between
 * runs.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/VoicePool.h"
#include "platform/content/Content.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/audio/AudioTest.h"

using AudioTests::kFramesPerTestFrame;
using AudioTests::Level;
using Platform::Audio;
using Platform::AudioClip;
using Platform::AudioMode;
using Platform::AudioOutputKind;
using Platform::AudioSource;

namespace {

class AudioSourceTest : public AudioTests::AudioTest {};

TEST_F(AudioSourceTest, HeadlessRunRecordsWhatItPlayed) {
    AudioSource& source = NewSource();
    source.Clip(&Constant("tone", 0.25F));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The 0.25 s tone lasts 15 frames: after 12 it still plays, after 30 it has ended.
    Frames(12);
    EXPECT_TRUE(source.IsPlaying());
    Frames(18);
    EXPECT_FALSE(source.IsPlaying());

    const Platform::WavData wav = Recording();
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, Audio::kMixRate);
    // Two samples per output frame, as the recording is stereo.
    ASSERT_EQ(wav.samples.size(), static_cast<size_t>(2 * 30 * kFramesPerTestFrame));
    // The quarter second of tone, then silence.
    EXPECT_GT(Level(wav, 100, Audio::kMixRate / 4 - 100), 500);
    // The windows stay 100 output frames clear of the tone's end, so the exact edge does not
    // affect the level.
    EXPECT_LT(Level(wav, Audio::kMixRate / 4 + 100, 30 * kFramesPerTestFrame), 2);
}

TEST_F(AudioSourceTest, ARecordingCoversFramesWithoutAnySource) {
    // The output must advance even when no source exists, or the tone would sit too early in the
    // file.
    Frames(30);
    AudioSource& source = NewSource();
    source.Clip(&Constant("tone", 0.25F));
    source.Play();
    Frames(30);
    // The tone ended after 15 of its 30 frames; removing its object must not stop the recording
    // from growing.
    Platform::Destroy(source.GetSceneObject());
    Frames(30);

    const Platform::WavData wav = Recording();
    ASSERT_EQ(wav.samples.size(), static_cast<size_t>(2 * 90 * kFramesPerTestFrame));
    // Silence, then the tone where it was played, then silence again.
    EXPECT_LT(Level(wav, 0, 30 * kFramesPerTestFrame - 100), 2);
    EXPECT_GT(Level(wav, 30 * kFramesPerTestFrame + 100, 30 * kFramesPerTestFrame + 1000), 500);
    EXPECT_LT(Level(wav, 60 * kFramesPerTestFrame + 100, 90 * kFramesPerTestFrame), 2);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEachOther) {
    AudioSource& source = NewSource();
    source.Clip(&Constant("bed", 1.0F));
    source.Loop(true);
    AudioClip& shot = Constant("shot", 0.2F);
    source.Play();
    source.PlayOneShot(&shot);
    Frames(3);
    source.PlayOneShot(&shot);
    Frames(20);
    EXPECT_TRUE(source.IsPlaying());

    // Shots start at 0 and 3 frames in, each 0.2 s long, over the looping bed.
    const Platform::WavData wav = Recording();
    const int shotFrames = Audio::kMixRate / 5;
    const int second = 3 * kFramesPerTestFrame;
    // The second shot ends 15 test frames in, so from there to frame 20 the bed plays alone and
    // serves as the unit.
    const double one = Level(wav, second + shotFrames + 200, 20 * kFramesPerTestFrame);
    EXPECT_GT(one, 500);
    // Relative to the bed alone: bed and first shot give 2, bed and both shots give 3, and once
    // the first shot has ended it is 2 again.
    EXPECT_NEAR(Level(wav, 200, second - 200) / one, 2.0, 0.05);
    EXPECT_NEAR(Level(wav, second + 200, shotFrames - 200) / one, 3.0, 0.05);
    EXPECT_NEAR(Level(wav, shotFrames + 200, second + shotFrames - 200) / one, 2.0, 0.05);
}

TEST_F(AudioSourceTest, VolumeMuteAndPitchShapeWhatIsHeard) {
    struct Case {
        float volume;
        bool mute;
        float pitch;
        double level;
        int framesPlaying;
    };
    // Reference: volume 1, pitch 1 plays 0.1 s (6 frames) at the unit level.
    const Case cases[] = {{1, false, 1, 1.0, 6},
                          {0.5F, false, 1, 0.5, 6},
                          {1, true, 1, 0.0, 6},
                          {1, false, 2, 1.0, 3},
                          {3, false, 1, 1.0, 6}};
    double unit = 0;
    for (const Case& c : cases) {
        // Recording() closed the output in the round before, so each case opens a new recording
        // that starts at its own first frame.
        Audio::Initialize(AudioMode::WaveFile(RecordingPath().string()));
        AudioSource& source = NewSource();
        source.Clip(&Constant("tone", 0.1F));
        source.Volume(c.volume);
        source.Mute(c.mute);
        source.Pitch(c.pitch);
        source.Play();
        int frames = 0;
        // The cap of 60 frames ends the loop should a sound never finish.
        while (source.IsPlaying() && frames < 60) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesPlaying) << "volume " << c.volume << " pitch " << c.pitch;
        const Platform::WavData wav = Recording();
        const double level = Level(wav, 100, kFramesPerTestFrame * c.framesPlaying - 100);
        if (unit == 0) {
            unit = level;
        }
        EXPECT_NEAR(level / unit, c.level, 0.03) << "volume " << c.volume << " mute " << c.mute;
    }
}

TEST_F(AudioSourceTest, DisabledSourceIsSilentAndStops) {
    // Disabling the component and deactivating its object have to behave alike, so both go through
    // the same steps.
    for (const bool deactivateObject : {false, true}) {
        Audio::Initialize(AudioMode::WaveFile(RecordingPath().string()));
        AudioSource& source = NewSource();
        source.Clip(&Constant("bed", 1.0F));
        source.Loop(true);
        source.Play();
        source.PlayOneShot(&Constant("shot", 1.0F));
        Frames(2);
        if (deactivateObject) {
            source.GetSceneObject().SetActive(false);
        } else {
            source.Enabled(false);
        }
        EXPECT_FALSE(source.IsPlaying());
        // Neither call may take effect while the source is off, nor be kept for later: "late" must
        // not be heard after the source is enabled again.
        source.Play();
        source.PlayOneShot(&Constant("late", 1.0F));
        EXPECT_FALSE(source.IsPlaying());
        Frames(4);
        // Enabled again, it stays quiet until asked to play.
        source.GetSceneObject().SetActive(true);
        source.Enabled(true);
        Frames(4);
        EXPECT_FALSE(source.IsPlaying());

        const Platform::WavData wav = Recording();
        EXPECT_GT(Level(wav, 100, 2 * kFramesPerTestFrame - 100), 500);
        // Sound belongs to the first 2 of the 10 frames only. The rest covers the 4 frames
        // switched off and the 4 after switching on.
        EXPECT_LT(Level(wav, 2 * kFramesPerTestFrame + 100, 10 * kFramesPerTestFrame), 2)
            << (deactivateObject ? "object deactivated" : "component disabled");
    }
}

TEST_F(AudioSourceTest, PlayOnEnableStartsTheClipOnEveryEnable) {
    AudioTests::WriteFile(Folder() / "sounds" / "rotor.wav",
                          Platform::EncodeWav(1, 22050, std::vector<int16_t>(2205, 900)));
    const std::string asset =
        R"({"type": "Platform.AudioClip", "fields": {"file": "sounds/rotor.wav"}})";
    AudioTests::WriteFile(Folder() / "sounds" / "rotor.json", {asset.begin(), asset.end()});
    // Both components load disabled, so the test picks the moment of enabling. They differ only in
    // playOnEnable.
    Platform::Content::LoadSceneFromText(R"({"objects": [
        {"name": "Helicopter", "components": [{"type": "Platform.AudioSource", "enabled": false,
         "fields": {"clip": {"asset": "sounds/rotor"}, "loop": true, "playOnEnable": true}}]},
        {"name": "Plain", "components": [{"type": "Platform.AudioSource", "enabled": false,
         "fields": {"clip": {"asset": "sounds/rotor"}, "loop": true}}]}]})",
                                         "scene");
    auto* helicopter = Platform::SceneManager::FindFirstComponent<AudioSource>();
    ASSERT_NE(helicopter, nullptr);
    EXPECT_TRUE(helicopter->PlayOnEnable());
    EXPECT_TRUE(helicopter->Loop());
    EXPECT_FALSE(helicopter->IsPlaying());

    AudioSource* plain =
        Platform::SceneManager::ActiveScene().RootAt(1).GetComponent<AudioSource>();
    ASSERT_NE(plain, nullptr);
    // Without playOnEnable, enabling leaves the source quiet even though it has a looping clip.
    plain->Enabled(true);
    EXPECT_FALSE(plain->IsPlaying());

    helicopter->Enabled(true);
    EXPECT_TRUE(helicopter->IsPlaying());
    // The clip lasts 0.1 s, or 6 frames, so it is the loop that keeps it going after 10.
    Frames(10);
    EXPECT_TRUE(helicopter->IsPlaying());
    helicopter->Enabled(false);
    EXPECT_FALSE(helicopter->IsPlaying());
    // A second enable starts the clip again, not just the first one after loading.
    helicopter->Enabled(true);
    EXPECT_TRUE(helicopter->IsPlaying());
}

TEST_F(AudioSourceTest, MissingDeviceFallsBackToNullAndSaysSoOnce) {
    Audio::Initialize(AudioMode::Device("no such sound device"));
    EXPECT_EQ(Audio::Output(), AudioOutputKind::Null);
    AudioSource& source = NewSource();
    source.Clip(&Constant("tone", 0.1F));
    // Three rounds of clip and one-shot, each finished within its 10 frames, must leave a single
    // message in the log.
    for (int i = 0; i < 3; ++i) {
        source.Play();
        source.PlayOneShot(source.Clip());
        EXPECT_TRUE(source.IsPlaying());
        Frames(10);
        EXPECT_FALSE(source.IsPlaying());
    }
    const auto messages = log.Messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find("null output"), std::string::npos) << messages[0];
}

// Nobody hears the null output, so it mixes nothing; its sounds end on the very frames a
// recording's do, through pitch changes, a loop let go, and one-shots crowding the voices.
TEST_F(AudioSourceTest, TheNullOutputEndsSoundsOnTheFramesARecordingDoes) {
    std::string heard[2];
    for (const AudioMode& mode :
         {AudioMode::WaveFile(RecordingPath().string()), AudioMode::Null()}) {
        // Clears the previous mode's sources so that both modes start from the same empty world.
        Platform::RunState::Reset();
        Audio::Initialize(mode);
        AudioSource& tone = NewSource("Tone");
        tone.Clip(&Constant("tone", 0.1F));
        AudioSource& bed = NewSource("Bed");
        bed.Clip(&Constant("bed", 0.25F));
        bed.Loop(true);
        bed.Play();
        AudioClip& shot = Constant("shot", 0.3F);
        // Slot 0 holds the recording's timeline and slot 1 the null output's, with two characters
        // per frame: one for the tone, one for the bed.
        std::string& timeline = heard[mode.kind == AudioOutputKind::Null ? 1 : 0];
        for (int frame = 0; frame < 90; ++frame) {
            // At pitch 1 the tone lasts 6 frames, at 0.7 about 8.6 and at 2.5 only 2.4, so its end
            // falls at different points before the restart 10 frames later.
            if (frame % 10 == 0) {
                tone.Play();
            }
            if (frame == 20) {
                tone.Pitch(0.7F);
            }
            if (frame == 40) {
                tone.Pitch(2.5F);
            }
            if (frame == 50) {
                bed.Loop(false);
            }
            // Adds 0, 1, 2 and 3 shots in turn, six every 4 frames. As a shot lasts 18 frames,
            // about 27 would overlap if none were cut.
            for (int i = 0; i < frame % 4; ++i) {
                bed.PlayOneShot(&shot);
            }
            Frame();
            timeline += tone.IsPlaying() ? 'T' : '.';
            timeline += bed.IsPlaying() ? 'B' : '.';
        }
    }
    EXPECT_EQ(heard[1], heard[0]);
    // Two timelines in which nothing ever played would match as well, so the tone has to show up.
    EXPECT_NE(heard[0].find('T'), std::string::npos);
    EXPECT_NE(heard[0].find(".."), std::string::npos);
}

TEST_F(AudioSourceTest, UnwritableRecordingIsAnErrorNamingTheFile) {
    const std::string path = (Folder() / "no such folder" / "out.wav").string();
    try {
        Audio::Initialize(AudioMode::WaveFile(path));
        FAIL() << "opened";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    // Sound still has somewhere to go.
    AudioSource& source = NewSource();
    source.Clip(&Constant("tone", 0.1F));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Audio::Output(), AudioOutputKind::Null);
}

TEST_F(AudioSourceTest, ARecordingThatCannotBeWrittenSaysWhyOnceShutDown) {
    const std::string folder = Folder().string();
    try {
        // A directory cannot be opened for writing, so this fails at once, inside Initialize.
        Audio::Initialize(AudioMode::WaveFile(folder));
        FAIL() << "opened";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot write the audio recording '" + folder + "' (Is a directory)");
    }
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    }
    // On Linux /dev/full opens normally but refuses every write for lack of space. Initialize
    // therefore succeeds, and the failure can only be reported later, through RecordingError().
    Audio::Initialize(AudioMode::WaveFile("/dev/full"));
    AudioSource& source = NewSource();
    source.Clip(&Constant("tone", 0.5F));
    source.Play();
    Frames(30);
    Audio::Shutdown();
    EXPECT_EQ(Audio::RecordingError(),
              "cannot write the audio recording '/dev/full' (No space left on device)");
    // A recording that works clears it.
    Audio::Initialize(AudioMode::WaveFile(RecordingPath().string()));
    Audio::Shutdown();
    EXPECT_EQ(Audio::RecordingError(), "");
}

TEST_F(AudioSourceTest, BusyVoicesNeverCutASourcesOwnClip) {
    AudioSource& source = NewSource();
    source.Clip(&Constant("bed", 1.0F));
    source.Loop(true);
    source.Play();
    AudioClip& shot = Constant("shot", 0.5F);
    // The shots all ask for a voice in the same frame as the looping bed, whose own voice must not
    // be taken for them.
    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot(&shot);
    }
    EXPECT_TRUE(source.IsPlaying());
    // 60 frames are 1 s, twice the length of a shot, so every shot is over while the bed loops on.
    Frames(60);
    EXPECT_TRUE(source.IsPlaying());
    // Finished shots gave their voices back: a new source still gets one.
    AudioSource& other = NewSource("Other");
    other.Clip(&shot);
    other.Play();
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioSourceTest, SoundKeepsGoingAfterAPlatformReset) {
    AudioSource& before = NewSource();
    before.Clip(&Constant("tone", 0.1F));
    before.Play();
    // The first source is gone after this, so its reference must not be used again.
    Platform::RunState::Reset();
    AudioSource& after = NewSource();
    after.Clip(&Constant("tone", 0.1F));
    after.Play();
    EXPECT_TRUE(after.IsPlaying());
    // Only the frame hook lets a loopback output advance: it must be back.
    Frames(10);
    EXPECT_FALSE(after.IsPlaying());
}

TEST_F(AudioSourceTest, ASecondRunHearsNothingOfTheFirstOnTheSameOutput) {
    Platform::AudioListener::Position({1, 2, 3});
    // Set away from the defaults so the reset has something to undo. The volume also makes the
    // first run a quarter as loud as the second.
    Platform::AudioListener::Volume(0.25F);
    AudioSource& first = NewSource("First");
    first.Clip(&Constant("bed", 1.0F));
    first.Loop(true);
    first.Play();
    Frames(30);
    // Every voice busy as the run ends.
    AudioClip& shot = Constant("shot", 1.0F);
    // With the bed already holding a voice, this asks for one more than the pool has, so none is
    // free.
    for (size_t i = 0; i < Platform::VoicePool::kVoiceCount; ++i) {
        first.PlayOneShot(&shot);
    }

    // The reset ends the run but keeps the output open: both runs land in one recording, 30 frames
    // each.
    Platform::RunState::Reset();
    EXPECT_EQ(Audio::Output(), AudioOutputKind::WaveFile);
    EXPECT_EQ(Platform::AudioListener::Position(), Platform::Vec3::Zero());
    EXPECT_EQ(Platform::AudioListener::Volume(), 1.0F);
    AudioSource& second = NewSource("Second");
    second.Clip(&Constant("bed", 1.0F));
    second.Loop(true);
    second.Play();
    Frames(30);
    EXPECT_TRUE(second.IsPlaying());

    // The second run's bed alone, at the listener's full volume: four times the first.
    const Platform::WavData wav = Recording();
    ASSERT_EQ(wav.samples.size(), static_cast<size_t>(2 * 60 * kFramesPerTestFrame));
    const double firstRun = Level(wav, 100, 30 * kFramesPerTestFrame - 100);
    const double secondRun =
        Level(wav, 30 * kFramesPerTestFrame + 100, 60 * kFramesPerTestFrame - 100);
    EXPECT_GT(firstRun, 100);
    // 1 / 0.25 = 4. Shots or a bed left over from the first run would add to the second level and
    // push the ratio higher.
    EXPECT_NEAR(secondRun / firstRun, 4.0, 0.1);
}

TEST_F(AudioSourceTest, ClipDestroyedWhilePlayingFallsSilent) {
    AudioSource& source = NewSource();
    source.Clip(&Constant("bed", 1.0F));
    source.Loop(true);
    source.Play();
    Frames(2);
    // This destroys the clip while the source still refers to it. The source must then report no
    // clip, and Play must start nothing.
    Platform::Content::Reset();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), nullptr);
    source.Play();
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
