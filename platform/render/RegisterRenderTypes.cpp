/*
 * Adds the rendering types to the one TypeRegistry in a single call.
 */
#include "platform/render/RegisterRenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"

namespace Platform {

// Enums and small structs, such as FloatRange, are listed beside the components whose fields use
// them. A new type needs its place in this list.
void RegisterRenderTypes() {
    TypeRegistry::Instance()
        .RegisterTypes<PrimitiveShape, Shading, SimulationSpace, FloatRange, ParticleBurst, Mesh,
                       Texture, Material, MeshFilter, MeshRenderer, Camera, Light, TrailRenderer,
                       ParticleSystem>();
}

}  // namespace Platform
