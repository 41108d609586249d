/*
 * Builds the vertices and triangle indices of the primitive shapes in code. BuildPrimitive picks a
 * shape function, which fills a local Builder and moves the finished geometry out with Take.
 * Vertices have to be added before the triangles that use them, because Triangle reads positions
 * and normals back by index to choose the winding. Round shapes lay their vertices out in rows of
 * equal length, and Grid finds them by arithmetic alone, so the order of the Vertex calls is part
 * of each shape.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A full turn takes 17 vertices, not 16: the last repeats the position of the first so that u can
// end at 1 where the first has 0.
constexpr int kSegments = 16;
constexpr int kSphereRings = 12;
constexpr int kCapRings = 6;
constexpr float kRadius = 0.5F;

class Builder {
public:
    uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
        geometry_.vertices.push_back({position, normal.Normalized(), uv});
        return static_cast<uint32_t>(geometry_.vertices.size() - 1);
    }

    // Winds the triangle so that it faces along its vertices' normals; drops the degenerate
    // ones a pole leaves.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = geometry_.vertices;
        const Vec3 face = Vec3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The cross product's length is twice the triangle's area. The test uses a threshold since
        // the sine of a float pi is not exactly zero, which leaves the bottom pole's vertices a
        // hair apart.
        if (face.SqrLength() < 1e-12F) {
            return;
        }
        const Vec3 normals = v[a].normal + v[b].normal + v[c].normal;
        // Only the sign matters, so the normals are summed without averaging. Swapping two corners
        // flips the face, which lets callers pass corners in either direction.
        if (Vec3::Dot(face, normals) < 0.0F) {
            std::swap(b, c);
        }
        geometry_.indices.insert(geometry_.indices.end(), {a, b, c});
    }

    // Corners must go round the edge, as the split runs from a to c. Where a row shrinks to a
    // pole, one half is dropped and the other still closes the surface.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Rows of (columns + 1) vertices joined into quads, row after row.
    void Grid(uint32_t first, int rows, int columns) {
        const auto stride = static_cast<uint32_t>(columns + 1);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // With 16 columns the stride is 17, so row 1, column 2 from first 0 gives a = 19
                // and the quad 19, 20, 37, 36.
                const uint32_t a = first + static_cast<uint32_t>(r) * stride + c;
                Quad(a, a + 1, a + stride + 1, a + stride);
            }
        }
    }

    // A flat disc of the unit radius at height y, facing up or down.
    void Disc(float y, float facing) {
        const Vec3 normal{0, facing, 0};
        const uint32_t centre = Vertex({0, y, 0}, normal, {0.5F, 0.5F});
        // Read after the centre is added, so it is the index of the first rim vertex.
        const uint32_t rim = static_cast<uint32_t>(geometry_.vertices.size());
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = 2.0F * kPi * static_cast<float>(s) / kSegments;
            const float x = std::cos(angle);
            const float z = std::sin(angle);
            Vertex({x * kRadius, y, z * kRadius}, normal, {0.5F + x * 0.5F, 0.5F + z * 0.5F});
        }
        for (uint32_t s = 0; s < kSegments; ++s) {
            Triangle(centre, rim + s, rim + s + 1);
        }
    }

    // Moves the vectors out instead of copying them, so it must be the last call on a builder.
    MeshGeometry Take() { return std::move(geometry_); }

private:
    MeshGeometry geometry_;
};

Vec3 Around(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

float SegmentAngle(int s) {
    return 2.0F * kPi * static_cast<float>(s) / kSegments;
}

MeshGeometry Box() {
    Builder b;
    const Vec3 normals[] = {Vec3::Right(), Vec3::Left(),    Vec3::Up(),
                            Vec3::Down(),  Vec3::Forward(), Vec3::Back()};
    for (const Vec3 n : normals) {
        // The helper axis must not be parallel to the normal, or the cross product would be zero.
        // For the normal (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1), so the first corner is
        // (0.5, -0.5, -0.5).
        const Vec3 u = std::abs(n.y) > 0.5F ? Vec3::Right() : Vec3::Up();
        const Vec3 v = Vec3::Cross(n, u);
        // Each face gets four vertices of its own, 24 in all, since a shared corner could hold
        // only one normal.
        const uint32_t first = static_cast<uint32_t>(b.Vertex((n - u - v) * 0.5F, n, {0, 0}));
        b.Vertex((n + u - v) * 0.5F, n, {1, 0});
        b.Vertex((n + u + v) * 0.5F, n, {1, 1});
        b.Vertex((n - u + v) * 0.5F, n, {0, 1});
        b.Quad(first, first + 1, first + 2, first + 3);
    }
    return b.Take();
}

MeshGeometry Plane() {
    Builder b;
    const uint32_t first = b.Vertex({-0.5F, 0, -0.5F}, Vec3::Up(), {0, 0});
    b.Vertex({0.5F, 0, -0.5F}, Vec3::Up(), {1, 0});
    b.Vertex({0.5F, 0, 0.5F}, Vec3::Up(), {1, 1});
    b.Vertex({-0.5F, 0, 0.5F}, Vec3::Up(), {0, 1});
    b.Quad(first, first + 1, first + 2, first + 3);
    return b.Take();
}

// Rings from the top pole to the bottom one; each ring sits on a sphere of the unit radius whose
// centre is lifted by `lift` (the capsule's two halves) and gets its own row of vertices.
void Rings(Builder& b, int rings, float fromPolar, float toPolar, float lift, float vFrom,
           float vTo) {
    // Both ends are included, giving rings + 1 rows, as Grid expects. For the sphere, r = 6 of 12
    // gives t = 0.5, the equator, with v = 0.5.
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = fromPolar + (toPolar - fromPolar) * t;
        const float y = std::cos(polar);
        const float ring = std::sin(polar);
        for (int s = 0; s <= kSegments; ++s) {
            const Vec3 direction = Around(SegmentAngle(s), ring, y);
            b.Vertex(direction * kRadius + Vec3{0, lift, 0}, direction,
                     {static_cast<float>(s) / kSegments, vFrom + (vTo - vFrom) * t});
        }
    }
}

MeshGeometry Sphere() {
    Builder b;
    Rings(b, kSphereRings, 0.0F, kPi, 0.0F, 1.0F, 0.0F);
    b.Grid(0, kSphereRings, kSegments);
    return b.Take();
}

MeshGeometry Capsule() {
    Builder b;
    // The two half spheres share the equator's angle; the band between them is the straight part.
    Rings(b, kCapRings, 0.0F, kPi / 2.0F, 0.5F, 1.0F, 0.75F);
    // Must directly follow the upper half: the two make 14 rows, and the 13 gaps between them are
    // the 2 * 6 + 1 rows of the grid. The middle gap runs from y = 0.5 to -0.5.
    Rings(b, kCapRings, kPi / 2.0F, kPi, -0.5F, 0.25F, 0.0F);
    b.Grid(0, 2 * kCapRings + 1, kSegments);
    return b.Take();
}

MeshGeometry Cylinder() {
    Builder b;
    for (const float y : {0.5F, -0.5F}) {
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = SegmentAngle(s);
            b.Vertex(Around(angle, kRadius, y), Around(angle, 1.0F, 0.0F),
                     {static_cast<float>(s) / kSegments, y + 0.5F});
        }
    }
    b.Grid(0, 1, kSegments);
    // The caps add their own rims because their normals point along y while the side's point
    // outward.
    b.Disc(0.5F, 1.0F);
    b.Disc(-0.5F, -1.0F);
    return b.Take();
}

MeshGeometry Cone() {
    Builder b;
    // The side leans in by its radius over its height of 1; each segment gets its own apex so
    // the apex's normal follows the segment.
    const auto slope = [](float angle) { return Around(angle, 1.0F, kRadius); };
    // These must be the builder's first vertices, as the triangles below use s and s + 1 directly
    // as indices.
    for (int s = 0; s <= kSegments; ++s) {
        const float angle = SegmentAngle(s);
        b.Vertex(Around(angle, kRadius, -0.5F), slope(angle),
                 {static_cast<float>(s) / kSegments, 0});
    }
    for (int s = 0; s < kSegments; ++s) {
        // Segment 0 spans 0 to 22.5 degrees, so its apex normal is taken at 11.25 degrees.
        const float middle = (SegmentAngle(s) + SegmentAngle(s + 1)) * 0.5F;
        const uint32_t apex =
            b.Vertex({0, 0.5F, 0}, slope(middle), {(static_cast<float>(s) + 0.5F) / kSegments, 1});
        b.Triangle(static_cast<uint32_t>(s), static_cast<uint32_t>(s + 1), apex);
    }
    b.Disc(-0.5F, -1.0F);
    return b.Take();
}

}  // namespace

// Builds new geometry on each call; a value outside the enum also ends at the empty result.
MeshGeometry BuildPrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Cone:
            return Cone();
        case PrimitiveShape::Plane:
            return Plane();
        case PrimitiveShape::None:
            break;
    }
    return {};
}

}  // namespace Platform
