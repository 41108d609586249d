#pragma once

#include <array>
#include <cstddef>

namespace Platform {

// Everything one run owns, with one reset. Each subsystem keeps its run state as a part of its
// own type: the scenes and their objects, routines, frame hooks, content, physics, audio,
// render lists, animation, debug drawing. Libraries above this one keep their parts here too,
// so the one reset reaches them without this library knowing them.
//
// Kept across resets, because they belong to the process and hold nothing of a run: the
// reflection registry (types register once), the generations of object and routine handles
// (counted for the process, so a handle kept from an earlier run reads none), the log's sink,
// the audio output (a device or recording stays open; the run's voices, clip copies and
// listener go with its part), the host's network reachability and the change counters of
// transforms and of objects' layers (they only ever tell "changed since").
class RunState {
public:
    // The run's part of type T, default-made on first use and kept until the reset. Each type
    // has a fixed slot: a load and a test, fit for every frame. A type with a private default
    // constructor befriends RunState.
    template <class T>
    static T& Part();

    // Back to a fresh run, in this order: the routines stop and every scene object is destroyed
    // with its hooks (OnDisable, OnDestroy, destructors) while every part still exists; the
    // parts are dropped, the newest first; the random source is seeded as at start-up; the
    // clock goes back to frame zero.
    static void Reset();

private:
    // Empty when value-initialised.
    struct Slot {
        void* part;
        void (*drop)(void*);
    };

    static constexpr size_t kMaxParts = 64;

    static size_t NewSlot();
    static void Adopt(size_t slot, void* part, void (*drop)(void*));
    static void DropParts();
    template <class T>
    static T& Make(size_t slot);

    // Plain pointers, constant-initialised: nothing runs at exit, so a part is never torn down
    // after the libraries it calls.
    static inline constinit std::array<Slot, kMaxParts> slots_{};
    // Slots in the order their parts were made.
    static std::array<size_t, kMaxParts> made_;
    static size_t madeCount_;
    static size_t slotCount_;
};

template <class T>
T& RunState::Part() {
    static const size_t slot = NewSlot();
    void* part = slots_[slot].part;
    return part != nullptr ? *static_cast<T*>(part) : Make<T>(slot);
}

template <class T>
T& RunState::Make(size_t slot) {
    T* part = new T();
    Adopt(slot, part, [](void* p) { delete static_cast<T*>(p); });
    return *part;
}

}  // namespace Platform
