/*
 * Tests Timer, a countdown driven by the OnPreUpdate event of VORKEngineLoop, to which it is
 * subscribed only while running and not paused. A start raises OnStart; an end raises OnStoped,
 * then the stop callback, and then OnElapsed if the time ran out. Trace writes these notifications
 * as lines, and Take returns them and empties the list, so each check sees just what came since
 * the last one. Most tests step short frames and compare the lines, the remaining Time or the
 * number of subscriptions.
 */
#include "framework/core/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/VORKEngineLoop.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"

using VORKEngine::VORKEngineLoop;
using VORKEngine::Utils::Timer;
using Reason = Timer::StopResone;

namespace {

const char* Name(Reason reason) {
    return reason == Reason::Elapsed ? "Elapsed" : "Stoped";
}

// Hears every notification of the timers it is attached to, in order.
struct Trace {
    std::vector<std::string> lines;
    // Runs inside the stop callback, once, when set.
    std::function<void(Timer&)> inCallback;

    void Started(Timer&) { lines.emplace_back("start"); }
    void Stoped(Timer&, Reason reason) { lines.push_back(std::string("stoped ") + Name(reason)); }
    void Callback(Timer& timer, Reason reason) {
        lines.push_back(std::string("callback ") + Name(reason));
        if (inCallback) {
            // The action may stop or start the timer and so lead back into Callback. Taking it out
            // of the member first means that such a nested call finds nothing to run and cannot
            // recurse.
            auto action = std::move(inCallback);
            // A moved-from std::function is left in an unspecified state, so the member has to be
            // cleared explicitly.
            inCallback = nullptr;
            action(timer);
        }
    }
    void OtherCallback(Timer&, Reason reason) {
        lines.push_back(std::string("other callback ") + Name(reason));
    }
    void Elapsed(Timer&) { lines.emplace_back("elapsed"); }

    Timer::StopedHandler AsCallback() { return Timer::StopedHandler::Bind<&Trace::Callback>(this); }
    Timer::StopedHandler AsOtherCallback() {
        return Timer::StopedHandler::Bind<&Trace::OtherCallback>(this);
    }
    // Connects the three events but not the stop callback, which is passed to Start. A test that
    // skips Attach therefore sees callback lines alone.
    void Attach(Timer& timer) {
        timer.OnStart.Add<&Trace::Started>(this);
        timer.OnStoped.Add<&Trace::Stoped>(this);
        timer.OnElapsed.Add<&Trace::Elapsed>(this);
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

// Holds a timer as authored data, as cooldowns and lifetimes do.
class TimerHolder : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(TimerHolder, ::Platform::SceneComponent)
    Timer cooldown;
};

void TimerHolder::Describe(Platform::TypeBuilder<TimerHolder>& t) {
    t.Name("Tests.Timers.TimerHolder").Field<&TimerHolder::cooldown>("cooldown");
}

class TimerTest : public Tests::WorldTest {
protected:
    // Binary-exact frames, so the frame a countdown ends in is exact.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Platform::FrameLoop::RunFrame(0.125F);
        }
    }
    // Counts every listener of OnPreUpdate, so it equals the number of driven timers only in tests
    // that add no listener of their own to that event.
    static size_t Subscriptions() { return VORKEngineLoop::Instance().OnPreUpdate.Count(); }

    // As a member of the fixture it outlives the timers that the tests declare as locals and that
    // call into it.
    Trace trace;
};

TEST_F(TimerTest, AnIntervalOfZeroOrLessElapsesInsideStart) {
    for (float interval : {0.0F, -1.0F}) {
        Timer timer;
        trace.Attach(timer);
        timer.Start(interval, trace.AsCallback());
        // All four lines are present before any frame has run, so the whole countdown took place
        // inside Start.
        EXPECT_EQ(trace.Take(), (Lines{"start", "stoped Elapsed", "callback Elapsed", "elapsed"}))
            << interval;
        EXPECT_FALSE(timer.isRunned());
        // After a start with -1 the time reads 0 and not the negative interval.
        EXPECT_EQ(timer.Time(), 0.0F);
    }
    EXPECT_EQ(Subscriptions(), 0U);
}

