/*
 * Checks a looping sound that runs while at least one object with the watched id is active. The
 * controller learns of objects through the static enable and disable events of LifeCycleEvents,
 * and switches the audio source beside it on or off. Two objects share id 7 and one has id 3,
 * which tells "any of them" apart from "the latest one" and from "any object at all". All three
 * start inactive, so the tests decide the order of events.
 */
#include "framework/presentation/HelicopterGlobalSoundController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/core/LifeCycleEvents.h"
#include "framework/units/ObjectID.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using Platform::SceneObject;
using VORKEngine::HelicopterGlobalSoundController;

// The rotor loop is authored to play whenever its source is switched on.
constexpr const char* kArmy = R"({"objects": [
  {"name": "Rotor", "components": [
     {"type": "Platform.AudioSource", "fields": {"loop": true, "playOnEnable": true}},
     {"type": "VORKEngine.HelicopterGlobalSoundController", "fields": {"helicopterID": 7}}]},
  {"name": "Helicopter A", "active": false, "components": [
     {"type": "VORKEngine.ObjectID", "fields": {"id": 7}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Helicopter B", "active": false, "components": [
     {"type": "VORKEngine.ObjectID", "fields": {"id": 7}}, {"type": "VORKEngine.LifeCycleEvents"}]},
  {"name": "Rammer", "active": false, "components": [
     {"type": "VORKEngine.ObjectID", "fields": {"id": 3}}, {"type": "VORKEngine.LifeCycleEvents"}]}
]})";

// Loads the scene text anew for each test and keeps pointers to the scene and to its one audio
// source.
class HelicopterGlobalSoundControllerTest : public SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        Platform::RegisterAudioTypes();
        // Registration comes before the load, since the scene text refers to components by their
        // registered names.
        Platform::TypeRegistry::Instance()
            .RegisterTypes<VORKEngine::ObjectID, VORKEngine::LifeCycleEvents>();
        scene = &Platform::Content::LoadSceneFromText(kArmy, "scenes/Army");
        rotor = Platform::SceneManager::FindFirstComponent<AudioSource>();
        // The scene text gives the source no clip, so one is supplied here for it to play.
        rotor->Clip(&Clip("rotor", 1.0F));
    }

    // Looks through root objects only, and finds inactive ones too. A misspelt name throws, which
    // fails the test at once instead of leaving a null to follow.
    SceneObject& Find(const std::string& name) const {
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            if (scene->RootAt(i).Name() == name) {
                return scene->RootAt(i);
            }
        }
        throw std::out_of_range(name);
    }

    // Both parts are needed: an enabled source may be silent, and the loop counts as running only
    // when it is switched on and playing.
    bool Running() const { return rotor->Enabled() && rotor->IsPlaying(); }

    Platform::Scene* scene = nullptr;
    AudioSource* rotor = nullptr;
};

TEST_F(HelicopterGlobalSoundControllerTest, TheLoopRunsWhileAnyHelicopterIsActive) {
    // Switched off on creation, though authored on.
    EXPECT_FALSE(rotor->Enabled());
    // The steps build on one another. The number of active objects with id 7 goes 1, 1, 2, 1, 1,
    // 0, 0, 1, and the loop should run exactly where it is above zero.
    const struct {
        const char* object;
        bool active;
        bool running;
    } steps[] = {
        {"Helicopter A", true, true},  {"Rammer", true, true},       {"Helicopter B", true, true},
        {"Helicopter A", false, true}, {"Rammer", false, true},      {"Helicopter B", false, false},
        {"Rammer", true, false},       {"Helicopter B", true, true},
    };
    for (const auto& step : steps) {
        Find(step.object).SetActive(step.active);
        EXPECT_EQ(Running(), step.running) << step.object << (step.active ? " on" : " off");
    }
}

TEST_F(HelicopterGlobalSoundControllerTest, DestroyingTheLastHelicopterStopsTheLoop) {
    Find("Helicopter A").SetActive(true);
    Find("Helicopter B").SetActive(true);
    // Destroying an active object has to count as its going inactive, though SetActive(false) is
    // never called on it.
    Platform::Destroy(Find("Helicopter A"));
    EXPECT_TRUE(Running());
    Platform::Destroy(Find("Helicopter B"));
    EXPECT_FALSE(Running());
}

TEST_F(HelicopterGlobalSoundControllerTest, ADestroyedControllerHearsNoMore) {
    Platform::Destroy(
        *Platform::SceneManager::FindFirstComponent<HelicopterGlobalSoundController>());
    // The events are static and outlive the component, so a listener left behind would be called
    // on a destroyed object.
    EXPECT_EQ(VORKEngine::LifeCycleEvents::OnEnabled.Count(), 0U);
    EXPECT_EQ(VORKEngine::LifeCycleEvents::OnDisabled.Count(), 0U);
    // Nothing is asserted after these calls; the test passes if both events can be raised without
    // the controller.
    Find("Helicopter A").SetActive(true);
    Find("Helicopter A").SetActive(false);
}

}  // namespace
}  // namespace SoundTests
