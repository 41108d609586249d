/*
 * Describes materials and their shading to reflection, and makes the shared default material on
 * first use. Its handle lives in the run's state, so calls within a run return the same material
 * while it exists.
 */
#include "platform/render/Material.h"

#include "platform/scene/RunState.h"

namespace Platform {
namespace {

struct DefaultMaterial {
    Ref<Material> shared;
};

}  // namespace

Material& Material::Default() {
    // Held by handle: resetting the content destroys it, and it is made again.
    Ref<Material>& shared = RunState::Part<DefaultMaterial>().shared;
    if (Material* material = shared.Get()) {
        return *material;
    }
    Material& material = CreateInstance<Material>();
    material.color = {0.7F, 0.7F, 0.7F, 1.0F};
    // Stored so that the next call finds this material; otherwise each call would create another.
    shared = material;
    return material;
}

void DescribeEnum(EnumBuilder<Shading>& e) {
    e.Name("Platform.Shading")
        .Module("Platform")
        .Value("Smooth", Shading::Smooth)
        .Value("Flat", Shading::Flat);
}

void Material::Describe(TypeBuilder<Material>& t) {
    t.Name("Platform.Material")
        .Module("Platform")
        .Field<&Material::color>("color")
        .Field<&Material::texture>("texture")
        .Field<&Material::shading>("shading");
}

}  // namespace Platform