TEST_F(TimerTest, RestartingStopsTheRunningCountdownFirst) {
    Timer timer(1.0F);
    trace.Attach(timer);
    timer.Start(trace.AsCallback());
    timer.Start(trace.AsOtherCallback());
    // The callback passed with the new start already hears the interrupted countdown.
    EXPECT_EQ(trace.Take(), (Lines{"start", "stoped Stoped", "other callback Stoped", "start"}));
    // This start passes no callback, so the second one stays in place. It hears both stops that
    // follow, the one made by this restart and the explicit one.
    timer.Start();
    timer.Stop();
    EXPECT_EQ(trace.Take(), (Lines{"stoped Stoped", "other callback Stoped", "start",
                                   "stoped Stoped", "other callback Stoped"}));
    // Stopping a stopped timer notifies again.
    timer.Stop();
    EXPECT_EQ(trace.Take(), (Lines{"stoped Stoped", "other callback Stoped"}));
}

// One row of the countdown table. The interval and speed are given to the timer and timeScale to
// the platform clock; elapsesAtFrame counts frames from 1.
struct CountdownCase {
    const char* name;
    float interval;
    float speed;
    float timeScale;
    int elapsesAtFrame;  // 0: not within the frames run
};

class TimerCountdown : public TimerTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(TimerCountdown, ElapsesWhenScaledTimeTimesSpeedCoversTheInterval) {
    const CountdownCase& c = GetParam();
    Platform::Time::TimeScale(c.timeScale);
    Timer timer;
    timer.Speed(c.speed);
    trace.Attach(timer);
    timer.Start(c.interval, trace.AsCallback());
    // Drops the start line, so the first line seen in the loop can only come from the end of the
    // countdown.
    trace.Take();
    int elapsedAt = 0;
    // Leaves at the first frame that brings a notification, or after 20 frames. That is enough for
    // the slowest row that ends, which needs 1 / (0.125 * 0.5) = 16.
    for (int frame = 1; frame <= 20 && elapsedAt == 0; ++frame) {
        Step();
        if (!trace.Take().empty()) {
            elapsedAt = frame;
        }
    }
    EXPECT_EQ(elapsedAt, c.elapsesAtFrame);
    EXPECT_EQ(timer.isRunned(), c.elapsesAtFrame == 0);
}

