/*
 * Keeps the list of enabled animators and a frame hook that exists only while the list is in use.
 * Animators may come and go during Run, so the list must not shrink until the loop has ended.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/RunState.h"

namespace Platform {

AnimationSystem& AnimationSystem::Instance() {
    return RunState::Part<AnimationSystem>();
}

void AnimationSystem::Add(Animator& animator) {
    animators_.push_back(&animator);
    ++enabled_;
    if (!registered_) {
        FrameLoop::AddHook(FrameHookPoint::Animation, *this);
        registered_ = true;
    }
}

void AnimationSystem::Remove(Animator& animator) {
    const auto found = std::find(animators_.begin(), animators_.end(), &animator);
    if (found == animators_.end()) {
        return;
    }
    --enabled_;
    // Erasing now would shift the animators still to be advanced. The slot is cleared instead, and
    // Run erases it and drops the hook if needed.
    if (running_) {
        *found = nullptr;
        return;
    }
    animators_.erase(found);
    if (enabled_ == 0) {
        Unregister();
    }
}

void AnimationSystem::Run(float deltaTime) {
    running_ = true;
    // Animators enabled during the run start advancing next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i]) {
            animator->Advance(deltaTime);
        }
    }
    running_ = false;
    // Slots cleared during the loop go here, keeping the others in enabling order.
    std::erase(animators_, nullptr);
    if (enabled_ == 0) {
        Unregister();
    }
}

void AnimationSystem::Unregister() {
    if (registered_) {
        FrameLoop::RemoveHook(FrameHookPoint::Animation, *this);
        registered_ = false;
    }
}

}  // namespace Platform
