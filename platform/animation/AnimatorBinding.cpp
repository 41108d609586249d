/*
 * Flattens a controller's layers, states and transitions into index-linked arrays for one object,
 * so names and child paths are resolved once. BindController walks the layers in order and passes
 * each state's clip to BindClip, which appends the clip's tracks and event flags or reuses an
 * earlier entry. State and transition indices count across the layers, so each layer records where
 * its own range starts.
 */
#include "platform/animation/AnimatorBinding.h"

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/ChildPath.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// Clips are matched by address, so states playing the same clip share one entry, with its track
// poses and report flags.
uint32_t BindClip(AnimatorBinding& binding, AnimationClip& clip, SceneObject& object) {
    for (size_t i = 0; i < binding.clips.size(); ++i) {
        if (binding.clips[i].clip.Get() == &clip) {
            return static_cast<uint32_t>(i);
        }
    }
    BoundClip bound;
    bound.clip = &clip;
    bound.firstTrack = static_cast<uint32_t>(binding.tracks.size());
    bound.trackCount = static_cast<uint32_t>(clip.tracks.size());
    // The flag list's size is the next free event slot: after clips with 2 and 3 events, the next
    // clip starts at 5.
    bound.firstEvent = static_cast<uint32_t>(binding.receiverReported.size());
    bound.eventCount = static_cast<uint32_t>(clip.events.size());
    for (size_t t = 0; t < clip.tracks.size(); ++t) {
        const std::string& path = clip.tracks[t].path;
        Transform* target = FindByChildPath(object.GetTransform(), path);
        if (target == nullptr) {
            binding.missingTracks.push_back("Animator of '" + object.Name() + "': track " +
                                            std::to_string(t) + " of clip '" + clip.Name() +
                                            "' drives '" + path + "', which '" + object.Name() +
                                            "' does not have");
        }
        // Added even when target is null, so the clip's track t stays at firstTrack + t.
        binding.tracks.push_back({target, {}});
    }
    binding.receiverReported.resize(binding.receiverReported.size() + clip.events.size());
    binding.clips.push_back(bound);
    return static_cast<uint32_t>(binding.clips.size() - 1);
}

}  // namespace

AnimatorBinding BindController(const AnimatorController& controller, SceneObject& object,
                               AnimatorParameters& parameters) {
    // Must come first: a throw leaves the parameters untouched, and the code below dereferences
    // clips and uses FindState results without testing them.
    controller.Check();
    parameters.Reset(controller.parameters);
    AnimatorBinding binding;
    for (AnimationClip* clip : controller.AnimationClips()) {
        binding.stateClips.emplace_back(clip);
    }
    for (const AnimatorLayer& layer : controller.layers) {
        BoundLayer bound;
        bound.name = layer.name;
        bound.firstState = static_cast<uint32_t>(binding.states.size());
        bound.stateCount = static_cast<uint32_t>(layer.states.size());
        // With firstState 3, a default at position 1 in the layer becomes 4, and an empty default
        // becomes 3.
        bound.defaultState =
            bound.firstState + (layer.defaultState.empty()
                                    ? 0
                                    : static_cast<uint32_t>(layer.FindState(layer.defaultState)));
        bound.firstTransition = static_cast<uint32_t>(binding.transitions.size());
        bound.transitionCount = static_cast<uint32_t>(layer.transitions.size());
        for (const AnimatorState& state : layer.states) {
            binding.states.push_back(
                {state.name, BindClip(binding, *state.clip, object), state.speed});
        }
        for (const AnimatorTransition& transition : layer.transitions) {
            BoundTransition t;
            t.from = transition.from.empty() ? -1
                                             : static_cast<int32_t>(bound.firstState) +
                                                   layer.FindState(transition.from);
            t.to = bound.firstState + static_cast<uint32_t>(layer.FindState(transition.to));
            // Check allows a trigger that is undeclared or declared as a trigger, so the type
            // asked for here cannot conflict.
            t.trigger = parameters.Declare(transition.trigger, AnimatorParameterType::Trigger);
            t.fadeLength = transition.fadeLength;
            binding.transitions.push_back(t);
        }
        binding.layers.push_back(std::move(bound));
    }
    return binding;
}

}  // namespace Platform
