#include "framework/core/VORKEngineLoop.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace VORKEngine {
namespace {

// The time step is read only when somebody listens, and anew for each event.
void Dispatch(const Platform::Event<float>& event) {
    if (event.HasSubscribers()) {
        event.Invoke(Platform::Time::DeltaTime());
    }
}

}  // namespace

void VORKEngineLoop::Describe(Platform::TypeBuilder<VORKEngineLoop>& t) {
    t.Name("VORKEngine.VORKEngineLoop");
}

void VORKEngineLoop::Awake() {
    if (OnInitialized.HasSubscribers()) {
        OnInitialized.Invoke();
    }
    additionalLoop = StartRoutine(EndOfFrameLoop());
}

// Routines end when their object is deactivated; coming back must not lose OnEndOfFrame.
void VORKEngineLoop::OnEnable() {
    if (!additionalLoop.IsRunning()) {
        additionalLoop = StartRoutine(EndOfFrameLoop());
    }
}

void VORKEngineLoop::Update() {
    ++preUpdateDispatches_;
    inPreUpdate_ = true;
    try {
        Dispatch(OnPreUpdate);
    } catch (...) {
        inPreUpdate_ = false;
        throw;
    }
    inPreUpdate_ = false;
    Dispatch(OnUpdate);
}

void VORKEngineLoop::LateUpdate() {
    Dispatch(OnLateUpdate);
}

void VORKEngineLoop::FixedUpdate() {
    Dispatch(OnFixedUpdate);
}

Platform::Routine VORKEngineLoop::EndOfFrameLoop() {
    co_await waitForEndOfFrame;
    while (true) {
        // A failing subscriber costs the rest of this frame's dispatch, not the routine.
        try {
            Dispatch(OnEndOfFrame);
        } catch (const std::exception& e) {
            Platform::Log::Warning("OnEndOfFrame of '" + GetSceneObject().Name() +
                                   "' failed: " + e.what());
        }
        co_await waitForEndOfFrame;
    }
}

}  // namespace VORKEngine
