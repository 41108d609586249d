/*
 * Checks that scene and asset text can name the presentation components and set their fields.
 * Types are registered first, then the text is loaded, and the resulting components are read back.
 * The sound tests write a small content folder to disk, so they also cover assets that name other
 * assets, and references between objects within a scene. One animation event is sent through the
 * loaded objects to show that they are connected and not merely filled in.
 */
#include "framework/presentation/RegisterPresentationTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/presentation/AnimationEventSounds.h"
#include "framework/presentation/AnimationEventTranslator.h"
#include "framework/presentation/HelicopterGlobalSoundController.h"
#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/sound/CollisionSoundController.h"
#include "framework/presentation/sound/GameSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/audio/WavFormat.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using RegisterPresentationTypesTest = Tests::WorldTest;

// The type name in the text is the registered one, and registration has to come before the load
// that looks it up.
TEST_F(RegisterPresentationTypesTest, ContentNamesTheRelayAndSetsItsSwitch) {
    VORKEngine::RegisterPresentationTypes();
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(
        R"({"objects": [{"name": "Model", "components": [
            {"type": "VORKEngine.AnimationEventTranslator", "fields": {"enable": false}}]}]})",
        "scenes/Presentation");
    const auto* translator = scene.RootAt(0).GetComponent<VORKEngine::AnimationEventTranslator>();
    ASSERT_NE(translator, nullptr);
    EXPECT_FALSE(translator->enable);
}

// Sounds are authored as assets naming their clips, and the sound components name them.
class SoundContentTest : public RegisterPresentationTypesTest {
protected:
    void SetUp() override {
        RegisterPresentationTypesTest::SetUp();
        folder = std::filesystem::temp_directory_path() / "siege-sound-content";
        // The inner folder has to exist before the files are written, as opening an output stream
        // creates no directories.
        std::filesystem::create_directories(folder / "sounds");
        // 2205 samples at 22050 per second make a tenth of a second of sound.
        Write("sounds/tone.wav", Platform::EncodeWav(1, 22050, std::vector<int16_t>(2205, 900)));
        Write("sounds/tone.json", R"({"type": "Platform.AudioClip",
                                      "fields": {"file": "sounds/tone.wav"}})");
        // Assets are named by path without the extension, so "sounds/tone" means the JSON file
        // above, which in turn names the WAV file in full. Listing the same clip twice still makes
        // two variants.
        Write("sounds/thud.json", R"({"type": "VORKEngine.GameSound", "fields": {
            "clipVariants": [{"asset": "sounds/tone"}, {"asset": "sounds/tone"}],
            "pith": {"min": 0.8, "length": 0.4}, "cooldown": 0.5}})");
        Platform::Content::SetRoot(folder.string());
        Platform::RegisterAudioTypes();
        VORKEngine::RegisterPresentationTypes();
    }
    // The world is taken down before the folder it loaded from is deleted.
    void TearDown() override {
        RegisterPresentationTypesTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Building the string from a range keeps zero bytes, where a C string would end at the first
    // one.
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) const {
        Write(path, std::string(bytes.begin(), bytes.end()));
    }
    void Write(const std::string& path, const std::string& text) const {
        // Binary mode keeps the WAV bytes free of newline translation. The stream is a temporary,
        // so the file is closed by the end of the statement and can be read straight away.
        std::ofstream(folder / path, std::ios::binary) << text;
    }

    std::filesystem::path folder;
};

