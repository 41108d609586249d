#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshBuilder.h"

namespace Platform {

// Triangles to draw. An authored mesh names a primitive shape and is built from it on load;
// code may also set any geometry. The renderer uploads a mesh again when its revision changes.
class Mesh : public DataAsset {
public:
    VORK_REFLECT_OBJECT(Mesh, ::Platform::DataAsset)

    PrimitiveShape primitive = PrimitiveShape::None;

    // The shared mesh of a primitive shape, built on first use; nullptr for None.
    static Mesh* Primitive(PrimitiveShape shape);

    void OnAfterDeserialize();

    void SetGeometry(MeshGeometry geometry);
    const std::vector<MeshVertex>& Vertices() const { return geometry_.vertices; }
    const std::vector<uint32_t>& Indices() const { return geometry_.indices; }
    const Bounds& GetBounds() const { return bounds_; }
    uint32_t Revision() const { return revision_; }

private:
    MeshGeometry geometry_;
    Bounds bounds_;
    uint32_t revision_ = 0;
};

}  // namespace Platform
