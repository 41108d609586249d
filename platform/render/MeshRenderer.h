#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Draws the mesh of its object's MeshFilter once per material, in order (a later material is
// drawn over the earlier ones); without a material, in the default grey.
class MeshRenderer : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(MeshRenderer, ::Platform::SceneComponent)

    std::vector<Ref<Material>> materials;
    bool castShadows = true;

    static const EnabledList<MeshRenderer>& AllEnabled();

    // The first material; nullptr when there is none.
    Material* SharedMaterial() const;
    // Replaces the first material, keeping the others.
    void SharedMaterial(Material& material);
    void SetMaterial(size_t index, Material& material);
    // The MeshFilter of the same object, if any.
    MeshFilter* Filter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<MeshFilter> filter_;
};

}  // namespace Platform
