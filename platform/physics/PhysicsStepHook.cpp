#include "platform/physics/PhysicsStepHook.h"

#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"

namespace Platform {
namespace {

class PhysicsStep final : public FrameHook {
public:
    void Run(float deltaTime) override {
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
            Running(const Running&) = delete;
            Running& operator=(const Running&) = delete;
        } running(running_);
        PhysicsWorld::StepCurrent(deltaTime);
        Physics2DWorld::StepCurrent(deltaTime);
    }

    bool Running() const { return running_; }

private:
    bool running_ = false;
};

PhysicsStep& Hook() {
    return RunState::Part<PhysicsStep>();
}

}  // namespace

void HookPhysicsStep() {
    PhysicsStep& hook = Hook();
    // A world built by a contact hook during the step: the hook is in the list, and moving it to
    // the end would run the step twice.
    if (hook.Running()) {
        return;
    }
    FrameLoop::RemoveHook(FrameHookPoint::PhysicsStep, hook);
    FrameLoop::AddHook(FrameHookPoint::PhysicsStep, hook);
}

}  // namespace Platform
