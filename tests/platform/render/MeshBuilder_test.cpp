/*
 * Checks the generated primitive meshes against a table of expected counts and bounds. A table row
 * reaches the parameterised test as a ShapeCase; the test builds the mesh, then walks its vertices
 * for bounds and normals and its index triples for winding. The empty shape has a test of its own,
 * because the shared checks read a first vertex.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

using Platform::MeshGeometry;
using Platform::PrimitiveShape;
using Platform::Vec3;

namespace {

struct ShapeCase {
    const char* name;
    PrimitiveShape shape;
    // Seam vertices count twice: 16 segments need 17 columns, so the sphere's 12 rings give 13
    // rows of 17, or 221 vertices.
    size_t vertices;
    // Quads touching a pole give one triangle instead of two, so a sphere segment has 2 * 12 - 2 =
    // 22 and the sphere 16 * 22 = 352.
    size_t triangles;
    Vec3 min;
    Vec3 max;
    // Outward normals point away from this point (the plane's just up).
    bool closed;
};

class Primitive : public ::testing::TestWithParam<ShapeCase> {};

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5F) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5F) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5F) << what;
}

TEST_P(Primitive, HasItsSizeNormalsAndWinding) {
    const ShapeCase& c = GetParam();
    const MeshGeometry g = Platform::BuildPrimitive(c.shape);
    EXPECT_EQ(g.vertices.size(), c.vertices);
    // Fatal, because the triangle loop below reads i + 1 and i + 2 without checking them.
    ASSERT_EQ(g.indices.size() % 3, 0U);
    EXPECT_EQ(g.indices.size() / 3, c.triangles);

    // Starting from a real vertex rather than zero keeps the origin out of the bounds unless the
    // mesh reaches it.
    Vec3 min = g.vertices.front().position;
    Vec3 max = min;
    for (const Platform::MeshVertex& v : g.vertices) {
        min = Vec3::Min(min, v.position);
        max = Vec3::Max(max, v.position);
        EXPECT_NEAR(v.normal.Length(), 1.0F, 1e-5F);
        // Every shape is convex around the origin (or faces up, for the plane).
        const Vec3 out = c.closed ? v.position : Vec3::Up();
        // The small negative limit leaves room for rounding where normal and position are at right
        // angles.
        EXPECT_GE(Vec3::Dot(v.normal, out), -1e-5F);
    }
    ExpectNear(min, c.min, "min");
    ExpectNear(max, c.max, "max");

    // Front faces, wound so that the cross product of their edges points out.
    for (size_t i = 0; i < g.indices.size(); i += 3) {
        const auto& a = g.vertices[g.indices[i]];
        const auto& b = g.vertices[g.indices[i + 1]];
        const auto& d = g.vertices[g.indices[i + 2]];
        const Vec3 face = Vec3::Cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(face.SqrLength(), 0.0F) << "degenerate triangle " << i / 3;
        // Only the sign counts, so the cross product stays unnormalised. Swapping two indices
        // would negate it and fail here.
        EXPECT_GT(Vec3::Dot(face, a.normal + b.normal + d.normal), 0.0F) << "triangle " << i / 3;
    }
}

// 16 segments around; the sphere has 12 rings, each half of the capsule 6.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(
        ShapeCase{
            "Box", PrimitiveShape::Box, 24, 12, {-0.5F, -0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}, true},
        ShapeCase{"Plane", PrimitiveShape::Plane, 4, 2, {-0.5F, 0, -0.5F}, {0.5F, 0, 0.5F}, false},
        ShapeCase{"Sphere",
                  PrimitiveShape::Sphere,
                  13 * 17,
                  16 * 22,
                  {-0.5F, -0.5F, -0.5F},
                  {0.5F, 0.5F, 0.5F},
                  true},
        ShapeCase{"Cylinder",
                  PrimitiveShape::Cylinder,
                  2 * 17 + 2 * 18,
                  32 + 2 * 16,
                  {-0.5F, -0.5F, -0.5F},
                  {0.5F, 0.5F, 0.5F},
                  true},
        ShapeCase{"Cone",
                  PrimitiveShape::Cone,
                  17 + 16 + 18,
                  16 + 16,
                  {-0.5F, -0.5F, -0.5F},
                  {0.5F, 0.5F, 0.5F},
                  true},
        ShapeCase{"Capsule",
                  PrimitiveShape::Capsule,
                  14 * 17,
                  16 * (2 * 13 - 2),
                  {-0.5F, -1.0F, -0.5F},
                  {0.5F, 1.0F, 0.5F},
                  true}),
    [](const auto& info) { return info.param.name; });

TEST(Primitive, NoneHasNoGeometry) {
    const MeshGeometry g = Platform::BuildPrimitive(PrimitiveShape::None);
    EXPECT_TRUE(g.vertices.empty());
    EXPECT_TRUE(g.indices.empty());
}

}  // namespace
