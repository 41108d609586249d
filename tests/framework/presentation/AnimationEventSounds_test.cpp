/*
 * Checks that a sound player on a model plays the sound paired with an animation event's name when
 * a relay raises that event. Model builds the scene and stores the source and relay that Fire
 * uses, so it has to run before Fire. Fire then raises one event and reports whether the source
 * played, which lets each test judge events one at a time.
 */
#include "framework/presentation/AnimationEventSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/AnimationEventTranslator.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Transform.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using Platform::SceneObject;
using VORKEngine::AnimationEventSounds;
using VORKEngine::AnimationEventTranslator;

class AnimationEventSoundsTest : public SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        attack = &Sound(0.0F);
        step = &Sound(0.0F);
    }

    // A model whose relay sits on a child, as authored models have it; the sound player and
    // its source on the root. Built inactive so the authored values are in place on creation.
    AnimationEventSounds& Model(bool withTranslator) {
        SceneObject& model = SceneObject::Create("Model");
        model.SetActive(false);
        source = &model.AddComponent<AudioSource>();
        SceneObject& rig = SceneObject::Create("Rig");
        rig.GetTransform().SetParent(&model.GetTransform());
        translator = &rig.AddComponent<AnimationEventTranslator>();
        auto& sounds = model.AddComponent<AnimationEventSounds>();
        if (withTranslator) {
            sounds.eventTranslator = translator;
        }
        sounds.eventClipPairs.Add("Attack", attack);
        sounds.eventClipPairs.Add("Step", step);
        model.SetActive(true);
        return sounds;
    }

    // Arms the probe anew on each call, so several events can be fired in one test without an
    // earlier play counting for a later one.
    bool Fire(const std::string& eventName) {
        ArmProbe(*source);
        translator->CallEvent(eventName);
        return Played(*source);
    }

    GameSound* attack = nullptr;
    GameSound* step = nullptr;
    AudioSource* source = nullptr;
    AnimationEventTranslator* translator = nullptr;
};

TEST_F(AnimationEventSoundsTest, AnEventWithASoundPlaysItOthersAreIgnored) {
    Model(true);
    // Names are matched exactly: "attack" differs from "Attack" only in case and plays nothing.
    const struct {
        const char* eventName;
        bool plays;
    } cases[] = {{"Attack", true}, {"Step", true}, {"Death", false}, {"attack", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Fire(c.eventName), c.plays) << c.eventName;
    }
}

TEST_F(AnimationEventSoundsTest, TheEventsSoundKeepsItsCooldown) {
    attack->cooldown = 0.3F;
    Model(true);
    EXPECT_TRUE(Fire("Attack"));
    // No frame runs between these calls, so none of the 0.3 s has passed. "Step" still plays on
    // the same source because its own sound has a cooldown of zero.
    EXPECT_FALSE(Fire("Attack"));
    EXPECT_TRUE(Fire("Step"));
}

TEST_F(AnimationEventSoundsTest, WithoutARelayItWarnsOnceAndStaysSilent) {
    Model(false);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Отсутсвует транслятор событий"});
    EXPECT_FALSE(Fire("Attack"));
    Frames(2);
    // The single warning was taken above, so an empty list means that neither the event nor two
    // more frames repeated it.
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(AnimationEventSoundsTest, ADestroyedPlayerIsNoLongerCalled) {
    AnimationEventSounds& sounds = Model(true);
    Platform::Destroy(sounds);
    EXPECT_FALSE(Fire("Attack"));
    // The relay sits on the child and outlives the player. A count of zero shows that the player
    // took its handler off, not merely that it stayed silent.
    EXPECT_EQ(translator->OnEventCalled.Count(), 0U);
}

}  // namespace
}  // namespace SoundTests
