/*
 * Validates a controller asset and lists the clips its states play. Check goes through the
 * parameters first, then each layer's states and transitions, and the first fault ends it with an
 * exception. Each error carries a slash-separated place built from indices, such as
 * "/layers/0/states/2/speed", that leads to the offending field.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>
#include <string>

#include "platform/animation/AssetError.h"

namespace Platform {
namespace {

const AnimatorParameter* FindParameter(const std::vector<AnimatorParameter>& parameters,
                                       const std::string& name) {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// NaN fails the comparison and infinity fails isfinite, while 0 passes.
bool IsNonNegative(float value) {
    return value >= 0 && std::isfinite(value);
}

void CheckParameters(const AnimatorController& controller) {
    const auto& parameters = controller.parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string place = "/parameters/" + std::to_string(i) + "/name";
        if (parameters[i].name.empty()) {
            ThrowAssetError(controller, place, "expected a parameter name");
        }
        // FindParameter returns the first match, so a different address means an earlier parameter
        // has the name. For names A, B, A, index 2 finds index 0 and the error is placed at index
        // 2.
        if (FindParameter(parameters, parameters[i].name) != &parameters[i]) {
            ThrowAssetError(
                controller, place,
                "expected a parameter name not used before, but '" + parameters[i].name + "' is");
        }
    }
}

void CheckStates(const AnimatorController& controller, const AnimatorLayer& layer,
                 const std::string& layerPlace) {
    // A layer with no default state named starts at its first state, so there has to be one.
    if (layer.states.empty()) {
        ThrowAssetError(controller, layerPlace + "/states", "expected at least one state");
    }
    for (size_t s = 0; s < layer.states.size(); ++s) {
        const AnimatorState& state = layer.states[s];
        const std::string place = layerPlace + "/states/" + std::to_string(s);
        if (state.name.empty()) {
            ThrowAssetError(controller, place + "/name", "expected a state name");
        }
        // FindState gives the first match, so any other index means a repeat. Only this layer is
        // searched: two layers may each have an "Idle".
        if (layer.FindState(state.name) != static_cast<int32_t>(s)) {
            ThrowAssetError(
                controller, place + "/name",
                "expected a state name not used before in the layer, but '" + state.name + "' is");
        }
        const AnimationClip* clip = state.clip.Get();
        if (clip == nullptr) {
            ThrowAssetError(controller, place + "/clip",
                            "expected a clip for state '" + state.name + "'");
        }
        if (!IsNonNegative(state.speed)) {
            ThrowAssetError(controller, place + "/speed",
                            "expected a speed of 0 or more, got " + FormatNumber(state.speed));
        }
        // Needs the null test above. A clip that several states play is checked once for each of
        // them.
        clip->Check();
    }
    // An empty default is valid and stands for the layer's first state when the controller is
    // bound.
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0) {
        ThrowAssetError(
            controller, layerPlace + "/defaultState",
            "expected a state of the layer, but there is no '" + layer.defaultState + "'");
    }
}

void CheckTransitions(const AnimatorController& controller, const AnimatorLayer& layer,
                      const std::string& layerPlace) {
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
        const AnimatorTransition& transition = layer.transitions[t];
        const std::string place = layerPlace + "/transitions/" + std::to_string(t);
        if (!transition.from.empty() && layer.FindState(transition.from) < 0) {
            ThrowAssetError(controller, place + "/from",
                            "expected a state of the layer, or none for any state, but there is "
                            "no '" +
                                transition.from + "'");
        }
        // An empty target fails here too, since CheckStates has already rejected empty state
        // names; only the source may be left empty.
        if (layer.FindState(transition.to) < 0) {
            ThrowAssetError(
                controller, place + "/to",
                "expected a state of the layer, but there is no '" + transition.to + "'");
        }
        if (transition.trigger.empty()) {
            ThrowAssetError(controller, place + "/trigger", "expected a trigger name");
        }
        // Null means undeclared, which is allowed because BindController declares the trigger
        // itself. A declared Float named "Hit" would be rejected as a trigger.
        const AnimatorParameter* declared =
            FindParameter(controller.parameters, transition.trigger);
        if (declared != nullptr && declared->type != AnimatorParameterType::Trigger) {
            ThrowAssetError(controller, place + "/trigger",
                            "expected a trigger, but '" + transition.trigger + "' is a " +
                                ParameterTypeName(declared->type) + " parameter");
        }
        if (!IsNonNegative(transition.fadeLength)) {
            ThrowAssetError(
                controller, place + "/fadeLength",
                "expected a fade of 0 or more seconds, got " + FormatNumber(transition.fadeLength));
        }
    }
}

}  // namespace

std::vector<AnimationClip*> AnimatorController::AnimationClips() const {
    std::vector<AnimationClip*> clips;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            // A state without a clip is skipped, so on an unchecked controller the list can be
            // shorter than the number of states.
            if (AnimationClip* clip = state.clip.Get()) {
                clips.push_back(clip);
            }
        }
    }
    return clips;
}

// Both loading and BindController run this, so a controller changed after loading is checked again
// when it is bound.
void AnimatorController::Check() const {
    CheckParameters(*this);
    if (layers.empty()) {
        ThrowAssetError(*this, "/layers", "expected at least one layer");
    }
    for (size_t l = 0; l < layers.size(); ++l) {
        const std::string place = "/layers/" + std::to_string(l);
        CheckStates(*this, layers[l], place);
        // Comes after CheckStates, so names looked up here are known to be non-empty and unique
        // within the layer.
        CheckTransitions(*this, layers[l], place);
    }
}

// The quoted names are the keys an asset uses, so changing one changes what existing assets must
// contain.
void AnimatorController::Describe(TypeBuilder<AnimatorController>& t) {
    t.Name("Platform.AnimatorController")
        .Module("Platform")
        .Field<&AnimatorController::parameters>("parameters")
        .Field<&AnimatorController::layers>("layers");
}

}  // namespace Platform
