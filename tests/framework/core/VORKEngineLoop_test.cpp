/*
 * Checks which events the loop raises, in what order and with which time step, by running whole
 * frames of a test world. Listeners append text to the fixture's shared trace, so calls heard by
 * several of them form one ordered list that a test compares with the one it expects. LateCreator,
 * Subscriber and Thrower act from inside a frame, to cover a loop created late, a subscription
 * made during a dispatch, and an exception. Subscriptions are given plain pointers to objects on
 * the test's stack, so no frame may run once those objects are gone.
 */
#include "framework/core/VORKEngineLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/Content.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using Platform::SceneObject;
using Platform::Time;
using VORKEngine::VORKEngineLoop;

namespace {

// Records "<label> <event> <frame>" and the step it was given, for every event it hears.
struct Listener {
    Listener(std::string label, std::vector<std::string>& trace)
        : label(std::move(label)), trace(trace) {}

    std::string label;
    std::vector<std::string>& trace;
    // Belongs to one listener, unlike trace, so a test can check the steps of one set of
    // subscriptions without sorting out who was called.
    std::vector<float> steps;

    void Hear(const char* event, float deltaTime) {
        trace.push_back(label + " " + event + " " + std::to_string(Time::FrameCount()));
        steps.push_back(deltaTime);
    }
    void Fixed(float dt) { Hear("fixed", dt); }
    void Pre(float dt) { Hear("pre", dt); }
    void Update(float dt) { Hear("update", dt); }
    void Late(float dt) { Hear("late", dt); }
    void End(float dt) { Hear("end", dt); }
    // The event carries no step; the zero keeps one entry in steps for each line this listener
    // writes to trace.
    void Initialized() { Hear("initialized", 0.0F); }

    void SubscribeAll(VORKEngineLoop& loop) {
        loop.OnFixedUpdate.Add<&Listener::Fixed>(this);
        loop.OnPreUpdate.Add<&Listener::Pre>(this);
        loop.OnUpdate.Add<&Listener::Update>(this);
        loop.OnLateUpdate.Add<&Listener::Late>(this);
        loop.OnEndOfFrame.Add<&Listener::End>(this);
    }
};

// Asks for the loop from inside a frame, at its first update.
class LateCreator : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(LateCreator, ::Platform::SceneComponent)
    Listener* listener = nullptr;

protected:
    void Update() override {
        if (listener != nullptr) {
            listener->SubscribeAll(VORKEngineLoop::Instance());
            // Clearing the pointer makes this happen once. Otherwise each later update would
            // subscribe the listener again.
            listener = nullptr;
        }
    }
};

void LateCreator::Describe(Platform::TypeBuilder<LateCreator>& t) {
    t.Name("Tests.Loop.LateCreator");
}

class VORKEngineLoopTest : public Tests::WorldTest {
protected:
    std::vector<std::string> trace;
};

TEST_F(VORKEngineLoopTest, RaisesThePhasesInFrameOrder) {
    // 1/128 s fits twice into each 1/60 s frame of the first frames.
    Time::FixedDeltaTime(1.0F / 128.0F);
    Listener a{"A", trace};
    Listener b{"B", trace};
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    // Physics steps come before first-frame starts, so the new loop's first frame has none.
    Frame();
    a.SubscribeAll(loop);
    loop.OnPreUpdate.Add<&Listener::Pre>(&b);
    Frames(2);
    // Two steps of 1/128 s use 0.015625 s of a 0.016667 s frame and leave about 0.00104 s. Even
    // with the remainder carried over, frame 3 has only about 0.0188 s to spend, short of the
    // 0.0234 s that a third step needs.
    const int fixedSteps = 2;
    std::vector<std::string> expected;
    for (int frame = 2; frame <= 3; ++frame) {
        const std::string n = std::to_string(frame);
        for (int i = 0; i < fixedSteps; ++i) {
            expected.push_back("A fixed " + n);
        }
        // B subscribed to pre-update alone, and after A, so its line follows A's in that phase and
        // appears in no other.
        expected.insert(expected.end(),
                        {"A pre " + n, "B pre " + n, "A update " + n, "A late " + n, "A end " + n});
    }
    EXPECT_EQ(trace, expected);
}

TEST_F(VORKEngineLoopTest, FixedUpdateGetsThePhysicsStepAndTheRestTheScaledFrameStep) {
    Time::TimeScale(2.0F);
    Listener a{"A", trace};
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    loop.OnFixedUpdate.Add<&Listener::Fixed>(&a);
    Frames(3);
    // With no steps recorded, the loop below would pass without checking anything.
    ASSERT_FALSE(a.steps.empty());
    for (float step : a.steps) {
        EXPECT_EQ(step, Time::FixedDeltaTime());
    }

    // A fresh listener starts without the fixed steps collected above. At a time scale of 2 the
    // four events of the single frame below each get 2/60 s, about 0.0333 s.
    Listener b{"B", trace};
    loop.OnPreUpdate.Add<&Listener::Pre>(&b);
    loop.OnUpdate.Add<&Listener::Update>(&b);
    loop.OnLateUpdate.Add<&Listener::Late>(&b);
    loop.OnEndOfFrame.Add<&Listener::End>(&b);
    Frame();
    EXPECT_EQ(b.steps, std::vector<float>(4, 2.0F / 60.0F));
}

