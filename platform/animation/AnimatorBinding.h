#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/TrackPose.h"
#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"

namespace Platform {

class AnimatorController;
class AnimatorParameters;
class SceneObject;

// A track's object, and the pose a fade into the track's state starts from.
struct BoundTrack {
    Ref<Transform> target;
    TrackPose fadeFrom;
};

// A clip as one animator plays it: its tracks' objects from firstTrack on and its events'
// reports from firstEvent on, in the clip's order.
struct BoundClip {
    Ref<AnimationClip> clip;
    uint32_t firstTrack = 0;
    uint32_t trackCount = 0;
    uint32_t firstEvent = 0;
    uint32_t eventCount = 0;
};

struct BoundState {
    std::string name;
    uint32_t clip = 0;
    float speed = 1;
};

// States by their index in the animator's list of every layer's states.
struct BoundTransition {
    // -1 for any state.
    int32_t from = -1;
    uint32_t to = 0;
    // The trigger's parameter index.
    int32_t trigger = 0;
    float fadeLength = 0;
};

struct BoundLayer {
    std::string name;
    uint32_t firstState = 0;
    uint32_t stateCount = 0;
    uint32_t defaultState = 0;
    uint32_t firstTransition = 0;
    uint32_t transitionCount = 0;
};

// A controller fitted to one animator's object, so that playing it looks nothing up by name.
struct AnimatorBinding {
    std::vector<BoundLayer> layers;
    std::vector<BoundState> states;
    std::vector<BoundTransition> transitions;
    // Each clip once, however many states play it.
    std::vector<BoundClip> clips;
    std::vector<BoundTrack> tracks;
    // Per event of every clip: its missing receiver has been reported.
    std::vector<bool> receiverReported;
    // AnimatorController::AnimationClips.
    std::vector<Ref<AnimationClip>> stateClips;
    // One text per track whose object is missing, naming the track, its clip and its path.
    std::vector<std::string> missingTracks;
};

// Checks the controller (AnimatorController::Check), resets the parameters to its declared
// ones and declares the triggers its transitions name, and finds each track's object under
// object. A track whose object is missing drives nothing and is listed in missingTracks.
AnimatorBinding BindController(const AnimatorController& controller, SceneObject& object,
                               AnimatorParameters& parameters);

}  // namespace Platform
