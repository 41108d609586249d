#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {

struct MeshVertex {
    Vec3 position;
    // Unit length, pointing out of the surface.
    Vec3 normal;
    Vec2 uv;
};

// Geometry as triangles of indices into the vertices. Seen from outside, the corners of a
// triangle a, b, c satisfy Cross(b - a, c - a) pointing along the outward normal.
struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// Builds the geometry of one of the platform's primitive shapes; None gives no geometry.
MeshGeometry BuildPrimitive(PrimitiveShape shape);

}  // namespace Platform
