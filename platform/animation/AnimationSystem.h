#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/FrameLoop.h"

namespace Platform {

class Animator;

// Advances every enabled animator in the frame's animation phase, in the order they were
// enabled. Its frame hook is registered while some animator is enabled: the platform's reset
// destroys (and so disables) every animator before it drops the hooks, and this system with
// them.
class AnimationSystem final : public FrameHook {
public:
    // The run's system.
    static AnimationSystem& Instance();

    void Add(Animator& animator);
    void Remove(Animator& animator);

    void Run(float deltaTime) override;

private:
    friend class RunState;
    AnimationSystem() = default;
    void Unregister();

    // Null where an animator left while the list was being run.
    std::vector<Animator*> animators_;
    size_t enabled_ = 0;
    bool registered_ = false;
    bool running_ = false;
};

}  // namespace Platform
