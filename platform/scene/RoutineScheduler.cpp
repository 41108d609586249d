/*
 * Runs coroutines on behalf of components, keeping each in a reusable record until it finishes or
 * is stopped. Start takes the coroutine over and resumes it at once; each await then reaches a
 * Wait function through the record index in its promise and puts an entry in a queue. FrameLoop
 * drains the two queues at different points of the frame. Entries and handles carry a generation,
 * so stopping a routine needs no search through the queues: stale entries simply fail Valid.
 */
#include "platform/scene/RoutineScheduler.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TimeState.h"

namespace Platform {
namespace {

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, Seconds };

struct Record {
    Routine::Handle coroutine;
    SceneComponent* owner = nullptr;
    uint32_t generation = 0;
    // Links free records into a list; zero ends it, as slot zero is never handed out.
    uint32_t nextFree = 0;
    WaitKind wait = WaitKind::None;
    int32_t waitFrame = 0;
    double resumeAt = 0.0;
    bool running = false;
    // Set when a routine is stopped while executing; Resume acts on it after the coroutine
    // suspends.
    bool stopRequested = false;
};

struct Entry {
    uint32_t index;
    uint32_t generation;
};

struct Scheduler {
    // Slot zero stands for none.
    std::vector<Record> records{1};
    uint32_t firstFree = 0;
    // Records in use, whether waiting or executing.
    size_t live = 0;
    std::vector<Entry> frameWaits;
    std::vector<Entry> endOfFrameWaits;
    std::vector<Entry> processing;
};

Scheduler& S() {
    return RunState::Part<Scheduler>();
}

// Counted for the whole process, not per run: the scheduler goes with the platform's reset, and
// a handle kept from an earlier run must not name a routine of this one.
constinit uint32_t lastGeneration = 0;

// A freed record has generation zero and a reused one a newer number, so old entries and handles
// match neither.
bool Valid(const Entry& e) {
    const Scheduler& s = S();
    return e.index < s.records.size() && s.records[e.index].generation == e.generation &&
           s.records[e.index].coroutine;
}

void Enqueue(std::vector<Entry>& queue, uint32_t index, WaitKind kind) {
    Record& r = S().records[index];
    r.wait = kind;
    // The frame the wait began in, which RunFrameWaits compares so that a wait never ends in that
    // same frame.
    r.waitFrame = TimeState::Get().frameCount;
    queue.push_back({index, r.generation});
}

}  // namespace

void RoutineScheduler::Free(uint32_t index) {
    Scheduler& s = S();
    Record& r = s.records[index];
    if (r.coroutine) {
        r.coroutine.destroy();
    }
    if (r.owner != nullptr) {
        // Keeps the owner's count exact, since StopAllOf skips its search when the count is zero.
        --r.owner->runningRoutines_;
    }
    // Clears the generation too, which invalidates every handle and queue entry for this record
    // before it joins the free list.
    r = Record{};
    r.nextFree = s.firstFree;
    s.firstFree = index;
    --s.live;
}

void RoutineScheduler::Resume(uint32_t index) {
    Scheduler& s = S();
    s.records[index].wait = WaitKind::None;
    s.records[index].running = true;
    // Copied out of the record because the routine may start others, which can move the records.
    Routine::Handle coroutine = s.records[index].coroutine;
    coroutine.resume();
    // The records vector may have grown while the routine ran.
    Record& r = s.records[index];
    r.running = false;
    // An exception also ends here: the promise stores it and the coroutine stops at its final
    // suspend point, where its frame can still be read.
    if (coroutine.done()) {
        if (coroutine.promise().error) {
            try {
                std::rethrow_exception(coroutine.promise().error);
            } catch (const std::exception& e) {
                Log::Warning(std::string("Routine stopped by an exception: ") + e.what());
            } catch (...) {
                Log::Warning("Routine stopped by an unknown exception");
            }
        }
        Free(index);
    } else if (r.stopRequested) {
        Free(index);
    }
}

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::IsRunning(*this);
}

