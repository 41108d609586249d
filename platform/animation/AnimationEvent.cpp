/*
 * Describes the event's fields for serialization; the names given here are the keys that clip
 * files use.
 */
#include "platform/animation/AnimationEvent.h"

namespace Platform {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& t) {
    t.Name("Platform.AnimationEvent")
        .Module("Platform")
        .Serializable()
        .Field<&AnimationEvent::time>("time")
        .Field<&AnimationEvent::method>("method")
        .Field<&AnimationEvent::argument>("argument");
}

}  // namespace Platform
