#include "framework/core/Timer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/VORKEngineLoop.h"
#include "platform/reflection/Attributes.h"

namespace VORKEngine::Utils {
namespace {

// Owner of the anonymous timers under way. Never destroyed, so a timer left running at exit
// is neither torn down after the platform nor reported as leaked.
std::vector<std::unique_ptr<Timer>>& AnonimTimers() {
    static auto* timers = new std::vector<std::unique_ptr<Timer>>();
    return *timers;
}

}  // namespace

// Spans each operation that can end a run. An anonymous timer is freed when the outermost one
// returns with the timer stopped, so no call of it is left on the stack.
class Timer::Operation {
public:
    explicit Operation(Timer& timer) : timer_(timer) { ++timer_.operationDepth_; }
    ~Operation() {
        if (--timer_.operationDepth_ == 0 && timer_.anonim_ && !timer_.isRunned_) {
            std::erase_if(AnonimTimers(),
                          [this](const auto& owned) { return owned.get() == &timer_; });
        }
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    Timer& timer_;
};

void Timer::Describe(Platform::TypeBuilder<Timer>& t) {
    t.Name("VORKEngine.Utils.Timer")
        .Serializable()
        .Field<&Timer::interval>("interval", Platform::Visibility::Private,
                                 Platform::SerializeField())
        .Field<&Timer::time>("time", Platform::Visibility::Private, Platform::SerializeField());
}

Timer::~Timer() {
    Unsubscribe();
}

void Timer::StartAnonimTimer(float interval, StopedHandler callback) {
    Timer& timer = *AnonimTimers().emplace_back(std::make_unique<Timer>(interval));
    timer.anonim_ = true;
    // May free the timer before it returns.
    timer.Start(callback);
}

void Timer::Start(float newInterval, StopedHandler callback) {
    interval = newInterval;
    Start(callback);
}

void Timer::Start(StopedHandler callback) {
    const Operation operation(*this);
    if (callback) {
        OnStopedCallBack = callback;
    }
    if (isRunned_) {
        StopWith(StopResone::Stoped);
    }
    isRunned_ = true;
    time = interval;
    if (!isPaused_) {
        Subscribe();
    }
    OnStart.Invoke(*this);
    // A start handler may have changed the time, or stopped the timer already.
    if (isRunned_ && time <= 0.0F) {
        Elapse();
    }
}

void Timer::Stop() {
    const Operation operation(*this);
    StopWith(StopResone::Stoped);
}

void Timer::Pause() {
    if (!isPaused_) {
        isPaused_ = true;
        Unsubscribe();
    }
}

void Timer::UnPause() {
    if (isPaused_) {
        isPaused_ = false;
        if (isRunned_) {
            Subscribe();
        }
    }
}

float Timer::GetTimePercent() const {
    // A zero interval has no fraction to give; it reads as run out.
    return interval != 0.0F ? time / interval : 0.0F;
}

// Inline, so that the loop's call of the bound delegate is the countdown itself; with no call
// left on the common path, it needs no stack frame either.
[[gnu::always_inline]] inline void Timer::Advance(float deltaTime) {
    if (staleCalls_ != 0) [[unlikely]] {
        AdvanceUnlessStale(deltaTime);
        return;
    }
    CountDown(deltaTime);
}

inline void Timer::CountDown(float deltaTime) {
    const float left = time;
    if (left <= 0.0F) {
        return;
    }
    time = left - speed * deltaTime;
    if (time <= 0.0F) {
        Elapse();
    }
}

// This dispatch may still hold a subscription that a pause, or a stop and a fresh start, has
// replaced since it began. Once the dispatch a subscription was made during is over, no stale
// one is left to call.
[[gnu::noinline]] void Timer::AdvanceUnlessStale(float deltaTime) {
    if (staleCalls_ == kUnsubscribed || staleCalls_ == VORKEngineLoop::PreUpdateDispatch()) {
        return;
    }
    staleCalls_ = 0;
    CountDown(deltaTime);
}

void Timer::StopWith(StopResone reason) {
    Unsubscribe();
    isRunned_ = false;
    time = 0.0F;
    OnStoped.Invoke(*this, reason);
    // A copy: the callback may start the timer with a new one.
    const StopedHandler callback = OnStopedCallBack;
    if (callback) {
        callback(*this, reason);
    }
}

// Out of line, so that the countdown of every running timer stays a few instructions.
[[gnu::noinline]] void Timer::Elapse() {
    const Operation operation(*this);
    StopWith(StopResone::Elapsed);
    OnElapsed.Invoke(*this);
}

void Timer::Subscribe() {
    if (subscribedLoop_ != nullptr) {
        return;
    }
    VORKEngineLoop& loop = VORKEngineLoop::Instance();
    loop.OnPreUpdate.Add(VORKEngineLoop::UpdateHandler::Bind<&Timer::Advance>(this), preUpdate_);
    subscribedLoop_ = loop;
    staleCalls_ = VORKEngineLoop::PreUpdateDispatch();
}

void Timer::Unsubscribe() {
    if (VORKEngineLoop* loop = subscribedLoop_.Get()) {
        loop->OnPreUpdate.Remove(preUpdate_);
    }
    subscribedLoop_ = nullptr;
    staleCalls_ = kUnsubscribed;
}

}  // namespace VORKEngine::Utils
