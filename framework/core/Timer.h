#pragma once

#include <cstdint>

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {
class VORKEngineLoop;
}

namespace VORKEngine::Utils {

// A one-shot countdown in scaled game time, advanced by the frame loop's OnPreUpdate while it
// runs and is not paused (and only then: a stopped or paused timer costs nothing per frame).
// Every stop, by a call or by running out, notifies OnStoped and then the stop callback; running
// out then raises OnElapsed. Held by value in its owner; not copyable, since the loop calls it
// by address.
class Timer {
    // These three first, so that the frame loop's call finds all it reads in one cache line.
    // Whether a call from the loop may be a stale one: kUnsubscribed while not subscribed
    // (stopped or paused), the number of the pre-update dispatch it subscribed during, or 0 once
    // no stale subscription can call it. An advance thus makes one test in the common case.
    int64_t staleCalls_ = kUnsubscribed;
    float time = 0.0F;
    float speed = 1.0F;

    VORK_REFLECT_STRUCT(Timer)

    enum class StopResone { Elapsed = 0, Stoped = 1 };

    using TimerHandler = Platform::Delegate<void(Timer& timer)>;
    using StopedHandler = Platform::Delegate<void(Timer& timer, StopResone reason)>;

    Timer() = default;
    explicit Timer(float interval) : interval(interval) {}
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts a timer that nobody but the frame loop holds; it is freed once it has stopped
    // (unless its callback started it again).
    static void StartAnonimTimer(float interval, StopedHandler callback);

    void Start(float interval, StopedHandler callback = {});
    // Counts down Interval() seconds; a callback given replaces the stored one and already
    // hears the stop of a countdown this start interrupts. An interval of 0 or less elapses at
    // once. A paused timer restarts its countdown but stays paused.
    void Start(StopedHandler callback = {});
    // Stops with the reason Stoped, also when not running.
    void Stop();
    void Pause();
    void UnPause();
    // The remaining fraction of the countdown: 1 at the start, falling to 0.
    float GetTimePercent() const;

    // Seconds of one countdown.
    float Interval() const { return interval; }
    // Seconds left of the current countdown; 0 when not running.
    float Time() const { return time; }
    bool isRunned() const { return isRunned_; }
    bool IsPaused() const { return isPaused_; }
    // Countdown seconds per second of game time; takes effect from the next advance.
    float Speed() const { return speed; }
    void Speed(float value) { speed = value; }

    Platform::Event<Timer&> OnStart;
    Platform::Event<Timer&> OnElapsed;
    Platform::Event<Timer&, StopResone> OnStoped;
    // Kept after the timer stops, until a start passes another one.
    StopedHandler OnStopedCallBack;

private:
    class Operation;

    void Advance(float deltaTime);
    void AdvanceUnlessStale(float deltaTime);
    void CountDown(float deltaTime);
    void StopWith(StopResone reason);
    void Elapse();
    void Subscribe();
    void Unsubscribe();

    static constexpr int64_t kUnsubscribed = -1;

    float interval = 0.0F;
    bool isRunned_ = false;
    bool isPaused_ = false;
    // The loop this timer is subscribed to; none while it is not.
    Platform::Ref<VORKEngineLoop> subscribedLoop_;
    // Its place in that loop's OnPreUpdate, so a timer that restarts every few frames leaves
    // without a search through every running timer.
    Platform::Event<float>::Subscription preUpdate_;
    bool anonim_ = false;
    int32_t operationDepth_ = 0;
};

}  // namespace VORKEngine::Utils
