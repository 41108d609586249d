/*
 * Runs clips with timed events through whole frames and checks which receivers hear them, how
 * often and in what order. The tests pick the step, with RunFrame in seconds or Frames in steps of
 * 1/60 s, so that the clip passes an event, lands exactly on it or runs through several plays. The
 * clip advances by the step times the speed. Later tests let a receiver throw, switch its object
 * off or destroy it in the middle of a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Destroy.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/animation/AnimationTest.h"

namespace AnimationTests {
namespace {

using Heard = std::vector<std::string>;

class AnimatorEventsTest : public AnimationTest {};

TEST_F(AnimatorEventsTest, AnEventFiresOnceWhenOneFrameStepsOverIt) {
    Animator& animator =
        Animated(Controller({{"Hit", &Clip("Hit", 1, false, {Mark(0.5F, "hit")})}}));
    // Starts at 0.4 of a one-second clip, so the 0.2 s step runs from 0.4 to 0.6 and crosses the
    // event at 0.5.
    animator.Play("Hit", 0, 0.4F);

    Platform::FrameLoop::RunFrame(0.2F);
    EXPECT_EQ(probe->heard.Entries(), Heard{"hit"});
    Frames(60);
    EXPECT_EQ(probe->heard.Entries(), Heard{"hit"});
    // Normalized time keeps counting past 1 after a clip that does not loop has ended, here to
    // 1.6, without firing the event again.
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.6F + 1, 1e-4F);
}

TEST_F(AnimatorEventsTest, AnEventAtTheEndFiresOnceWhenAFrameLandsExactlyOnIt) {
    Animated(Controller({{"Bow", &Clip("Bow", 0.5F, false, {Mark(0.5F, "end")})}}));
    // Quarters are exact in binary, so the second step ends at precisely 0.5, the clip's length.
    // The end of a step must count as crossed, and the following step must not count it again.
    Platform::FrameLoop::RunFrame(0.25F);
    Platform::FrameLoop::RunFrame(0.25F);
    EXPECT_EQ(probe->heard.Entries(), Heard{"end"});
    Frames(2);
    EXPECT_EQ(probe->heard.Entries(), Heard{"end"});
}

TEST_F(AnimatorEventsTest, ALargeStepFiresEveryCrossedEventOnceInTimeOrder) {
    AnimationClip& clip = Clip(
        "Swing", 1, false,
        {Mark(0, "start"), Mark(0.2F, "a"), Mark(0.5F, "b"), {0.8F, "Ping", ""}, Mark(1, "end")});
    Animator& animator = Animated(Controller({{"Swing", &clip}}));
    // At speed 8 the 0.25 s frame covers 2 s, twice the clip's length. Without looping, the events
    // still fire once, including those at 0 and at the very end.
    animator.Speed(8);

    Platform::FrameLoop::RunFrame(0.25F);
    EXPECT_EQ(probe->heard.Entries(), (Heard{"start", "a", "b", "ping", "end"}));
    Frames(3);
    EXPECT_EQ(probe->heard.Entries().size(), 5U);
}

TEST_F(AnimatorEventsTest, ALoopingClipFiresItsEventsOncePerPlay) {
    AnimationClip& clip =
        Clip("Walk", 1, true, {Mark(0, "step"), Mark(0.5F, "mid"), Mark(1, "end")});
    Animator& animator = Animated(Controller({{"Walk", &clip}}));

    Frames(45);
    EXPECT_EQ(probe->heard.Entries(), (Heard{"step", "mid"}));
    // One frame over two and a half plays: each crossing counts.
    probe->heard.Clear();
    animator.Speed(10);
    // The step covers 0.25 * 10 = 2.5 s, from 0.75 to 3.25. It crosses 1, 1.5, 2, 2.5 and 3; at
    // each whole number the ending play's "end" comes before the next play's "step".
    Platform::FrameLoop::RunFrame(0.25F);
    EXPECT_EQ(probe->heard.Entries(),
              (Heard{"end", "step", "mid", "end", "step", "mid", "end", "step"}));
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.75F + 2.5F, 1e-4F);
}

TEST_F(AnimatorEventsTest, SpeedScalesTheTimeToAnEventAndChangesMidPlayLoseNone) {
    AnimationClip& clip = Clip("Hit", 1, false, {Mark(0.5F, "hit"), Mark(0.9F, "late")});
    Animator& animator = Animated(Controller({{"Hit", &clip, 1}}));
    animator.Speed(2);
    Frames(60);
    ASSERT_EQ(probe->heard.Entries(), (Heard{"hit", "late"}));
    // Heard in the frame whose step crosses half the clip's time.
    const float frame = 1.0F / 60;
    // At speed 2 the events at 0.5 and 0.9 of the clip are due at 0.25 s and 0.45 s of game time.
    // Each may be heard up to one frame late, but not early.
    EXPECT_GE(probe->heardAt[0], 0.25F - 1e-5F);
    EXPECT_LE(probe->heardAt[0], 0.25F + frame + 1e-5F);
    EXPECT_GE(probe->heardAt[1], 0.45F - 1e-5F);
    EXPECT_LE(probe->heardAt[1], 0.45F + frame + 1e-5F);

    probe->heard.Clear();
    animator.Play("Hit", 0, 0.4F);
    // At speed 0 the clip stays at 0.4. Speed 3 for 0.1 s then takes it to 0.7, over "hit"; speed
    // 0.5 for 0.2 s takes it to 0.8, and for 30 more frames to 1.05, over "late".
    animator.Speed(0);
    Frame();
    animator.Speed(3);
    Platform::FrameLoop::RunFrame(0.1F);
    EXPECT_EQ(probe->heard.Entries(), Heard{"hit"});
    animator.Speed(0.5F);
    Platform::FrameLoop::RunFrame(0.2F);
    EXPECT_EQ(probe->heard.Entries(), Heard{"hit"});
    Frames(30);
    EXPECT_EQ(probe->heard.Entries(), (Heard{"hit", "late"}));
}

TEST_F(AnimatorEventsTest, AMissingReceiverWarnsOnceAndAFailingOneDoesNotStopTheOthers) {
    AnimationClip& clip = Clip("Idle", 0.5F, true, {{0.25F, "Nobody", ""}, Mark(0.3F, "mark")});
    Animated(Controller({{"Idle", &clip}}));
    // The probe logs the argument before it calls onMark, so the failing receiver still records
    // each event.
    probe->onMark = [] { throw Platform::InvalidOperationException("broken"); };
    probe->GetSceneObject().AddComponent<EventProbe>();

    Frames(120);
    const std::vector<std::string> warnings = TakeWarnings();
    // 120 frames are 2 s, four plays of the half-second clip. Nobody is reported once for all
    // four, while the throwing Mark is reported each time.
    ASSERT_EQ(warnings.size(), 1U + 4U);
    EXPECT_EQ(warnings[0],
              "Animator of 'Unit': no component has a method 'Nobody' for the event at 0.25 s of "
              "clip 'Idle'");
    EXPECT_EQ(warnings[1], "Animation event Mark of 'Unit' failed: broken");
    EXPECT_EQ(probe->heard.Entries().size(), 4U);
    EXPECT_EQ(probe->GetSceneObject().GetComponents<EventProbe>()[1]->heard.Entries().size(), 4U);
}

// A receiver left half made by its own Awake.
class HalfMadeProbe : public EventProbe {
public:
    VORK_REFLECT_OBJECT(HalfMadeProbe, ::AnimationTests::EventProbe)

protected:
    // The object is active when the component is added, so this throws during AddComponent. The
    // exception ends up as a warning and the component stays on the object, where the test can
    // still read its log.
    void Awake() override { throw Platform::InvalidOperationException("half made"); }
};

void HalfMadeProbe::Describe(Platform::TypeBuilder<HalfMadeProbe>& t) {
    t.Name("Tests.Animation.HalfMadeProbe");
}

TEST_F(AnimatorEventsTest, AReceiverWhoseAwakeFailedHearsNoEvent) {
    Animated(Controller({{"Hit", &Clip("Hit", 1, false, {Mark(0.5F, "hit")})}}));
    auto& broken = probe->GetSceneObject().AddComponent<HalfMadeProbe>();
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Awake of 'Unit' failed: half made"});
    Frames(60);
    EXPECT_EQ(probe->heard.Entries(), Heard{"hit"});
    EXPECT_TRUE(broken.heard.Entries().empty());
}

TEST_F(AnimatorEventsTest, AReceiverThatSwitchesTheAnimatorOffStopsTheRestOfTheStep) {
    AnimationClip& clip = Clip("Close", 1, false, {Mark(0.5F, "closed"), Mark(0.6F, "after")});
    Animator& animator = Animated(Controller({{"Open", &Clip("Open", 1)}, {"Close", &clip}}));
    probe->onMark = [&] { animator.GetSceneObject().SetActive(false); };
    // The step from 0.45 to 0.65 crosses both events. The first switches the object off, so
    // "after" must be dropped although its time was passed.
    animator.Play("Close", 0, 0.45F);

    Platform::FrameLoop::RunFrame(0.2F);
    EXPECT_EQ(probe->heard.Entries(), Heard{"closed"});
    // Switched off, it went back to its default state and stays there.
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    Frames(3);
    animator.GetSceneObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(probe->heard.Entries(), Heard{"closed"});
    // The three frames spent switched off do not count: Open has run just the three frames since
    // it was switched on again.
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 3.0F / 60, 1e-5F);
}

TEST_F(AnimatorEventsTest, AReceiverThatDestroysTheObjectStopsTheRestOfTheStep) {
    AnimationClip& clip = Clip("Spin", 1, true, {Mark(0.5F, "turn")});
    Animator& animator = Animated(Controller({{"Spin", &clip}}));
    // The probe goes with the object, so the count is kept here.
    int marks = 0;
    probe->onMark = [&] {
        ++marks;
        Platform::Destroy(animator.GetSceneObject());
    };
    // Ten plays in one step, and the first event destroys the object.
    animator.Speed(40);
    Platform::FrameLoop::RunFrame(0.25F);
    EXPECT_EQ(marks, 1);
}

}  // namespace
}  // namespace AnimationTests
