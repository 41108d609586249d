/*
 * Checks how an event relay passes a named event on: first to its general event, then to the
 * listeners added under that name. Both kinds of handler write to the one log in Calls, so a
 * single comparison covers what ran and in which order. The fixture subscribes Named to the
 * general event before each test, which is why a "called" entry leads the expected lists.
 */
#include "framework/presentation/AnimationEventTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimationEventDelivery.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;
using VORKEngine::AnimationEventTranslator;
using Handler = AnimationEventTranslator::AnimationEventHandler;

struct Calls {
    void Named(const std::string& eventName) { seen.push_back("called " + eventName); }
    void Strike() { seen.push_back("strike"); }
    void Step() { seen.push_back("step"); }
    std::vector<std::string> seen;
};

class AnimationEventTranslatorTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        translator = &SceneObject::Create("Model").AddComponent<AnimationEventTranslator>();
        translator->OnEventCalled.Add<&Calls::Named>(&calls);
    }

    // Strike and Step build a new handler on each call. Removing a listener with such a fresh
    // handler works because handlers compare by target and method, not by identity.
    Handler Strike() { return Handler::Bind<&Calls::Strike>(&calls); }
    Handler Step() { return Handler::Bind<&Calls::Step>(&calls); }

    AnimationEventTranslator* translator = nullptr;
    Calls calls;
};

TEST_F(AnimationEventTranslatorTest, RaisesEveryEventThenRunsTheListenersOfItsName) {
    translator->AddListener("Attack", Strike());
    translator->AddListener("Attack", Step());
    translator->AddListener("Move", Step());
    translator->CallEvent("Attack");
    // No listener is added under "Footstep", yet the general event is still raised. The "Move"
    // listener stays silent throughout, as that name is never called.
    translator->CallEvent("Footstep");
    EXPECT_EQ(calls.seen,
              (std::vector<std::string>{"called Attack", "strike", "step", "called Footstep"}));
}

TEST_F(AnimationEventTranslatorTest, WhileDisabledEventsAreSwallowedAndEmptyCallbacksAreSkipped) {
    translator->AddListener("Attack", Strike());
    // A default-made handler is bound to nothing, so calling it without a check would have no
    // target.
    translator->AddListener("Attack", Handler());
    translator->enable = false;
    translator->CallEvent("Attack");
    EXPECT_TRUE(calls.seen.empty());
    // An empty callback among them is skipped.
    translator->enable = true;
    translator->CallEvent("Attack");
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"called Attack", "strike"}));
}

TEST_F(AnimationEventTranslatorTest, AListenerAddedTwiceRunsTwiceAndRemovingItOnceLeavesOne) {
    translator->AddListener("Attack", Strike());
    translator->AddListener("Attack", Step());
    translator->AddListener("Attack", Strike());
    // The list goes from strike, step, strike to step, strike. Taking the last occurrence instead
    // would leave strike, step and fail the comparison below.
    translator->RemoveListener("Attack", Strike());
    // Nothing was added under "Move", so this removal must do nothing, and must not touch the
    // strike under "Attack".
    translator->RemoveListener("Move", Strike());
    translator->CallEvent("Attack");
    // The earliest occurrence went.
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"called Attack", "step", "strike"}));
}

TEST_F(AnimationEventTranslatorTest, ClipEventsReachItByMethodName) {
    translator->AddListener("Attack", Strike());
    Platform::AnimationEvent event;
    // The method is found by this string, so renaming CallEvent on the relay breaks clips that
    // name it. The argument becomes the event name.
    event.method = "CallEvent";
    event.argument = "Attack";
    EXPECT_TRUE(Platform::DeliverAnimationEvent(translator->GetSceneObject(), event));
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"called Attack", "strike"}));
}

}  // namespace
