/*
 * Checks the controller that manages four audio sources: volumes, counted mutes, clips, and
 * gradual changes of the music factor. The fixture hands it the sources and runs one frame, and
 * the tests then drive it and read the results back from the sources. Volume changes and the music
 * switch are routines: their first step happens inside the starting call and each later one in a
 * frame, so frame 0 in the tests means "right after the call". Both work on the same music factor,
 * and a new change can replace a running routine.
 */
#include "framework/presentation/sound/AudioController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/FrameLoop.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using Platform::SceneObject;
using VORKEngine::AudioController;

// Frames of 1/16 s: the switch's steps of 2 × 1/16 are exact, as are the halvings below.
constexpr float kStep = 1.0F / 16.0F;

class AudioControllerTest : public SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        controller = &SceneObject::Create("Audio").AddComponent<AudioController>();
        music = &Source("Music");
        sound = &Source("Sound");
        ambiant = &Source("Ambiant");
        other = &Source("Other");
        controller->AudioSourceMusic = music;
        controller->AudioSourceSound = sound;
        controller->AudioSourceAmbiant = ambiant;
        controller->AudioSourceOther = other;
        // Routines read the step of the frame before they start.
        Step();
    }

    // Runs exactly one frame of fixed length, so the number of calls tells how many steps a
    // routine has taken.
    static void Step() { Platform::FrameLoop::RunFrame(kStep); }

    static void Loop(AudioSource& source, AudioClip& clip) {
        source.Clip(&clip);
        source.Loop(true);
        source.Play();
    }

    AudioController* controller = nullptr;
    AudioSource* music = nullptr;
    AudioSource* sound = nullptr;
    AudioSource* ambiant = nullptr;
    AudioSource* other = nullptr;
};

TEST_F(AudioControllerTest, VolumesAreSettingsTimesFactors) {
    // The other source belongs to no setting or factor. Its odd volume of 0.7 must survive every
    // case below.
    other->Volume(0.7F);
    const struct {
        float musicSetting, musicFactor, soundSetting, soundFactor, ambiantShare;
        float music, sound, ambiant;
    } cases[] = {
        {1, 1, 1, 1, 1, 1, 1, 1},
        {0.5F, 0.5F, 1, 1, 1, 0.25F, 1, 1},
        {1, 1, 0.8F, 0.5F, 0.5F, 1, 0.4F, 0.2F},
        {0, 1, 1, 0, 1, 0, 0, 0},
    };
    // In the third row the sound volume is 0.8 × 0.5 = 0.4, and the ambient source takes its share
    // of that: 0.4 × 0.5 = 0.2. In the last row a sound factor of 0 silences the ambient source
    // too.
    for (const auto& c : cases) {
        controller->MusicSettingVolume(c.musicSetting);
        controller->MusicFactorVolume(c.musicFactor);
        controller->SoundSettingVolume(c.soundSetting);
        controller->SoundFactorVolume(c.soundFactor);
        controller->AmbiantVolume(c.ambiantShare);
        EXPECT_FLOAT_EQ(controller->MusicVolume(), c.music);
        EXPECT_FLOAT_EQ(controller->SoundVolume(), c.sound);
        EXPECT_FLOAT_EQ(ambiant->Volume(), c.ambiant);
        EXPECT_FLOAT_EQ(other->Volume(), 0.7F);
    }
}

TEST_F(AudioControllerTest, WritingAVolumeReappliesSettingsAndFactorsWhateverTheValue) {
    controller->MusicSettingVolume(0.5F);
    controller->SoundFactorVolume(0.5F);
    controller->AmbiantVolume(0.5F);
    music->Volume(0.1F);
    sound->Volume(0.1F);
    ambiant->Volume(0.1F);
    // The 0.9 is dropped, and the write only puts setting × factor back: music 0.5 × 1, sound 1 ×
    // 0.5. Writing the sound volume also restores the ambient source, to 0.5 × 0.5 = 0.25.
    controller->MusicVolume(0.9F);
    controller->SoundVolume(0.9F);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5F);
    EXPECT_FLOAT_EQ(sound->Volume(), 0.5F);
    EXPECT_FLOAT_EQ(ambiant->Volume(), 0.25F);
}

