#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Routine.h"

namespace Platform {

class SceneComponent;
class SceneObject;

// Runs every routine of the scene. Waiting routines sit in per-kind queues whose storage is
// reused frame after frame, so steady-state waiting allocates nothing.
class RoutineScheduler {
public:
    static RoutineHandle Start(SceneComponent& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static bool IsRunning(RoutineHandle handle);
    static void StopAllOf(const SceneComponent& owner);
    static void StopAllOf(const SceneObject& owner);

    static void WaitNextFrame(uint32_t record);
    static void WaitEndOfFrame(uint32_t record);
    static void WaitSeconds(uint32_t record, float seconds);

    // Frame phases.
    static void RunFrameWaits();
    static void RunEndOfFrameWaits();

    static size_t RunningCount();
    // Stops every routine without a word to its owner; the platform's reset does so first.
    static void Reset();

private:
    static void Resume(uint32_t record);
    static void Free(uint32_t record);
};

}  // namespace Platform
