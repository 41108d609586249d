/*
 * Carries animated values between tracks and transforms. SampleTrack evaluates a track's curves
 * into a pose and ReadTrackPose takes the same kind of pose from a transform; BlendTrackPose mixes
 * two of them and WriteTrackPose puts the result on the target. The property passed along must be
 * the same throughout, since it alone tells which member of the pose holds the value.
 */
#include "platform/animation/TrackPose.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// Reads curves 0 to 2 as x, y and z without checking that they exist.
Vec3 SampleVector(const AnimationTrack& track, float time) {
    return {track.curves[0].Evaluate(time), track.curves[1].Evaluate(time),
            track.curves[2].Evaluate(time)};
}

bool IsRotation(AnimatedProperty property) {
    return property == AnimatedProperty::LocalEulerAngles ||
           property == AnimatedProperty::LocalRotation;
}

}  // namespace

TrackPose SampleTrack(const AnimationTrack& track, float time) {
    TrackPose pose;
    switch (track.property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
            pose.vector = SampleVector(track, time);
            break;
        case AnimatedProperty::LocalEulerAngles:
            // Angles become a quaternion at once, so both rotation properties are blended and
            // written in the same way.
            pose.rotation = Quat::Euler(SampleVector(track, time));
            break;
        case AnimatedProperty::LocalRotation:
            // The four components are evaluated independently, so between keys they need not form
            // a unit quaternion; normalising makes them a rotation again.
            pose.rotation = Quat{track.curves[0].Evaluate(time), track.curves[1].Evaluate(time),
                                 track.curves[2].Evaluate(time), track.curves[3].Evaluate(time)}
                                .Normalized();
            break;
        case AnimatedProperty::Active:
            // A curve value of exactly 0.5 counts as inactive.
            pose.active = track.curves[0].Evaluate(time) > 0.5F;
            break;
    }
    return pose;
}

TrackPose ReadTrackPose(const Transform& target, AnimatedProperty property) {
    TrackPose pose;
    if (property == AnimatedProperty::LocalPosition) {
        pose.vector = target.LocalPosition();
    } else if (property == AnimatedProperty::LocalScale) {
        pose.vector = target.LocalScale();
    } else if (IsRotation(property)) {
        pose.rotation = target.LocalRotation();
    } else {
        pose.active = target.GetSceneObject().ActiveSelf();
    }
    return pose;
}

TrackPose BlendTrackPose(AnimatedProperty property, const TrackPose& from, const TrackPose& to,
                         float weight) {
    // Starting from the new pose gives the active flag its new value at any weight, even 0. A
    // vector's x going from 2 to 6 at weight 0.25 becomes 3.
    TrackPose pose = to;
    if (IsRotation(property)) {
        pose.rotation = Quat::Lerp(from.rotation, to.rotation, weight);
    } else if (property != AnimatedProperty::Active) {
        pose.vector = Vec3::Lerp(from.vector, to.vector, weight);
    }
    return pose;
}

void WriteTrackPose(Transform& target, AnimatedProperty property, const TrackPose& pose) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            target.LocalPosition(pose.vector);
            break;
        case AnimatedProperty::LocalScale:
            target.LocalScale(pose.vector);
            break;
        case AnimatedProperty::LocalEulerAngles:
        case AnimatedProperty::LocalRotation:
            target.LocalRotation(pose.rotation);
            break;
        case AnimatedProperty::Active: {
            SceneObject& object = target.GetSceneObject();
            if (object.ActiveSelf() != pose.active) {
                object.SetActive(pose.active);
            }
            break;
        }
    }
}

}  // namespace Platform