TEST_F(AudioControllerTest, MutingIsCountedAndNeverBelowZero) {
    // The count runs 0, 1, 2, 1, 0, 0, 1, 0. The third remove in a row meets a count of zero; if
    // it went to -1, the add after it would only reach 0 and leave the sources unmuted.
    const struct {
        bool add;
        bool muted;
    } steps[] = {{false, false}, {true, true},   {true, true}, {false, true},
                 {false, false}, {false, false}, {true, true}, {false, false}};
    int index = 0;
    for (const auto& step : steps) {
        if (step.add) {
            controller->AddMute();
        } else {
            controller->RemoveMute();
        }
        for (const AudioSource* source : {music, sound, ambiant, other}) {
            EXPECT_EQ(source->Mute(), step.muted)
                << source->GetSceneObject().Name() << " after step " << index;
        }
        EXPECT_EQ(controller->MusicMuted(), step.muted);
        ++index;
    }
}

TEST_F(AudioControllerTest, ReadingSoundMutedMutesTheSoundSourcesTogether) {
    EXPECT_FALSE(controller->SoundMuted());
    other->Mute(true);
    // This read has a side effect: finding the other source muted, it mutes the sound and ambient
    // sources as well. The music source is not part of the group.
    EXPECT_TRUE(controller->SoundMuted());
    EXPECT_TRUE(sound->Mute());
    EXPECT_TRUE(ambiant->Mute());
    EXPECT_FALSE(music->Mute());
    controller->SoundMuted(false);
    // The source is checked directly before the getter is called again, since the getter itself
    // can change mutes.
    EXPECT_FALSE(other->Mute());
    EXPECT_FALSE(controller->SoundMuted());
}

TEST_F(AudioControllerTest, StopAllSoundLeavesMusicAndTheOtherSourcePlaying) {
    for (AudioSource* source : {music, sound, ambiant, other}) {
        Loop(*source, Clip(source->GetSceneObject().Name()));
    }
    controller->StopAllSound();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(ambiant->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioControllerTest, TheAmbientClipStartsAtOnce) {
    ambiant->Loop(true);
    AudioClip& wind = Clip("wind");
    controller->SetAmbiantClip(&wind);
    EXPECT_EQ(ambiant->Clip(), &wind);
    // No frame has run since the clip was set, so playback begins inside the call.
    EXPECT_TRUE(ambiant->IsPlaying());
    controller->StopAmbiant();
    EXPECT_FALSE(ambiant->IsPlaying());
    controller->PlayAmbiant();
    EXPECT_TRUE(ambiant->IsPlaying());
}

TEST_F(AudioControllerTest, PlayRandomPlaysOneOfTheClipsOnTheOtherSourceAtPitchOne) {
    // Clips told apart by their level: 1, 2 and 3 units.
    const std::vector<Platform::Ref<AudioClip>> clips{
        &Clip("one", 0.5F, 1000), &Clip("two", 0.5F, 2000), &Clip("three", 0.5F, 3000)};
    StartRecording();
    other->PlayOneShot(clips[0]);
    Frames(4);
    // The level of the quietest clip is the unit for the rest of the test. The other clips are two
    // and three times as strong, so a recorded level divided by it tells which clip played.
    const double unit = RecordedLevel();
    // Guards the divisions below: with a near-silent recording the ratios would mean nothing.
    ASSERT_GT(unit, 100);

    std::set<long> heard;
    for (int i = 0; i < 8; ++i) {
        StartRecording();
        // A wrong pitch is set before each call, so reading 1 afterwards proves that PlayRandom
        // resets it.
        other->Pitch(1.7F);
        controller->PlayRandom(clips);
        EXPECT_EQ(other->Pitch(), 1.0F);
        Frames(4);
        const double units = RecordedLevel() / unit;
        // A ratio close to a whole number means that one clip was heard by itself and at its full
        // level.
        EXPECT_NEAR(units, std::round(units), 0.05);
        heard.insert(std::lround(units));
    }
    // With an even choice among three clips, eight plays of the same one have a chance of 3 / 3^8,
    // about 1 in 2187.
    EXPECT_GE(heard.size(), 2U);
    EXPECT_TRUE(std::includes(std::set<long>{1, 2, 3}.begin(), std::set<long>{1, 2, 3}.end(),
                              heard.begin(), heard.end()));

    StartRecording();
    other->Pitch(1.7F);
    // An empty list must not be indexed. The pitch is still reset, but nothing is played.
    controller->PlayRandom({});
    EXPECT_EQ(other->Pitch(), 1.0F);
    Frames(4);
    EXPECT_LT(RecordedLevel(), 2);
}

TEST_F(AudioControllerTest, AVolumeChangeMovesTheMusicFactorOneStepPerFrame) {
    controller->MusicSettingVolume(0.5F);
    controller->SetMusicVolumeFactor(0.0F, 0.5F);
    // The first step at once, then one per frame; close enough, it lands on the target.
    const float expected[] = {0.5F,      0.25F,      0.125F,      0.0625F, 0.03125F,
                              0.015625F, 0.0078125F, 0.00390625F, 0.0F};
    // Each step covers half of the remaining distance. After 0.00390625 the next half would be
    // 0.001953125, but the factor lands on 0 instead, which ends the routine. Powers of two are
    // exact in a float, hence the plain equality.
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        if (frame > 0) {
            Step();
        }
        EXPECT_EQ(controller->MusicFactorVolume(), expected[frame]) << "frame " << frame;
        EXPECT_EQ(music->Volume(), 0.5F * expected[frame]) << "frame " << frame;
    }
    // It has ended: nothing moves the factor any more.
    controller->MusicFactorVolume(0.7F);
    Step();
    EXPECT_EQ(controller->MusicFactorVolume(), 0.7F);
}

