/*
 * Chooses the mesh to draw: an assigned mesh wins, and otherwise the shape's shared mesh is asked
 * for on each call, not stored here.
 */
#include "platform/render/MeshFilter.h"

namespace Platform {

Mesh* MeshFilter::SharedMesh() const {
    if (Mesh* own = mesh.Get()) {
        return own;
    }
    return Mesh::Primitive(primitive);
}

void MeshFilter::SetPrimitive(PrimitiveShape shape) {
    primitive = shape;
    // Left set, the old mesh would hide the new shape.
    mesh = nullptr;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) {
    t.Name("Platform.MeshFilter")
        .Module("Platform")
        .Field<&MeshFilter::primitive>("primitive")
        .Field<&MeshFilter::mesh>("mesh");
}

}  // namespace Platform
