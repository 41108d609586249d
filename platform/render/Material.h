#pragma once

#include "platform/content/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/math/Rgba.h"
#include "platform/render/Texture.h"

namespace Platform {

// Smooth shading follows the mesh's normals; flat shading lights every triangle as one face,
// for the faceted look of low-polygon models.
enum class Shading { Smooth, Flat };
VORK_REFLECT_ENUM(Shading)

// How a surface looks: a colour, tinting an optional texture, and its shading. A colour with
// alpha below 1 is drawn see-through, after the solid surfaces.
class Material : public DataAsset {
public:
    VORK_REFLECT_OBJECT(Material, ::Platform::DataAsset)

    Rgba color = Rgba::White();
    Ref<Texture> texture;
    Shading shading = Shading::Smooth;

    // The grey that renderers without a material are drawn with.
    static Material& Default();

    bool IsTransparent() const { return color.a < 1.0F; }
};

}  // namespace Platform
