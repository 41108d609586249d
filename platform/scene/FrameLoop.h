#pragma once

namespace Platform {

// A platform subsystem's part of a frame (physics, animation, rendering, audio).
class FrameHook {
public:
    virtual ~FrameHook() = default;
    virtual void Run(float deltaTime) = 0;
};

enum class FrameHookPoint {
    // After the fixed updates of each physics step: simulate and deliver contacts.
    PhysicsStep,
    // After the updates and the routines waiting for the next frame or for seconds.
    Animation,
    // After the late updates.
    Render,
};

// One frame, in this order: time advances; zero or more physics steps (fixed updates, then
// the physics hooks); first-frame starts; updates; routines waiting for the next frame or for
// seconds; animation hooks; late updates; render hooks; routines waiting for the end of the
// frame; deferred destruction.
class FrameLoop {
public:
    // Runs one frame whose real duration was unscaledDeltaTime seconds.
    static void RunFrame(float unscaledDeltaTime);
    // Physics steps the frame just run took.
    static int PhysicsStepsLastFrame();

    // Hooks are run state: the platform's reset (RunState::Reset) drops every one of them.
    static void AddHook(FrameHookPoint point, FrameHook& hook);
    static void RemoveHook(FrameHookPoint point, FrameHook& hook);
};

}  // namespace Platform
