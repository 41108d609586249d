#pragma once

#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorLayer.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/content/DataAsset.h"

namespace Platform {

// What an animator plays: its layers of states and trigger transitions, and its parameters.
//   {"type": "Platform.AnimatorController", "fields": {
//     "parameters": [{"name": "Salt", "type": "Float"}],
//     "layers": [{"name": "Base", "defaultState": "Idle",
//       "states": [{"name": "Idle", "clip": {"asset": "animations/Idle"}}, ...],
//       "transitions": [{"to": "Hit", "trigger": "Hit", "fadeLength": 0.1}]}]}}
// A trigger a transition names need not be declared as a parameter.
class AnimatorController : public DataAsset {
public:
    VORK_REFLECT_OBJECT(AnimatorController, ::Platform::DataAsset)

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Every state's clip, layer after layer in state order; a clip several states play is
    // listed for each of them.
    std::vector<AnimationClip*> AnimationClips() const;

    // Throws (see ThrowAssetError) for a controller without layers, a layer without states, a
    // state without a name, with a name used before, without a clip or with a negative speed,
    // a default state or transition naming a state the layer lacks, a transition without a
    // trigger, with a negative fade or on a parameter that is no trigger, a parameter without a
    // name or with a name used before; and for whatever AnimationClip::Check finds in a clip.
    void Check() const;

    void OnAfterDeserialize() { Check(); }
};

}  // namespace Platform