TEST_F(VORKEngineLoopTest, FirstEndOfFrameComesAtTheEndOfTheFrameThatCreatedTheLoop) {
    Listener a{"A", trace};
    SceneObject::Create("Creator").AddComponent<LateCreator>().listener = &a;
    // The creator starts and updates in frame 1; the new loop's own updates begin in frame 2.
    Frames(2);
    // End of frame already reaches the listener in frame 1, before the loop has had an update of
    // its own. No "A fixed 2" is expected although SubscribeAll asks for it, because physics steps
    // run before the new loop starts in frame 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"A end 1", "A pre 2", "A update 2", "A late 2",
                                               "A end 2"}));
}

TEST_F(VORKEngineLoopTest, OnInitializedReachesOnlyThoseSubscribedBeforeCreation) {
    Listener early{"early", trace};
    Listener late{"late", trace};
    // An inactive object delays the loop's creation hook until it is activated.
    SceneObject& holder = SceneObject::Create("Placed loop");
    holder.SetActive(false);
    VORKEngineLoop& loop = holder.AddComponent<VORKEngineLoop>();
    loop.OnInitialized.Add<&Listener::Initialized>(&early);
    // Activation raises the event at once, before any frame has run, hence the 0 in the expected
    // trace. The two frames that follow show that it is not raised again for the late subscriber.
    holder.SetActive(true);
    loop.OnInitialized.Add<&Listener::Initialized>(&late);
    Frames(2);
    EXPECT_EQ(trace, std::vector<std::string>{"early initialized 0"});
}

// Adds B to every event from inside A's call of the same event.
struct Subscriber {
    VORKEngineLoop* loop;
    Listener* b;
    void Pre(float) { loop->OnPreUpdate.Add<&Listener::Pre>(b); }
    void End(float) { loop->OnEndOfFrame.Add<&Listener::End>(b); }
};

TEST_F(VORKEngineLoopTest, ASubscriptionDuringADispatchCountsFromTheNextOne) {
    Listener b{"B", trace};
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    Subscriber a{&loop, &b};
    loop.OnPreUpdate.Add<&Subscriber::Pre>(&a);
    loop.OnEndOfFrame.Add<&Subscriber::End>(&a);
    Frame();
    EXPECT_TRUE(trace.empty());
    // With A gone, frame 2 shows that the subscriptions A made in frame 1 stand on their own, and
    // nothing adds B again.
    loop.OnPreUpdate.Remove<&Subscriber::Pre>(&a);
    loop.OnEndOfFrame.Remove<&Subscriber::End>(&a);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"B pre 2", "B end 2"}));
}

struct Thrower {
    void Fail(float) { throw std::runtime_error("boom"); }
};

TEST_F(VORKEngineLoopTest, AFailingSubscriberStopsTheRestOfThatFrameOnly) {
    Listener a{"A", trace};
    Thrower thrower;
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    loop.OnPreUpdate.Add<&Thrower::Fail>(&thrower);
    loop.OnPreUpdate.Add<&Listener::Pre>(&a);
    loop.OnEndOfFrame.Add<&Thrower::Fail>(&thrower);
    loop.OnEndOfFrame.Add<&Listener::End>(&a);
    Frame();
    // The thrower was added first, so A is cut off in both events. Two warnings, one for each
    // event, show that the failed pre-update did not keep the end of the frame from being raised.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(TakeWarnings().size(), 2U);

    loop.OnPreUpdate.Remove<&Thrower::Fail>(&thrower);
    loop.OnEndOfFrame.Remove<&Thrower::Fail>(&thrower);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"A pre 2", "A end 2"}));
}

TEST_F(VORKEngineLoopTest, EndOfFrameSurvivesTheLoopBeingDeactivated) {
    Listener a{"A", trace};
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    loop.OnEndOfFrame.Add<&Listener::End>(&a);
    loop.GetSceneObject().SetActive(false);
    // Frame 1 runs with the loop inactive and leaves no line. The subscription is kept, so the
    // same listener is heard in frame 2 without being added again.
    Frame();
    loop.GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"A end 2"});
}

TEST_F(VORKEngineLoopTest, CreatedOnDemandItIsNamedAfterItsTypeAndSurvivesSceneLoads) {
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    EXPECT_EQ(loop.GetSceneObject().Name(), "VORKEngine.VORKEngineLoop (ScSingleton)");
    Platform::Content::LoadSceneFromText(R"({"objects": []})", "Next");
    Frame();
    // Stops the test here if the loop is gone, because the lines below go on using the same
    // reference.
    ASSERT_TRUE(loop.IsAlive());
    EXPECT_EQ(&VORKEngineLoop::Instance(), &loop);
    EXPECT_TRUE(loop.GetSceneObject().GetScene()->IsPersistent());
}

}  // namespace
