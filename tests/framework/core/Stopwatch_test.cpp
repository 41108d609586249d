/*
 * Tests the Stopwatch component, which adds scaled frame time to seconds while it runs and is
 * driven either directly or by messages. Stopwatch::Call reaches the live stopwatches through the
 * static OnCalled event, and each one looks up the sender and then the message in its own
 * reactions and applies the actions found there. Step advances frames of a fixed length, so the
 * expected seconds can be compared exactly.
 */
#include "framework/core/Stopwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/RegisterCoreTypes.h"
#include "platform/content/Content.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using Platform::SceneObject;
using VORKEngine::SerializableDictionary;
using VORKEngine::Utils::Stopwatch;
using State = Stopwatch::State;
using Action = Stopwatch::Action;

namespace {

class StopwatchTest : public Tests::WorldTest {
protected:
    // Binary-exact frames, so sums of steps are exact.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Platform::FrameLoop::RunFrame(0.125F);
        }
    }

    static Stopwatch& NewStopwatch() {
        return SceneObject::Create("Stopwatch").AddComponent<Stopwatch>();
    }

    // Makes the stopwatch apply the given actions when sender calls with message. The int is a set
    // of bits: 1 runs, 2 pauses and 4 records, so 5 runs and records.
    static void React(Stopwatch& stopwatch, SceneObject& sender, const std::string& message,
                      int actions) {
        SerializableDictionary<std::string, Action> messages;
        messages.Add(message, static_cast<Action>(actions));
        stopwatch.reactions.Add(Platform::Ref<SceneObject>(sender), messages);
    }
};

TEST_F(StopwatchTest, CountsScaledTimeOnlyWhileRunning) {
    Stopwatch& stopwatch = NewStopwatch();
    Step(2);
    EXPECT_EQ(stopwatch.GetState(), State::Stoped);
    EXPECT_EQ(stopwatch.seconds, 0.0);

    stopwatch.Run();
    Platform::Time::TimeScale(2.0F);
    Step(2);
    // Two frames of 0.125 s at a time scale of 2 give 2 * 0.125 * 2 = 0.5.
    EXPECT_EQ(stopwatch.seconds, 0.5);

    stopwatch.Pause();
    Step(3);
    EXPECT_EQ(stopwatch.GetState(), State::Paused);
    EXPECT_EQ(stopwatch.seconds, 0.5);

    // Running again continues the count.
    stopwatch.Run();
    Step();
    stopwatch.Record();
    // One more frame, still at scale 2, adds 0.25 to the 0.5 kept over the pause.
    EXPECT_EQ(stopwatch.seconds, 0.75);
    EXPECT_EQ(stopwatch.records, std::vector<double>{0.75});

    // Restart clears the time and the records and leaves the stopwatch stopped; it does not begin
    // counting by itself.
    stopwatch.Restart();
    EXPECT_EQ(stopwatch.GetState(), State::Stoped);
    EXPECT_EQ(stopwatch.seconds, 0.0);
    EXPECT_TRUE(stopwatch.records.empty());
}

struct ReactionCase {
    const char* name;
    int actions;
    State state;
    std::vector<double> records;
};

class StopwatchReaction : public StopwatchTest,
                          public ::testing::WithParamInterface<ReactionCase> {};

// The stopwatch has run for 0.25 s and is paused when the message arrives.
TEST_P(StopwatchReaction, AppliesRunThenPauseThenRecord) {
    const ReactionCase& c = GetParam();
    SceneObject& sender = SceneObject::Create("Sender");
    Stopwatch& stopwatch = NewStopwatch();
    stopwatch.Run();
    Step(2);
    stopwatch.Pause();
    React(stopwatch, sender, "lap", c.actions);
    Stopwatch::Call(&sender, "lap");
    EXPECT_EQ(stopwatch.GetState(), c.state);
    EXPECT_EQ(stopwatch.records, c.records);
}

// Record stores the 0.25 s already counted. With 3 both Run and Pause apply, and Pause comes
// later, so the stopwatch ends paused. With 7 the record is added as well and the state is the
// same.
INSTANTIATE_TEST_SUITE_P(Cases, StopwatchReaction,
                         ::testing::Values(ReactionCase{"Run", 1, State::Runned, {}},
                                           ReactionCase{"Record", 4, State::Paused, {0.25}},
                                           ReactionCase{"RunAndRecord", 5, State::Runned, {0.25}},
                                           ReactionCase{"RunAndPause", 3, State::Paused, {}},
                                           ReactionCase{"Everything", 7, State::Paused, {0.25}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StopwatchTest, IgnoresUnknownSendersAndMessages) {
    SceneObject& sender = SceneObject::Create("Sender");
    SceneObject& stranger = SceneObject::Create("Stranger");
    Stopwatch& stopwatch = NewStopwatch();
    React(stopwatch, sender, "go", 1);
    Stopwatch::Call(&stranger, "go");
    Stopwatch::Call(&sender, "stop");
    // A null sender is accepted and matches no reaction.
    Stopwatch::Call(nullptr, "go");
    EXPECT_EQ(stopwatch.GetState(), State::Stoped);
    // The right pair works at last, which shows that the reaction was in place while the calls
    // above were ignored.
    Stopwatch::Call(&sender, "go");
    EXPECT_EQ(stopwatch.GetState(), State::Runned);
}

TEST_F(StopwatchTest, ACallReachesEveryLiveStopwatchAndNoDestroyedOne) {
    SceneObject& sender = SceneObject::Create("Sender");
    Stopwatch& first = NewStopwatch();
    Stopwatch& second = NewStopwatch();
    React(first, sender, "go", 1);
    React(second, sender, "go", 1);
    Stopwatch::Call(&sender, "go");
    EXPECT_EQ(first.GetState(), State::Runned);
    EXPECT_EQ(second.GetState(), State::Runned);

    Platform::Destroy(first.GetSceneObject());
    // OnCalled is static and outlives its stopwatches, so each must leave it when destroyed. The
    // count falls straight after Destroy, with no frame in between.
    EXPECT_EQ(Stopwatch::OnCalled.Count(), 1U);
    // Here only the component is destroyed, where first lost its whole object; both ways must
    // unsubscribe.
    Platform::Destroy(second);
    EXPECT_FALSE(Stopwatch::OnCalled.HasSubscribers());
    Stopwatch::Call(&sender, "go");
}

TEST_F(StopwatchTest, AuthoredReactionsAreIndexedAfterLoading) {
    VORKEngine::RegisterCoreTypes();
    // The reactions are authored as nested pairs: the sender by the id of an object in the same
    // scene, then the message, then the names of the actions to combine.
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(R"({"objects": [
        {"name": "Button", "id": "button"},
        {"name": "Watch", "components": [{"type": "VORKEngine.Utils.Stopwatch", "fields": {
            "reactions": {"pairs": [{"Key": {"ref": "button"},
                                     "Value": {"pairs": [{"Key": "lap", "Value": ["Run", "Record"]}]}}]}
        }}]}
    ]})",
                                                                  "Stopwatch scene");
    SceneObject& button = scene.RootAt(0);
    Stopwatch& stopwatch = *scene.RootAt(1).GetComponent<Stopwatch>();
    Stopwatch::Call(&button, "lap");
    EXPECT_EQ(stopwatch.GetState(), State::Runned);
    // No frame has run between loading and the call, so the recorded time is 0.
    EXPECT_EQ(stopwatch.records, std::vector<double>{0.0});
}

}  // namespace
