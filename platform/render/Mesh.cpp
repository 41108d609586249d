/*
 * Holds mesh geometry with its bounds and a revision number, and shares one mesh per primitive
 * shape through handles in the run's state. Primitive geometry is built from the shape value
 * alone, the one field described to reflection.
 */
#include "platform/render/Mesh.h"

#include <array>

#include "platform/core/Ref.h"
#include "platform/scene/RunState.h"

namespace Platform {
namespace {

struct SharedPrimitives {
    std::array<Ref<Mesh>, static_cast<size_t>(PrimitiveShape::Plane) + 1> meshes;
};

}  // namespace

Mesh* Mesh::Primitive(PrimitiveShape shape) {
    if (shape == PrimitiveShape::None) {
        return nullptr;
    }
    // Held by handle: resetting the content destroys the shared meshes, and they are rebuilt.
    Ref<Mesh>& slot = RunState::Part<SharedPrimitives>().meshes.at(static_cast<size_t>(shape));
    if (Mesh* mesh = slot.Get()) {
        return mesh;
    }
    Mesh& mesh = CreateInstance<Mesh>();
    // The shape must be set before OnAfterDeserialize, which builds its geometry from it.
    mesh.primitive = shape;
    mesh.OnAfterDeserialize();
    slot = mesh;
    return &mesh;
}

void Mesh::OnAfterDeserialize() {
    if (primitive != PrimitiveShape::None) {
        SetGeometry(BuildPrimitive(primitive));
    }
}

void Mesh::SetGeometry(MeshGeometry geometry) {
    geometry_ = std::move(geometry);
    bounds_ = {};
    if (!geometry_.vertices.empty()) {
        // Starts from the first vertex rather than from zero, which would stretch the box to the
        // origin: x values from 5 to 7 give a minimum of 5.
        bounds_ = {geometry_.vertices.front().position, geometry_.vertices.front().position};
        for (const MeshVertex& v : geometry_.vertices) {
            bounds_.min = Vec3::Min(bounds_.min, v.position);
            bounds_.max = Vec3::Max(bounds_.max, v.position);
        }
    }
    // Goes up on every change of geometry, even to an empty one.
    ++revision_;
}

void Mesh::Describe(TypeBuilder<Mesh>& t) {
    t.Name("Platform.Mesh").Module("Platform").Field<&Mesh::primitive>("primitive");
}

}  // namespace Platform