TEST_F(AudioControllerTest, SpeedFactorsOutsideZeroToOneJumpToTheTarget) {
    // A step adds (target - factor) × speed, so 0.25 gives 1 - 0.25 = 0.75. Used the same way, a
    // speed of 0 would never arrive and -0.5 would move away from the target, which is why such
    // values jump.
    const struct {
        float speedFactor;
        float firstStep;
    } cases[] = {{0.0F, 0.0F}, {1.0F, 0.0F}, {1.5F, 0.0F}, {-0.5F, 0.0F}, {0.25F, 0.75F}};
    for (const auto& c : cases) {
        controller->MusicFactorVolume(1.0F);
        controller->SetMusicVolumeFactor(0.0F, c.speedFactor);
        EXPECT_EQ(controller->MusicFactorVolume(), c.firstStep) << "speed " << c.speedFactor;
        Step();
    }
}

TEST_F(AudioControllerTest, ANewVolumeChangeReplacesTheRunningOne) {
    controller->SetMusicVolumeFactor(0.0F, 0.5F);
    Step();
    // The factor has gone 1, 0.5, 0.25 by now. If the first change kept running beside the new
    // one, it would pull the next value back towards 0.
    controller->SetMusicVolumeFactor(1.0F, 0.5F);
    // From 0.25 halfway to 1, and on towards 1 only.
    EXPECT_EQ(controller->MusicFactorVolume(), 0.625F);
    Step();
    EXPECT_EQ(controller->MusicFactorVolume(), 0.8125F);
}

