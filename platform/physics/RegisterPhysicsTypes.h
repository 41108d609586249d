#pragma once

namespace Platform {

// Registers the physics components, so content can name them.
void RegisterPhysicsTypes();

}  // namespace Platform
