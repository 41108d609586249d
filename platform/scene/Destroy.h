#pragma once

namespace Platform {

class SceneComponent;
class SceneObject;

// Destroys an object with its children, or one component. Inside a frame (or a hook) the
// destruction runs at the end of the frame: OnDisable where enabled, then OnDestroy; from then
// on every Ref to it reads none. Outside a frame it runs at once.
void Destroy(SceneObject& object);
// A Transform goes only with its object; asking for it alone logs a warning and does nothing.
void Destroy(SceneComponent& component);

}  // namespace Platform
