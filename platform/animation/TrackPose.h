#pragma once

#include "platform/animation/AnimationTrack.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Platform {

class Transform;

// The value one track gives its object at a moment; which member counts depends on the
// track's property.
struct TrackPose {
    // Local position or local scale.
    Vec3 vector;
    Quat rotation;
    bool active = true;
};

// The track's curves must be as many as its property needs.
TrackPose SampleTrack(const AnimationTrack& track, float time);
TrackPose ReadTrackPose(const Transform& target, AnimatedProperty property);
// Vectors blend linearly and rotations by normalised interpolation; the active flag does not
// blend: it is the new value at once.
TrackPose BlendTrackPose(AnimatedProperty property, const TrackPose& from, const TrackPose& to,
                         float weight);
// Sets the active flag only when it changes, since that runs enable and disable hooks.
void WriteTrackPose(Transform& target, AnimatedProperty property, const TrackPose& pose);

}  // namespace Platform
