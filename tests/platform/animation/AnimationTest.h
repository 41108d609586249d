#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/RegisterAnimationTypes.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"

namespace AnimationTests {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::AnimationEvent;
using Platform::AnimationTrack;
using Platform::Animator;
using Platform::AnimatorController;
using Platform::AnimatorState;
using Platform::AnimatorTransition;
using Platform::SceneObject;

// Hears animation events: "<argument>" for Mark, "ping" for Ping, and runs onMark after each.
class EventProbe : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(EventProbe, ::Platform::SceneComponent)

    void Mark(const std::string& argument) {
        heard.Add(argument);
        heardAt.push_back(Platform::Time::Now());
        if (onMark) {
            onMark();
        }
    }
    void Ping() { heard.Add("ping"); }

    Tests::EventLog heard;
    // Scaled time of the frame that delivered each Mark.
    std::vector<float> heardAt;
    std::function<void()> onMark;
};

inline void EventProbe::Describe(Platform::TypeBuilder<EventProbe>& t) {
    t.Name("Tests.Animation.EventProbe")
        .Method<&EventProbe::Mark>("Mark")
        .Method<&EventProbe::Ping>("Ping");
}

inline AnimationEvent Mark(float time, std::string argument) {
    return {time, "Mark", std::move(argument)};
}

// A track with one curve per component the property needs, all the same.
inline AnimationTrack Track(std::string path, Platform::AnimatedProperty property,
                            const AnimationCurve& curve) {
    return {std::move(path), property,
            std::vector<AnimationCurve>(Platform::CurveCount(property), curve)};
}

// A fresh world with the animation types and the probe registered.
class AnimationTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::RegisterAnimationTypes();
        (void)Platform::TypeOf<EventProbe>();
    }

    static AnimationClip& Clip(const std::string& name, float length, bool loop = false,
                               std::vector<AnimationEvent> events = {},
                               std::vector<AnimationTrack> tracks = {}) {
        auto& clip = Platform::DataAsset::CreateInstance<AnimationClip>();
        clip.Name(name);
        clip.length = length;
        clip.loop = loop;
        clip.events = std::move(events);
        clip.tracks = std::move(tracks);
        return clip;
    }

    // One layer, "Base"; it starts in the first state.
    static AnimatorController& Controller(std::vector<AnimatorState> states,
                                          std::vector<AnimatorTransition> transitions = {}) {
        auto& controller = Platform::DataAsset::CreateInstance<AnimatorController>();
        controller.Name("Test");
        controller.layers.push_back({"Base", "", std::move(states), std::move(transitions)});
        return controller;
    }

    // An object with a probe and an animator playing the controller.
    Animator& Animated(AnimatorController& controller, const std::string& name = "Unit") {
        SceneObject& object = SceneObject::Create(name);
        probe = &object.AddComponent<EventProbe>();
        Animator& animator = object.AddComponent<Animator>();
        animator.Controller(&controller);
        return animator;
    }

    EventProbe* probe = nullptr;
};

}  // namespace AnimationTests
