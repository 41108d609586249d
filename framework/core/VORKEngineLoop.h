#pragma once

#include <cstdint>

#include "framework/core/ScSingleton.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/Routine.h"

namespace VORKEngine {

// Turns the platform's frame phases into events, so plain objects (timers, the sound system)
// can run every frame. Per frame: zero or more OnFixedUpdate, then OnPreUpdate, OnUpdate,
// OnLateUpdate and OnEndOfFrame. Each event passes the scaled time step in seconds (the physics
// step length for OnFixedUpdate); an event without subscribers is skipped.
class VORKEngineLoop : public Singletons::ScSingleton<VORKEngineLoop> {
public:
    VORK_REFLECT_OBJECT(VORKEngineLoop, ::Platform::SceneComponent)

    using UpdateHandler = Platform::Delegate<void(float deltaTime)>;

    Platform::RoutineHandle additionalLoop;
    // Reused by every wait of the end-of-frame routine, so a frame allocates nothing.
    Platform::WaitForEndOfFrame waitForEndOfFrame;

    // Raised once, while the loop is being created.
    Platform::Event<> OnInitialized;
    Platform::Event<float> OnPreUpdate;
    Platform::Event<float> OnUpdate;
    Platform::Event<float> OnLateUpdate;
    Platform::Event<float> OnFixedUpdate;
    Platform::Event<float> OnEndOfFrame;

    // While OnPreUpdate is being raised, the number of that dispatch (counting from 1); 0 at
    // any other time. A subscriber that joined during a dispatch is not part of it, and can
    // tell with this when an earlier, stale subscription of its own is called in it.
    // Counted across loops, so a number is never seen twice in one run.
    static int64_t PreUpdateDispatch() { return inPreUpdate_ ? preUpdateDispatches_ : 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    Platform::Routine EndOfFrameLoop();

    static inline int64_t preUpdateDispatches_ = 0;
    static inline bool inPreUpdate_ = false;
};

}  // namespace VORKEngine