TEST_F(SoundContentTest, ContentNamesTheSoundTypesAndTheirFields) {
    // The references "rig" and "music" point to child objects that appear later in the text than
    // the components using them, so they cannot be resolved in a single pass from top to bottom.
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(R"({"objects": [
        {"name": "Model", "components": [
            {"type": "Platform.AudioSource"},
            {"type": "VORKEngine.AnimationEventSounds", "fields": {
                "eventTranslator": {"ref": "rig"},
                "eventClipPairs": {"pairs": [{"Key": "Step", "Value": {"asset": "sounds/thud"}}]}}},
            {"type": "VORKEngine.CollisionSoundController", "fields": {
                "layersMask": 8, "gameSound": {"asset": "sounds/thud"},
                "volumeRange": {"min": 1, "length": 2}, "maxVolume": 0.5}}],
         "children": [{"name": "Rig", "id": "rig",
                       "components": [{"type": "VORKEngine.AnimationEventTranslator"}]}]},
        {"name": "Audio", "components": [
            {"type": "VORKEngine.AudioController", "fields": {
                "ambiantVolume": 0.5, "AudioSourceMusic": {"ref": "music"},
                "AudioSourceSound": {"ref": "music"}, "AudioSourceAmbiant": {"ref": "music"},
                "AudioSourceOther": {"ref": "music"}, "musicSettingVolume": 0.8,
                "soundSettingVolume": 0.6, "musicFactorVolume": 0.5, "soundFactorVolume": 0.25}},
            {"type": "VORKEngine.HelicopterGlobalSoundController", "fields": {"helicopterID": 7}}],
         "children": [{"name": "Music", "id": "music",
                       "components": [{"type": "Platform.AudioSource"}]}]}]})",
                                                                  "scenes/Sounds");
    Platform::SceneObject& model = scene.RootAt(0);
    const auto& thud = Platform::Content::LoadAsset<VORKEngine::GameSound>("sounds/thud");
    EXPECT_EQ(thud.clipVariants.size(), 2U);
    EXPECT_NE(thud.GetRandomClip(), nullptr);
    // The text gives a minimum and a length, so the upper end is 0.8 + 0.4 = 1.2.
    EXPECT_FLOAT_EQ(thud.pith.max(), 1.2F);
    EXPECT_FLOAT_EQ(thud.Cooldown(), 0.5F);

    const auto* collisions = model.GetComponent<VORKEngine::CollisionSoundController>();
    ASSERT_NE(collisions, nullptr);
    EXPECT_EQ(collisions->layersMask, 8);
    // Comparing addresses shows that the component and LoadAsset share one loaded asset and do not
    // hold copies.
    EXPECT_EQ(collisions->gameSound, &thud);
    EXPECT_FLOAT_EQ(collisions->volumeRange.max(), 3.0F);
    EXPECT_FLOAT_EQ(collisions->maxVolume, 0.5F);

    // The event table is indexed after the load and heard from the authored relay.
    auto* source = model.GetComponent<Platform::AudioSource>();
    // Zero lies below the sound's lowest pitch of 0.8, so a pitch of at least 0.8 afterwards can
    // come only from the event having played the sound.
    source->Pitch(0.0F);
    model.ChildObject(0).GetComponent<VORKEngine::AnimationEventTranslator>()->CallEvent("Step");
    EXPECT_GE(source->Pitch(), 0.8F);

    auto* audio = scene.RootAt(1).GetComponent<VORKEngine::AudioController>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->AmbiantVolume(), 0.5F);
    EXPECT_FLOAT_EQ(audio->MusicSettingVolume(), 0.8F);
    EXPECT_FLOAT_EQ(audio->SoundSettingVolume(), 0.6F);
    EXPECT_FLOAT_EQ(audio->MusicFactorVolume(), 0.5F);
    EXPECT_FLOAT_EQ(audio->SoundFactorVolume(), 0.25F);
    // The four fields name the same object, so each must lead to the one audio source on the
    // child. The loop goes over pointers to the fields and copies no references.
    for (const auto* authored : {&audio->AudioSourceMusic, &audio->AudioSourceSound,
                                 &audio->AudioSourceAmbiant, &audio->AudioSourceOther}) {
        EXPECT_EQ(authored->Get(),
                  scene.RootAt(1).ChildObject(0).GetComponent<Platform::AudioSource>());
    }
    EXPECT_EQ(
        scene.RootAt(1).GetComponent<VORKEngine::HelicopterGlobalSoundController>()->helicopterID,
        7);
}

}  // namespace