RoutineHandle RoutineScheduler::Start(SceneComponent& owner, Routine routine) {
    if (!owner.GetSceneObject().ActiveInHierarchy()) {
        Log::Warning("Routine not started: object '" + owner.GetSceneObject().Name() +
                     "' is inactive");
        // The coroutine was not released, so the Routine parameter destroys it unrun.
        return {};
    }
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    Scheduler& s = S();
    uint32_t index = s.firstFree;
    if (index != 0) {
        s.firstFree = s.records[index].nextFree;
    } else {
        index = static_cast<uint32_t>(s.records.size());
        s.records.emplace_back();
    }
    Record& r = s.records[index];
    r.coroutine = coroutine;
    r.owner = &owner;
    r.generation = ++lastGeneration;
    r.nextFree = 0;
    ++owner.runningRoutines_;
    ++s.live;
    // Must be set before the first resume, because the first await reads it to find its record.
    coroutine.promise().record = index;
    // Made before resuming, as the first step may move the records or free this one. A routine
    // without waits has therefore already finished when its handle is returned.
    const RoutineHandle handle{index, r.generation};
    {
        // The first step runs at once; an object it destroys outside a frame must outlive it.
        const Lifecycle::DispatchScope scope;
        Resume(index);
    }
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    return handle.index != 0 && Valid({handle.index, handle.generation});
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Record& r = S().records[handle.index];
    // A routine that stops itself is freed once it suspends; its frame is still executing.
    if (r.running) {
        r.stopRequested = true;
    } else {
        Free(handle.index);
    }
}

void RoutineScheduler::StopAllOf(const SceneComponent& owner) {
    if (owner.runningRoutines_ == 0) {
        return;
    }
    Scheduler& s = S();
    // Freeing leaves the vector's size alone, so indices stay good while routines are stopped.
    for (uint32_t i = 1; i < s.records.size(); ++i) {
        if (s.records[i].coroutine && s.records[i].owner == &owner) {
            Stop({i, s.records[i].generation});
        }
    }
}

// Called when an object becomes inactive. Disabling just a component does not come through here,
// so its routines carry on.
void RoutineScheduler::StopAllOf(const SceneObject& owner) {
    for (size_t i = 0; i < owner.ComponentCount(); ++i) {
        StopAllOf(owner.ComponentAt(i));
    }
}

void RoutineScheduler::WaitNextFrame(uint32_t record) {
    Enqueue(S().frameWaits, record, WaitKind::NextFrame);
}

void RoutineScheduler::WaitEndOfFrame(uint32_t record) {
    Enqueue(S().endOfFrameWaits, record, WaitKind::EndOfFrame);
}

void RoutineScheduler::WaitSeconds(uint32_t record, float seconds) {
    Enqueue(S().frameWaits, record, WaitKind::Seconds);
    // Uses scaled time: a wait of 0.5 begun at 10.0 is due once the clock reaches 10.5, and a time
    // scale of zero holds it back.
    S().records[record].resumeAt = TimeState::Get().now + seconds;
}

void RoutineScheduler::RunFrameWaits() {
    Scheduler& s = S();
    const TimeState& time = TimeState::Get();
    s.processing.clear();
    // Emptying the queue first means waits added by resumed routines land in the fresh one, not in
    // the list being walked.
    s.processing.swap(s.frameWaits);
    // Routines that are not due go back first, keeping their order; those that resume now
    // queue their next wait behind them.
    std::vector<Entry>& due = s.processing;
    size_t dueCount = 0;
    for (const Entry& e : due) {
        if (!Valid(e)) {
            continue;
        }
        const Record& r = s.records[e.index];
        // A routine that began waiting during the updates of frame 7 is seen here in frame 7, put
        // back, and resumed in frame 8 at the earliest. This holds for a wait of zero seconds too.
        const bool later = r.waitFrame >= time.frameCount;
        const bool notYet = r.wait == WaitKind::Seconds && time.now < r.resumeAt;
        if (later || notYet) {
            s.frameWaits.push_back(e);
        } else {
            // Packs due entries at the front of the same list; the write position never passes the
            // one being read.
            due[dueCount++] = e;
        }
    }
    for (size_t i = 0; i < dueCount; ++i) {
        // Checked again because a routine resumed earlier in this loop may have stopped this one.
        if (Valid(due[i])) {
            Resume(due[i].index);
        }
    }
    due.clear();
}

void RoutineScheduler::RunEndOfFrameWaits() {
    Scheduler& s = S();
    s.processing.clear();
    // A routine that waits for the end of the frame again while being resumed here joins the new
    // queue, so it runs next frame rather than looping in this one.
    s.processing.swap(s.endOfFrameWaits);
    for (const Entry& e : s.processing) {
        if (Valid(e)) {
            Resume(e.index);
        }
    }
    s.processing.clear();
}

size_t RoutineScheduler::RunningCount() {
    return S().live;
}

void RoutineScheduler::Reset() {
    Scheduler& s = S();
    for (uint32_t i = 1; i < s.records.size(); ++i) {
        if (s.records[i].coroutine) {
            // With no owner, Free leaves the component's counter alone, so the reset does not rely
            // on the component still existing.
            s.records[i].owner = nullptr;
            Free(i);
        }
    }
    s.frameWaits.clear();
    s.endOfFrameWaits.clear();
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::WaitNextFrame(routine.promise().record);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::WaitEndOfFrame(routine.promise().record);
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::WaitSeconds(routine.promise().record, seconds_);
}

}  // namespace Platform
