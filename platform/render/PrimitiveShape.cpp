/*
 * Gives reflection a name for each primitive shape; a new shape needs an entry here as well as in
 * the enum and in the switch of BuildPrimitive.
 */
#include "platform/render/PrimitiveShape.h"

namespace Platform {

void DescribeEnum(EnumBuilder<PrimitiveShape>& e) {
    e.Name("Platform.PrimitiveShape")
        .Module("Platform")
        .Value("None", PrimitiveShape::None)
        .Value("Box", PrimitiveShape::Box)
        .Value("Sphere", PrimitiveShape::Sphere)
        .Value("Cylinder", PrimitiveShape::Cylinder)
        .Value("Capsule", PrimitiveShape::Capsule)
        .Value("Cone", PrimitiveShape::Cone)
        .Value("Plane", PrimitiveShape::Plane);
}

}  // namespace Platform
