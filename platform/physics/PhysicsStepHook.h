#pragma once

namespace Platform {

// Makes sure the physics step runs once per fixed step of the frame loop, for the 3D and the 2D
// world alike. Called whenever a world is built: the platform's reset forgets the hooks, so
// registering again is the only way to be sure.
void HookPhysicsStep();

}  // namespace Platform
