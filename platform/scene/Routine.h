#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace Platform {

// Names a started routine; reads as not running once the routine finished or was stopped.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNone() const { return index == 0; }
    bool IsRunning() const;
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// The return type of a resumable routine: a coroutine that awaits NextFrame, WaitForEndOfFrame
// or WaitForSeconds. It does nothing until a component starts it; the first step then runs at
// once, up to its first wait.
class Routine {
public:
    struct promise_type {
        uint32_t record = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resumes the routine in the next frame, after the updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes the routine at the end of the current frame, after rendering. Create once, reuse.
class WaitForEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes the routine in the first frame, after the updates, at which the given scaled time has
// passed since the wait began (never in the frame the wait began). Create once, reuse.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }
    void Seconds(float seconds) { seconds_ = seconds; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

}  // namespace Platform
