#pragma once

namespace Platform {

class SceneObject;
struct AnimationEvent;

// Calls the event's method on every component of the object whose type has it, in component
// order, with the event's argument; a receiver that throws is logged as a warning and the
// others still hear the event; one whose Awake failed hears nothing. False when no component has
// the method.
bool DeliverAnimationEvent(SceneObject& object, const AnimationEvent& event);

}  // namespace Platform
