#include "platform/animation/Animator.h"

namespace Platform {

void Animator::SetTrigger(const std::string& name) {
    lastTrigger_ = name;
}

void Animator::Play(const std::string& stateName, int32_t, float) {
    currentStateName_ = stateName;
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Name("Platform.Animator").Module("Platform");
}

}  // namespace Platform
