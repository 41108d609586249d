#include "platform/scene/RunState.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/TimeState.h"

namespace Platform {

constinit std::array<size_t, RunState::kMaxParts> RunState::made_{};
constinit size_t RunState::madeCount_ = 0;
constinit size_t RunState::slotCount_ = 0;

size_t RunState::NewSlot() {
    if (slotCount_ == kMaxParts) {
        throw InvalidOperationException("A run holds at most " + std::to_string(kMaxParts) +
                                        " kinds of state");
    }
    return slotCount_++;
}

void RunState::Adopt(size_t slot, void* part, void (*drop)(void*)) {
    slots_[slot] = {part, drop};
    made_[madeCount_++] = slot;
}

void RunState::DropParts() {
    // Newest first: a part may lean on older ones while it goes. Its slot names it until it is
    // gone, and a part first asked for meanwhile is dropped in its turn.
    while (madeCount_ > 0) {
        const size_t slot = made_[--madeCount_];
        slots_[slot].drop(slots_[slot].part);
        slots_[slot] = Slot{};
    }
}

void RunState::Reset() {
    // Scenes first, so their components' hooks and destructors still find every part.
    RoutineScheduler::Reset();
    Lifecycle::DestroyAll();
    DropParts();
    Random::Seed(Random::kStartSeed);
    TimeState::Get() = TimeState{};
}

}  // namespace Platform