// A frame takes 0.125 * timeScale * speed off an interval of 1. That makes 1 / 0.125 = 8 frames at
// normal speed, and 4 when either factor is 2. A scale or speed of 0 takes nothing off, and a
// speed of -1 never uses the time up, so those rows expect 0.
INSTANTIATE_TEST_SUITE_P(Cases, TimerCountdown,
                         ::testing::Values(CountdownCase{"NormalSpeed", 1.0F, 1.0F, 1.0F, 8},
                                           CountdownCase{"DoubleSpeed", 1.0F, 2.0F, 1.0F, 4},
                                           CountdownCase{"HalfSpeed", 1.0F, 0.5F, 1.0F, 16},
                                           CountdownCase{"ScaledTime", 1.0F, 1.0F, 2.0F, 4},
                                           CountdownCase{"PausedGame", 1.0F, 1.0F, 0.0F, 0},
                                           CountdownCase{"Frozen", 1.0F, 0.0F, 1.0F, 0},
                                           CountdownCase{"Backwards", 1.0F, -1.0F, 1.0F, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TimerTest, ElapsingStopsNotifiesAndThenRaisesElapsedBeforeTheFramesUpdates) {
    Timer timer(0.25F);
    trace.Attach(timer);
    timer.Start(trace.AsCallback());
    trace.Take();
    struct Watcher {
        Timer* timer;
        std::vector<bool> runningAtUpdate;
        // Samples the timer in OnUpdate, which comes after OnPreUpdate within the same frame.
        void Update(float) { runningAtUpdate.push_back(timer->isRunned()); }
    } watcher{&timer, {}};
    VORKEngineLoop::Instance().OnUpdate.Add<&Watcher::Update>(&watcher);
    Step(2);
    EXPECT_EQ(trace.Take(), (Lines{"stoped Elapsed", "callback Elapsed", "elapsed"}));
    // The first frame leaves 0.125 s, so its update sees a running timer. The second uses up the
    // rest before its update, which already sees the timer stopped.
    EXPECT_EQ(watcher.runningAtUpdate, (std::vector<bool>{true, false}));
    EXPECT_EQ(Subscriptions(), 0U);
}

TEST_F(TimerTest, AStartFromTheStopCallbackRunsNormallyAndElapsedStillFollows) {
    Timer timer(0.125F);
    trace.Attach(timer);
    timer.Start(trace.AsCallback());
    trace.Take();
    // The new start happens inside the stop callback, so its start line falls between the callback
    // and elapsed lines of the old countdown. The old elapse is still reported although the timer
    // is running again by then.
    trace.inCallback = [](Timer& t) { t.Start(0.5F); };
    Step();
    EXPECT_EQ(trace.Take(), (Lines{"stoped Elapsed", "callback Elapsed", "start", "elapsed"}));
    EXPECT_TRUE(timer.isRunned());
    // One entry means that finishing the old countdown did not take away the subscription made by
    // the new start.
    EXPECT_EQ(Subscriptions(), 1U);
    // The second countdown needs 0.5 / 0.125 = 4 frames. Trace runs its action once, so the timer
    // is not started a third time.
    Step(4);
    EXPECT_EQ(trace.Take(), (Lines{"stoped Elapsed", "callback Elapsed", "elapsed"}));
}

TEST_F(TimerTest, AStopFromAStartHandlerIsNotFollowedByAnElapse) {
    Timer timer;
    trace.Attach(timer);
    struct Stopper {
        void Stop(Timer& t) { t.Stop(); }
    } stopper;
    timer.OnStart.Add<&Stopper::Stop>(&stopper);
    timer.Start(0.0F, trace.AsCallback());
    // The interval of 0 would elapse inside Start, but the handler has already stopped the timer.
    // Start has to notice this, or the same countdown would be reported as ended twice.
    EXPECT_EQ(trace.Take(), (Lines{"start", "stoped Stoped", "callback Stoped"}));
}

// steps is applied to a new timer with an interval of 1, and subscriptions is the number of loop
// entries expected afterwards, 0 or 1.
struct SubscriptionCase {
    const char* name;
    std::function<void(Timer&)> steps;
    size_t subscriptions;
};

class TimerSubscription : public TimerTest,
                          public ::testing::WithParamInterface<SubscriptionCase> {};

TEST_P(TimerSubscription, OnlyARunningUnpausedTimerIsSubscribedAndOnlyOnce) {
    Timer timer(1.0F);
    GetParam().steps(timer);
    EXPECT_EQ(Subscriptions(), GetParam().subscriptions);
    const float before = timer.Time();
    Step();
    // A subscribed timer loses one frame of 0.125 s and the others keep their time. A double
    // subscription would take the frame off twice, so this backs up the count.
    const float step = GetParam().subscriptions == 1 ? 0.125F : 0.0F;
    EXPECT_FLOAT_EQ(timer.Time(), before - step);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerSubscription,
                         ::testing::Values(SubscriptionCase{"Started", [](Timer& t) { t.Start(); },
                                                            1},
                                           SubscriptionCase{"StartedTwice",
                                                            [](Timer& t) {
                                                                t.Start();
                                                                // The second start ends the first countdown, and the
                                                                // entry must be neither doubled nor lost.
                                                                t.Start();
                                                            },
                                                            1},
                                           SubscriptionCase{"Stopped",
                                                            [](Timer& t) {
                                                                t.Start();
                                                                t.Stop();
                                                            },
                                                            0},
                                           SubscriptionCase{"Paused",
                                                            [](Timer& t) {
                                                                t.Start();
                                                                t.Pause();
                                                            },
                                                            0},
                                           SubscriptionCase{"PausedThenStarted",
                                                            [](Timer& t) {
                                                                // A pause set on a stopped timer is remembered, so
                                                                // the start that follows does not subscribe it.
                                                                t.Pause();
                                                                t.Start();
                                                            },
                                                            0},
                                           SubscriptionCase{"UnpausedWhileStopped",
                                                            [](Timer& t) {
                                                                t.Pause();
                                                                // UnPause lifts the pause but does not start a timer
                                                                // that was not running.
                                                                t.UnPause();
                                                            },
                                                            0},
                                           SubscriptionCase{"PauseStopStartUnpause",
                                                            [](Timer& t) {
                                                                t.Start();
                                                                t.Pause();
                                                                t.Stop();
                                                                t.Start();
                                                                // Whatever the earlier calls left behind, a started
                                                                // timer must have exactly one entry after this.
                                                                t.UnPause();
                                                            },
                                                            1},
                                           SubscriptionCase{"PausedAndUnpausedTwice",
                                                            [](Timer& t) {
                                                                t.Start();
                                                                t.Pause();
                                                                t.Pause();
                                                                t.UnPause();
                                                                // A repeated UnPause must not subscribe the timer a
                                                                // second time.
                                                                t.UnPause();
                                                            },
                                                            1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TimerTest, AStartDuringThePreUpdateDispatchAdvancesFromTheNextFrame) {
    Timer timer(1.0F);
    struct Starter {
        Timer* timer;
        void Pre(float) {
            // Starts the timer once, from inside the dispatch that drives timers, so it subscribes
            // while the event is being raised.
            if (!timer->isRunned()) {
                timer->Start();
            }
        }
    } starter{&timer};
    VORKEngineLoop::Instance().OnPreUpdate.Add<&Starter::Pre>(&starter);
    Step();
    // The time is still the full interval, because a listener added during a dispatch is first
    // called in the next one. The second frame then takes off 0.125.
    EXPECT_EQ(timer.Time(), 1.0F);
    Step();
    EXPECT_EQ(timer.Time(), 0.875F);
}

TEST_F(TimerTest, APauseOrARestartByAnEarlierPreUpdateListenerHoldsForThatDispatch) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*act)(Timer&);
        float afterOneFrame;
        float afterTwoFrames;
    };
    for (const Case& c :
         {Case{"pause", [](Timer& t) { t.Pause(); }, 1.0F, 1.0F}, Case{"restart",
                                                                       [](Timer& t) {
                                                                           t.Stop();
                                                                           t.Start();
                                                                       },
                                                                       1.0F, 0.875F}}) {
        SCOPED_TRACE(c.name);
        Timer timer(1.0F);
        struct Actor {
            Timer* timer;
            void (*act)(Timer&);
            bool done = false;
            void Pre(float) {
                // Acts in the first frame only, so the second shows how the timer carries on
                // afterwards.
                if (!done) {
                    done = true;
                    act(*timer);
                }
            }
        } actor{&timer, c.act};
        auto& preUpdate = VORKEngineLoop::Instance().OnPreUpdate;
        // Added before the timer starts, so the actor is called first in the dispatch, while the
        // timer is still waiting for its turn.
        preUpdate.Add<&Actor::Pre>(&actor);
        timer.Start();
        Step();
        EXPECT_EQ(timer.Time(), c.afterOneFrame);
        Step();
        // A paused timer stays at 1. One stopped and started again sits out the first dispatch and
        // loses 0.125 in the second, which leaves 0.875.
        EXPECT_EQ(timer.Time(), c.afterTwoFrames);
        // The actor and the timer end with this pass of the loop, so the handler must leave the
        // event before the next pass raises it.
        preUpdate.Remove<&Actor::Pre>(&actor);
    }
}

TEST_F(TimerTest, StartWithoutACallbackKeepsTheEarlierOne) {
    Timer timer;
    timer.Start(0.0F, trace.AsCallback());
    // With no arguments both the interval and the callback of the call before are kept. The
    // interval is still 0, so this start elapses at once as well and the same callback hears it.
    timer.Start();
    EXPECT_EQ(trace.Take(), (Lines{"callback Elapsed", "callback Elapsed"}));
    EXPECT_TRUE(timer.OnStopedCallBack == trace.AsCallback());
}

TEST_F(TimerTest, TimePercentFallsFromOneToZero) {
    Timer timer(1.0F);
    // A timer that was never started reads 0, even though its interval is set.
    EXPECT_EQ(timer.GetTimePercent(), 0.0F);
    timer.Start();
    EXPECT_EQ(timer.GetTimePercent(), 1.0F);
    Step(2);
    // Two frames use 0.25 of 1 s. The value is the share that is left, not the share that has
    // passed.
    EXPECT_EQ(timer.GetTimePercent(), 0.75F);
    timer.Stop();
    EXPECT_EQ(timer.GetTimePercent(), 0.0F);
    // A zero interval has no fraction: it reads as run out rather than as not-a-number.
    timer.Start(0.0F);
    EXPECT_EQ(timer.GetTimePercent(), 0.0F);
}

TEST_F(TimerTest, APausedTimerKeepsItsTimeUntilUnpaused) {
    Timer timer(1.0F);
    timer.Start();
    Step();
    timer.Pause();
    Step(3);
    EXPECT_EQ(timer.Time(), 0.875F);
    EXPECT_TRUE(timer.IsPaused());
    timer.UnPause();
    Step();
    // One frame after the pause takes 0.875 to 0.75, so the three frames spent paused are not made
    // up.
    EXPECT_EQ(timer.Time(), 0.75F);
}

TEST_F(TimerTest, AChangedSpeedAppliesFromTheNextAdvance) {
    Timer timer(1.0F);
    timer.Start();
    Step();
    timer.Speed(3.0F);
    Step();
    // The first frame takes 0.125 and the second 0.125 * 3 = 0.375, which leaves 0.5. The new
    // speed does not rescale time already counted.
    EXPECT_EQ(timer.Time(), 0.5F);
}

TEST_F(TimerTest, ATimerDestroyedWhileRunningLeavesTheLoop) {
    auto timer = std::make_unique<Timer>(1.0F);
    timer->Start();
    ASSERT_EQ(Subscriptions(), 1U);
    timer.reset();
    EXPECT_EQ(Subscriptions(), 0U);
    // Raises the event once more after the timer is gone. Had its destructor not unsubscribed it,
    // the loop would call into freed memory here.
    Step();
}

TEST_F(TimerTest, AfterAPlatformResetAStartDrivesItFromTheNewLoop) {
    Timer timer(1.0F);
    timer.Start();
    // The timer lives on while the loop it was subscribed to is replaced. The next start must
    // therefore subscribe it to the new loop and not rely on the old entry.
    Platform::RunState::Reset();
    timer.Start();
    EXPECT_EQ(Subscriptions(), 1U);
    Step();
    EXPECT_EQ(timer.Time(), 0.875F);
}

TEST_F(TimerTest, AnAnonymousTimerRunsOnTheLoopAloneAndCanRepeatFromItsCallback) {
    int ticks = 0;
    // The callback lambda has no captures, so it reaches the local ticks through this static
    // pointer. It is assigned separately because a static initialiser runs once only, while ticks
    // belongs to a single run of the test.
    static int* counter = nullptr;
    counter = &ticks;
    Timer::StartAnonimTimer(0.25F, Timer::StopedHandler([](Timer& t, Reason reason) {
                                ++*counter;
                                if (reason == Reason::Elapsed && *counter < 3) {
                                    // The caller holds no Timer, so the reference given to the
                                    // callback is the way to start it again. This happens after
                                    // the first and second tick.
                                    t.Start();
                                }
                            }));
    EXPECT_EQ(Subscriptions(), 1U);
    Step(10);
    // Each countdown takes 0.25 / 0.125 = 2 frames, so the ticks fall in frames 2, 4 and 6 and the
    // last four frames add none.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Subscriptions(), 0U);

    Timer::StartAnonimTimer(0.0F, Timer::StopedHandler([](Timer&, Reason) { ++*counter; }));
    // The interval of 0 elapses inside the call, so the count rises without a frame and no entry
    // is left on the loop.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Subscriptions(), 0U);
}

TEST_F(TimerTest, ItsIntervalIsAuthoredWithItsOwnerAndCopiedWithClones) {
    // The result is not used; the call is there so that the type is described before the scene
    // text names it.
    Platform::TypeOf<TimerHolder>();
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(R"({"objects": [{"name": "Unit",
        "components": [{"type": "Tests.Timers.TimerHolder",
                        "fields": {"cooldown": {"interval": 2.5}}}]}]})",
                                                                  "Timer scene");
    TimerHolder& holder = *scene.RootAt(0).GetComponent<TimerHolder>();
    EXPECT_EQ(holder.cooldown.Interval(), 2.5F);
    EXPECT_FALSE(holder.cooldown.isRunned());
    // The text gives only the interval, so the speed keeps its default of 1.
    EXPECT_EQ(holder.cooldown.Speed(), 1.0F);

    Platform::SceneObject& clone = Platform::Instantiate(holder.GetSceneObject());
    EXPECT_EQ(clone.GetComponent<TimerHolder>()->cooldown.Interval(), 2.5F);
}

}  // namespace
