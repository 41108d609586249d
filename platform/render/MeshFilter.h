#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Holds the mesh its object's MeshRenderer draws: the authored mesh asset when set, otherwise
// the shared mesh of the authored primitive shape.
class MeshFilter : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(MeshFilter, ::Platform::SceneComponent)

    PrimitiveShape primitive = PrimitiveShape::None;
    Ref<Mesh> mesh;

    // The mesh in effect; nullptr when there is none.
    Mesh* SharedMesh() const;
    void SharedMesh(Mesh* newMesh) { mesh = newMesh; }
    // Shows the shared mesh of the shape instead of any mesh asset.
    void SetPrimitive(PrimitiveShape shape);
};

}  // namespace Platform
