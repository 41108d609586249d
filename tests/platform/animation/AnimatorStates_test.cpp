/*
 * Drives an Animator by triggers, Play calls and parameters, and checks the state and normalized
 * time it reports. Most tests share the controller built by Unit, whose transitions respond to
 * triggers set beforehand when a frame runs, whereas Play takes effect at once. Clips advance in
 * the same frame that takes a transition, so the expected times include that frame. The remaining
 * tests cover the clip list, an animator without a controller and a controller that is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/animation/AnimationTest.h"

namespace AnimationTests {
namespace {

using Heard = std::vector<std::string>;

class AnimatorStatesTest : public AnimationTest {
protected:
    // Idle loops; Attack and Hit play once; Attack goes back to Idle on "Done".
    AnimatorController& Unit() {
        // A transition lists the state it leaves, the state it enters and its trigger; an empty
        // first name means any state. No transition leads to Hit, so tests reach it through Play.
        return Controller({{"Idle", &Clip("Idle", 1, true)},
                           {"Attack", &Clip("Attack", 0.5F, false, {Mark(0, "swing")})},
                           {"Hit", &Clip("Hit", 1, false, {Mark(0, "hit"), Mark(0.5F, "mid")})}},
                          {{"", "Attack", "Attack"}, {"Attack", "Idle", "Done"}});
    }
};

TEST_F(AnimatorStatesTest, ATriggerSwitchesStateFromTheStartAndIsConsumed) {
    Animator& animator = Animated(Unit());
    Frames(30);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.5F, 1e-5F);

    animator.SetTrigger("Attack");
    // Setting a trigger only records it; the state changes when the next frame runs.
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    // The frame that takes the transition also advances Attack by 1/60 s. In a clip of 0.5 s that
    // is 2/60 of its length, and it fires the event at 0.
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 2.0F / 60, 1e-5F);
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    EXPECT_EQ(probe->heard.Entries(), Heard{"swing"});

    // From any state, so also from itself: it starts over.
    Frames(10);
    // By now Attack is at 22/60, so a return to 2/60 and a second "swing" prove that it restarted.
    animator.SetTrigger("Attack");
    Frame();
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 2.0F / 60, 1e-5F);
    EXPECT_EQ(probe->heard.Entries(), (Heard{"swing", "swing"}));
}

TEST_F(AnimatorStatesTest, ATriggerNoTransitionTakesStaysSetUntilOneDoes) {
    Animator& animator = Animated(Unit());
    // Done is bound to a transition that leaves Attack, so in Idle it cannot fire. Unknown belongs
    // to no transition at all; both must outlast the frames.
    animator.SetTrigger("Done");
    animator.SetTrigger("Unknown");
    Frames(5);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Done"));

    // Both set: the first transition that can fire does; "Done" waits for the next frame.
    animator.SetTrigger("Attack");
    Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    // One transition is taken per frame. Attack was entered in the last frame, so the waiting Done
    // can now lead back to Idle.
    Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Done"));
    EXPECT_TRUE(animator.IsTriggerSet("Unknown"));

    animator.SetTrigger("Attack");
    // Reset before a frame runs, the trigger is gone by the time transitions are checked.
    animator.ResetTrigger("Attack");
    Frame();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorStatesTest, PlayFromTheStartReplaysAStateThatIsPlaying) {
    Animator& animator = Animated(Unit());
    animator.Play("Hit", 0, 0);
    // 40 frames are about 0.67 s, enough to pass "mid" at 0.5 s but not to finish the one-second
    // clip.
    Frames(40);
    EXPECT_EQ(probe->heard.Entries(), (Heard{"hit", "mid"}));

    animator.Play("Hit", 0, 0);
    EXPECT_EQ(animator.CurrentNormalizedTime(), 0);
    Frame();
    EXPECT_EQ(probe->heard.Entries(), (Heard{"hit", "mid", "hit"}));

    // The layer's name may lead the state's; a name the layer lacks changes nothing.
    animator.Play("Base.Idle", 0, 0.25F);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // An unknown state is reported as a warning and leaves the current play alone, but a layer
    // index out of range throws: this controller has just layer 0.
    animator.Play("Jump", 0, 0);
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"Animator of 'Unit': layer 'Base' has no state 'Jump'"});
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.25F, 1e-6F);
    EXPECT_THROW(animator.Play("Idle", 1, 0), Platform::ArgumentOutOfRangeException);
}

TEST_F(AnimatorStatesTest, TheClipListReportsEveryStatesClipWithItsNameAndLength) {
    AnimationClip& idle = Clip("Idle", 1.5F, true);
    // Idle and Rest share one clip. The list follows the states and does not merge duplicates, and
    // Rest shows up under the clip's name, Idle.
    Animator& animator =
        Animated(Controller({{"Idle", &idle}, {"Hit", &Clip("Hit", 0.25F)}, {"Rest", &idle}}));

    std::vector<std::pair<std::string, float>> clips;
    for (const auto& clip : animator.AnimationClips()) {
        clips.emplace_back(clip->Name(), clip->length);
    }
    EXPECT_EQ(clips, (std::vector<std::pair<std::string, float>>{
                         {"Idle", 1.5F}, {"Hit", 0.25F}, {"Idle", 1.5F}}));
}

TEST_F(AnimatorStatesTest, WithoutAControllerItPlaysNothingAndKeepsParameters) {
    // With no controller there are no states to enter, so the name stays empty and the time 0.
    // Parameters live on the animator and accept values regardless, and a trigger stays set
    // because no transition takes it.
    Animator& animator = SceneObject::Create("Bare").AddComponent<Animator>();
    animator.Play("Idle", 0, 0);
    animator.SetTrigger("Open");
    animator.SetFloat("Salt", 0.25F);
    Frame();
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_EQ(animator.CurrentNormalizedTime(), 0);
    EXPECT_TRUE(animator.AnimationClips().empty());
    EXPECT_TRUE(animator.IsTriggerSet("Open"));
    EXPECT_EQ(animator.GetFloat("Salt"), 0.25F);
}

TEST_F(AnimatorStatesTest, AControllerMadeInMemoryIsCheckedWhenSetAndABadOneChangesNothing) {
    AnimatorController& good = Unit();
    Animator& animator = Animated(good);
    animator.Play("Hit", 0, 0.5F);
    AnimatorController& bad = Controller({{"Idle", &Clip("Idle", 1)}}, {{"", "Nowhere", "Go"}});
    bad.Name("Bad");

    try {
        // The check must come before anything is replaced, so that after the throw the old
        // controller is still playing Hit at 0.5. The place in the message starts at /layers,
        // without the /fields that leads it for an asset file.
        animator.Controller(&bad);
        ADD_FAILURE() << "accepted";
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(),
                     "AnimatorController 'Bad' at /layers/0/transitions/0/to: expected a state of "
                     "the layer, but there is no 'Nowhere'");
    }
    EXPECT_EQ(animator.Controller(), &good);
    EXPECT_EQ(animator.CurrentStateName(), "Hit");
    EXPECT_EQ(animator.CurrentNormalizedTime(), 0.5F);
}

TEST_F(AnimatorStatesTest, ParametersStartAtTheDeclaredValuesAndKeepTheirType) {
    AnimatorController& controller = Unit();
    // The values after the type are the float, int and bool defaults in that order, which is why
    // Level has a 0 before its 3. They are filled in before the controller is given to the
    // animator.
    controller.parameters = {{"Salt", Platform::AnimatorParameterType::Float, 0.5F},
                             {"Level", Platform::AnimatorParameterType::Int, 0, 3},
                             {"Armed", Platform::AnimatorParameterType::Bool, 0, 0, true}};
    Animator& animator = Animated(controller);
    EXPECT_EQ(animator.GetFloat("Salt"), 0.5F);
    EXPECT_EQ(animator.GetInteger("Level"), 3);
    EXPECT_TRUE(animator.GetBool("Armed"));
    // Reading a name that nobody declared gives 0 rather than an error.
    EXPECT_EQ(animator.GetFloat("Missing"), 0);

    animator.SetFloat("Salt", 0.75F);
    animator.SetInteger("Level", 4);
    animator.SetBool("Armed", false);
    EXPECT_EQ(animator.GetFloat("Salt"), 0.75F);
    EXPECT_EQ(animator.GetInteger("Level"), 4);
    EXPECT_FALSE(animator.GetBool("Armed"));
    EXPECT_THROW(animator.SetBool("Salt", true), Platform::ArgumentException);
    // Attack is not in the parameter list, but a transition uses it as a trigger, and that is
    // enough to refuse a float. A negative speed is refused as well, while 0 is a valid pause.
    EXPECT_THROW(animator.SetFloat("Attack", 1), Platform::ArgumentException);
    EXPECT_THROW(animator.Speed(-1), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace AnimationTests