TEST_F(AudioControllerTest, TheMusicSwitchFadesOutStaysSilentThenStartsTheNewClip) {
    // swapFrame is the first frame that shows the new clip, startFrame the first in which it
    // plays. The fade takes 1/8 per frame and begins in frame 0, so it reaches 0 in frame 7. The
    // silence of 0.5 s is 8 frames of 1/16 s, which gives frame 15, or frame 8 when there is no
    // fade.
    const struct {
        bool withOldClip;
        bool runByCaller;
        int swapFrame;
        int startFrame;
    } cases[] = {
        // 1 → 0 in steps of 1/8 (0.5 s), then 0.5 s of silence.
        {true, false, 7, 15},
        // Without music the factor starts at 0: the new clip goes in at once.
        {false, true, 0, 8},
    };
    for (const auto& c : cases) {
        AudioClip& march = Clip("march", 2.0F);
        AudioClip& battle = Clip("battle", 2.0F);
        // Clears what the previous case left on the source, so that the second case really begins
        // without music.
        music->Clip(nullptr);
        controller->MusicFactorVolume(1.0F);
        if (c.withOldClip) {
            Loop(*music, march);
        }
        music->Loop(true);
        // The switch must behave the same whether the controller starts it or the caller runs the
        // routine.
        if (c.runByCaller) {
            controller->StartRoutine(controller->SwithMisuc(&battle));
        } else {
            controller->StartSwithMisuc(&battle);
        }
        for (int frame = 0; frame <= c.startFrame; ++frame) {
            if (frame > 0) {
                Step();
            }
            const std::string at = "frame " + std::to_string(frame);
            if (frame < c.swapFrame) {
                // Frame 0 already shows 0.875, and frame 6, the last one with the old clip, shows
                // 0.125.
                EXPECT_EQ(controller->MusicFactorVolume(), 1.0F - 0.125F * (frame + 1)) << at;
                EXPECT_EQ(music->Clip(), &march) << at;
                EXPECT_TRUE(music->IsPlaying()) << at;
            } else if (frame < c.startFrame) {
                // The new clip is in place but not started during the silence. In the second case
                // the factor has dropped from 1 to 0 without a fade.
                EXPECT_EQ(controller->MusicFactorVolume(), 0.0F) << at;
                EXPECT_EQ(music->Clip(), &battle) << at;
                EXPECT_FALSE(music->IsPlaying()) << at;
            } else {
                EXPECT_EQ(controller->MusicFactorVolume(), 1.0F) << at;
                EXPECT_EQ(music->Clip(), &battle) << at;
                EXPECT_TRUE(music->IsPlaying()) << at;
            }
        }
        // Done: the factor is left alone from now on.
        controller->MusicFactorVolume(0.5F);
        Step();
        EXPECT_EQ(controller->MusicFactorVolume(), 0.5F);
    }
}

TEST_F(AudioControllerTest, AVolumeChangeToTheCurrentFactorLeavesARunningSwitchAlone) {
    const struct {
        float volume;
        bool switchFinishes;
    } cases[] = {{0.625F, true}, {0.25F, false}};
    for (const auto& c : cases) {
        AudioClip& march = Clip("march", 2.0F);
        AudioClip& battle = Clip("battle", 2.0F);
        controller->MusicFactorVolume(1.0F);
        Loop(*music, march);
        controller->StartSwithMisuc(&battle);
        Step();
        Step();
        // The starting call and two frames make three steps of 1/8: 1 - 0.375 = 0.625. The first
        // case below asks for exactly this value.
        ASSERT_EQ(controller->MusicFactorVolume(), 0.625F);
        // Asking for the factor already in force returns without touching the running switch.
        // Asking for 0.25 replaces the switch, and a speed of 1 gets there in one step, so the old
        // clip stays.
        controller->SetMusicVolumeFactor(c.volume, 1.0F);
        // Twenty frames are more than the switch has left, as it needs fifteen in total.
        for (int frame = 0; frame < 20; ++frame) {
            Step();
        }
        if (c.switchFinishes) {
            EXPECT_EQ(music->Clip(), &battle);
            EXPECT_EQ(controller->MusicFactorVolume(), 1.0F);
        } else {
            EXPECT_EQ(music->Clip(), &march);
            EXPECT_EQ(controller->MusicFactorVolume(), c.volume);
        }
    }
}

}  // namespace
}  // namespace SoundTests
