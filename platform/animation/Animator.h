#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBinding.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Plays a controller on its object: each layer runs one state's clip, which drives the object
// and its children and calls its events' methods on the object's components. Animators
// advance in the frame's animation phase, after the updates and before the late updates;
// triggers set before that take effect in the same frame. Disabling one sends every layer
// back to its default state; the parameters keep their values.
class Animator : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Animator, ::Platform::SceneComponent)

    AnimatorController* Controller() const { return controller_.Get(); }
    // Fits the controller to the object as it is now: checks it (throwing as
    // AnimatorController::Check does, and then keeping the controller it had), finds the
    // children its tracks drive (a warning for each missing one), resets the parameters to its
    // declared ones and starts every layer at its default state. nullptr leaves nothing to play
    // and no parameters.
    void Controller(AnimatorController* controller);

    // Stays set until a transition on it fires, which consumes it.
    virtual void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Names the controller does not declare are declared by the first setter; reading one
    // gives 0 or false. A name used with another type is an ArgumentException.
    float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
    void SetFloat(std::string_view name, float value) { parameters_.SetFloat(name, value); }
    int32_t GetInteger(std::string_view name) const { return parameters_.GetInteger(name); }
    void SetInteger(std::string_view name, int32_t value) { parameters_.SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
    void SetBool(std::string_view name, bool value) { parameters_.SetBool(name, value); }

    // Times every state's own speed. Finite and 0 or more; ArgumentOutOfRangeException otherwise.
    float Speed() const { return speed_; }
    void Speed(float speed);

    // Jumps to the state at once, at normalizedTime (0 its start, 1 its end), replaying a state
    // that is already playing; a fade in progress stops. The name is the state's, or
    // "<layer name>.<state name>". A state the layer lacks is a warning and changes nothing;
    // without a controller nothing happens. A layer the controller lacks is an
    // ArgumentOutOfRangeException.
    virtual void Play(const std::string& stateName, int32_t layer, float normalizedTime);

    int32_t LayerCount() const { return static_cast<int32_t>(playback_.size()); }
    // Empty without a controller.
    const std::string& CurrentStateName(int32_t layer = 0) const;
    // Plays of the current state's clip so far: 1 is one full play, and a looping clip counts
    // on past it. 0 without a controller.
    float CurrentNormalizedTime(int32_t layer = 0) const;
    // AnimatorController::AnimationClips; empty without a controller.
    const std::vector<Ref<AnimationClip>>& AnimationClips() const { return binding_.stateClips; }

    // Fits the authored controller to the loaded or cloned object. What Controller() only warns
    // of, a track on a child the object does not have, is an argument error here, so a load
    // fails on it.
    void OnAfterDeserialize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    // Controller() without the warnings; the binding's missing tracks are the caller's.
    void Bind(AnimatorController* controller);

    struct LayerPlayback {
        int32_t state = -1;
        // Completed plays of a looping clip.
        int32_t loops = 0;
        // Seconds into the current play; past the end of a clip that does not loop.
        float time = 0;
        // A fade runs while fadeLength is above 0.
        float fadeLength = 0;
        float fadeTime = 0;
        // Changes whenever the layer changes state, so a step can tell an event did it.
        uint32_t generation = 0;
    };

    void ResetLayers();
    const BoundLayer& CheckedLayer(int32_t layer) const;
    int32_t FindState(const BoundLayer& layer, std::string_view stateName) const;
    void StartState(size_t layer, uint32_t state, float normalizedTime, float fadeLength);

    // The frame's step: transitions, then per layer the clip's time and events, then its pose.
    void Advance(float deltaTime);
    void FireTransitions();
    // False when an event left the animator unable to go on this frame.
    bool AdvanceLayer(size_t layer, float step);
    bool FireEvents(size_t layer, const BoundClip& clip, float from, float to, bool toIncluded);
    void FireEvent(const BoundClip& clip, uint32_t event);
    void ApplyPose(size_t layer);

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    AnimatorBinding binding_;
    AnimatorParameters parameters_;
    std::vector<LayerPlayback> playback_;
    // Changes with every new binding, so a step can tell an event rebound the animator.
    uint32_t bindGeneration_ = 0;
};

}  // namespace Platform
