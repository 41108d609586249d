#pragma once

#include "platform/reflection/Reflect.h"

namespace Platform {

// The meshes the platform builds itself. Each is centred on the origin: the box, sphere,
// cylinder and cone fill the unit cube, the capsule is 1 wide and 2 tall (along y), and the
// plane is 1 by 1 in x and z, facing up.
enum class PrimitiveShape { None, Box, Sphere, Cylinder, Capsule, Cone, Plane };
VORK_REFLECT_ENUM(PrimitiveShape)

}  // namespace Platform
