/*
 * Exercises pop-up windows through opening, waiting, showing and closing. Queued windows share one
 * static queue whose front window is on screen; closing it brings up the next within the same
 * call, while windows made outside the queue ignore it. The log collects the added, removed and
 * showed events in order, and the animator's triggers and states tell which clip was asked for or
 * is playing. State changes and events come at once, but animations, and the deactivation that
 * follows a closing one, need frames to pass.
 */
#include "framework/presentation/ui/PopUpWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Transform.h"
#include "tests/framework/presentation/ui/WindowWorld.h"

namespace UiTests {
namespace {

using Tests::Events;

using PopUpWindowTest = WindowWorld;

// Enough frames for the animator to play that long.
int FramesFor(float seconds) {
    // Counts 60 frames to a second and adds two, which covers the fraction the cast drops and a
    // frame for the trigger to be taken up. Half a second gives 30 + 2 = 32.
    return static_cast<int>(seconds * 60.0F) + 2;
}

TEST_F(PopUpWindowTest, QueuedWindowsShowOneAtATimeInTheOrderTheyWereOpened) {
    PopUpWindow& a = Window("A");
    PopUpWindow& b = Window("B");

    a.Open();
    // The number in an added or removed entry is the queue's length after the change, so the first
    // window gives 1 and the last one to leave gives 0.
    EXPECT_EQ(log.Take(), (Events{"added 1 A", "showed A"}));
    b.Open();
    EXPECT_EQ(log.Take(), (Events{"added 2 B"}));
    EXPECT_TRUE(a.IsShowed());
    // Opened and showed are separate states: B is open from the moment it is queued, but stays
    // inactive until its turn.
    EXPECT_TRUE(b.IsOpened());
    EXPECT_FALSE(b.IsShowed());
    EXPECT_FALSE(Active(b));
    EXPECT_EQ(PopUpWindow::Queue(), (std::vector<PopUpWindow*>{&a, &b}));

    a.Close();
    // The removal is announced before the next window shows, and both happen inside `a.Close()`,
    // with no frame in between.
    EXPECT_EQ(log.Take(), (Events{"removed 1 A", "showed B"}));
    EXPECT_TRUE(a.IsClosed());
    EXPECT_FALSE(a.IsShowed());
    EXPECT_TRUE(Triggered(a, "Close"));
    EXPECT_TRUE(b.IsShowed());
    EXPECT_TRUE(Triggered(b, "Open"));

    b.Close();
    EXPECT_EQ(log.Take(), (Events{"removed 0 B"}));
    EXPECT_TRUE(PopUpWindow::Queue().empty());
}

TEST_F(PopUpWindowTest, OpeningAnOpenWindowOrClosingAClosedOneDoesNothing) {
    PopUpWindow& a = Window("A");
    a.Close();
    a.Open();
    log.Clear();
    a.Open();
    EXPECT_TRUE(log.Entries().empty());
    // A second `Open` must not queue the window twice, or it would show again after being closed.
    EXPECT_EQ(PopUpWindow::Queue().size(), 1U);
    a.Close();
    log.Clear();
    a.Close();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PopUpWindowTest, AQueuedWindowClosedBeforeItShowedLeavesWithoutAClosingAnimation) {
    PopUpWindow& a = Window("A");
    PopUpWindow& b = Window("B");
    a.Open();
    b.Open();
    log.Clear();

    b.Close();
    // The 1 left in the queue is A. No showed entry follows, since removing a window from behind
    // the front one does not change whose turn it is.
    EXPECT_EQ(log.Take(), (Events{"removed 1 B"}));
    EXPECT_FALSE(Triggered(b, "Close"));
    EXPECT_FALSE(Active(b));
    EXPECT_TRUE(a.IsShowed());
}

TEST_F(PopUpWindowTest, AWindowOutsideTheQueueShowsAtOnceOverAQueuedOne) {
    PopUpWindow& queued = Window("Queued");
    PopUpWindow& waiting = Window("Waiting");
    PopUpWindow& alert = Window("Alert", false);
    queued.Open();
    waiting.Open();
    log.Clear();

    alert.Open();
    // Only the showed entry appears: a window made with `false` never enters the queue, so it is
    // neither added nor later removed.
    EXPECT_EQ(log.Take(), (Events{"showed Alert"}));
    EXPECT_TRUE(alert.IsShowed());
    EXPECT_TRUE(queued.IsShowed());
    alert.Close();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(Triggered(alert, "Close"));
    // Closing the alert must not be taken for the front window's closing, which would bring up the
    // waiting window beside the queued one.
    EXPECT_FALSE(waiting.IsShowed());
    EXPECT_EQ(PopUpWindow::Queue(), (std::vector<PopUpWindow*>{&queued, &waiting}));
}

TEST_F(PopUpWindowTest, TheClosingAnimationsEndDeactivatesTheWindowWhenAskedTo) {
    PopUpWindow& hides = Window("Hides");
    PopUpWindow& stays = Window("Stays", false);
    stays.autoDeactivate = false;
    hides.Open();
    stays.Open();
    Frames(FramesFor(CLIP_LENGTH));
    EXPECT_EQ(State(hides), "Open");
    EXPECT_EQ(State(stays), "Open");

    hides.Close();
    stays.Close();
    // One frame lets the animator act on the trigger. The window has to stay active while the
    // closing clip plays, or the clip would never be seen.
    Frame();
    EXPECT_EQ(State(hides), "Close");
    EXPECT_TRUE(Active(hides));
    Frames(FramesFor(CLIP_LENGTH));
    EXPECT_FALSE(Active(hides));
    EXPECT_TRUE(Active(stays));
    EXPECT_EQ(State(stays), "Close");
}

TEST_F(PopUpWindowTest, AWindowClosedAndOpenedAgainWithinAFrameStaysOpen) {
    PopUpWindow& window = Window("A", false);
    window.Open();
    Frames(FramesFor(CLIP_LENGTH));
    window.Close();
    window.Open();
    // Twice the clip length leaves time for a closing clip and an opening one in a row, so a
    // deactivation left over from the `Close` would have shown itself by now.
    Frames(FramesFor(2 * CLIP_LENGTH));
    EXPECT_EQ(State(window), "Open");
    EXPECT_TRUE(Active(window));
    EXPECT_TRUE(window.IsShowed());
}

TEST_F(PopUpWindowTest, AStaleClosingEndLeavesAWindowOnScreenAlone) {
    PopUpWindow& window = Window("A", false);
    window.Open();
    // Called by hand, as the end of a closing clip would call it. The window is open at this
    // point, so the call must not deactivate it.
    window.CloseAnimationIsEnd();
    EXPECT_TRUE(Active(window));
}

TEST_F(PopUpWindowTest, BackOnScreenThroughItsParentAWindowSkipsItsOpening) {
    SceneObject& screen = SceneObject::Create("Screen");
    PopUpWindow& window = Window("A", false);
    window.GetTransform().SetParent(&screen.GetTransform(), false);
    window.Open();
    Frame();
    EXPECT_EQ(State(window), "Open");

    screen.SetActive(false);
    screen.SetActive(true);
    // Switching the parent off and on restarts the animator. A window that is still open goes
    // straight to its resting state "Opened" instead of playing "Open" a second time.
    EXPECT_EQ(State(window), "Opened");

    // Closed, it comes back as its animator starts.
    window.Close();
    // Set before the closing clip ends, so the window's own object stays active and the parent
    // alone decides whether it comes back.
    window.autoDeactivate = false;
    Frames(FramesFor(CLIP_LENGTH));
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(State(window), "Hidden");
}

TEST_F(PopUpWindowTest, WithoutAnAnimatorAClosedWindowGoesAtOnce) {
    PopUpWindow& window = Window("A", false);
    window.animator = nullptr;
    window.Open();
    EXPECT_TRUE(Active(window));
    // There is no clip whose end could deactivate the window, so `Close` has to do it itself,
    // without waiting for a frame.
    window.Close();
    EXPECT_FALSE(Active(window));
}

TEST_F(PopUpWindowTest, ADestroyedWindowLeavesTheQueueSilently) {
    PopUpWindow& a = Window("A");
    PopUpWindow& b = Window("B");
    PopUpWindow& c = Window("C");
    a.Open();
    b.Open();
    c.Open();
    log.Clear();

    Platform::Destroy(b.GetSceneObject());
    EXPECT_TRUE(log.Entries().empty());
    // The destroyed window is taken out of the middle without a removed event, so the pointers
    // left in the queue are all to living windows and A hands over directly to C.
    EXPECT_EQ(PopUpWindow::Queue(), (std::vector<PopUpWindow*>{&a, &c}));
    a.Close();
    EXPECT_EQ(log.Take(), (Events{"removed 1 A", "showed C"}));
}

// B's object was never active, so B never heard of its creation or its destruction.
TEST_F(PopUpWindowTest, AWindowDestroyedWhileItWaitedUnseenLeavesNoTrace) {
    PopUpWindow& a = Window("A");
    PopUpWindow& b = Window("B");
    a.Open();
    b.Open();
    Platform::Destroy(b.GetSceneObject());
    EXPECT_EQ(PopUpWindow::Queue(), (std::vector<PopUpWindow*>{&a}));
    log.Clear();

    PopUpWindow& c = Window("C");
    c.Open();
    a.Close();
    // C is the second in the queue, not the third, which shows that B was gone before C was added.
    EXPECT_EQ(log.Take(), (Events{"added 2 C", "removed 1 A", "showed C"}));
}

TEST_F(PopUpWindowTest, AShowedCallbackThatClosesTheWindowLeavesItClosed) {
    PopUpWindow& a = Window("A");
    probe->window = &a;
    // The probe closes the window from inside its own `Open`. The log shows the removal following
    // the showing, and `Open` must not mark the window as showed again once the callback returns.
    a.OnShowed.calls.push_back({probe, "CloseWindow", ""});

    a.Open();
    EXPECT_EQ(log.Take(), (Events{"added 1 A", "showed A", "removed 0 A"}));
    EXPECT_TRUE(a.IsClosed());
    EXPECT_FALSE(a.IsShowed());
    EXPECT_TRUE(PopUpWindow::Queue().empty());
    // The callback is still attached, so opening again ends the same way: closed, with an empty
    // queue.
    a.Open();
    EXPECT_EQ(PopUpWindow::Queue().size(), 0U);
    EXPECT_TRUE(a.IsClosed());
}

TEST_F(PopUpWindowTest, TheShowingSoundPlaysOnTheWindowsOwnSource) {
    PopUpWindow& window = Window("A", false);
    window.GetSceneObject().AddComponent<Platform::AudioSource>();
    window.showingSound = Clip("fanfare");
    StartRecording();
    window.Open();
    Frames(4);
    EXPECT_GT(RecordedLevel(), 500.0);
    // The test never sets `audioSource`; the window found the source on its own object.
    EXPECT_EQ(window.audioSource, window.GetComponent<Platform::AudioSource>());
    // Destroyed so that its sound does not run on into the second recording, which has to be near
    // silence.
    Platform::Destroy(window.GetSceneObject());

    PopUpWindow& silent = Window("Silent", false);
    StartRecording();
    silent.Open();
    Frames(4);
    // What is left of the first window's sound as its source stopped.
    EXPECT_LT(RecordedLevel(), 1.0);
}

TEST_F(PopUpWindowTest, AShowingSoundWithoutASourceIsAWarning) {
    PopUpWindow& window = Window("A", false);
    window.showingSound = Clip("fanfare");
    window.Open();
    // A missing source costs only the sound; the window still shows.
    EXPECT_TRUE(window.IsShowed());
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{"PopUpWindow 'A' has a showing sound but no AudioSource"}));
}

}  // namespace
}  // namespace UiTests
