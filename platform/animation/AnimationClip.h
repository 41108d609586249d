#pragma once

#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimationTrack.h"
#include "platform/content/DataAsset.h"

namespace Platform {

// Tracks that drive the local pose and active flags of an animator's object and its children,
// and events at times. Its name is the asset's (a loaded clip's is its file's):
//   animations/Hit.json  {"type": "Platform.AnimationClip", "fields": {"length": 0.5,
//     "tracks": [{"path": "Body", "property": "LocalPosition", "curves": [x, y, z]}],
//     "events": [{"time": 0.25, "method": "CallEvent", "argument": "Attack"}]}}
class AnimationClip : public DataAsset {
public:
    VORK_REFLECT_OBJECT(AnimationClip, ::Platform::DataAsset)

    // Seconds; more than 0.
    float length = 1;
    // Starts over at the end; otherwise holds its last pose.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    // In time order.
    std::vector<AnimationEvent> events;

    // Throws (see ThrowAssetError) for a length that is not above 0, a track without the curves
    // its property needs or with keys out of time order, an event outside the clip, without a
    // method or out of time order.
    void Check() const;

    // Checks the clip, and that some registered type has each event's method, so that a
    // misspelt method fails the load.
    void OnAfterDeserialize();
};

}  // namespace Platform
