#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace Platform {

class Camera;
class Light;

// Gathers what the main camera sees into a RenderFrame: mesh renderers in batches of equal mesh
// and material (one draw call each), the shadow casters near the camera, particles and trail
// ribbons. Renderers off the camera's culling mask or outside its view are left out.
//
// Gathering changes the run in one way only: with a main camera and a mesh renderer enabled, it
// makes the shared meshes of the primitive shapes and the default material where they are
// missing, all of them at once, so the objects a run makes do not hang on what its camera sees.
class FrameBuilder {
public:
    void Build(const RenderViewport& viewport, RenderFrame& frame);
    // Gathers nothing, but changes the run as Build would: for frames no one looks at.
    void BuildRunStateOnly();

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        uint32_t object;
        uint32_t slot;
        uint32_t meshId;
        uint32_t materialId;
        bool mirrored;
        bool transparent;
        bool inView;
        bool castsShadow;
    };

    void SetUpView(const Camera& camera, const RenderViewport& viewport, RenderFrame& frame);
    void SetUpLight(const Camera& camera, const RenderViewport& viewport, const Light* light,
                    RenderFrame& frame);
    void GatherMeshes(const Camera& camera, const RenderFrame& frame);
    void EmitCameraBatches(RenderFrame& frame);
    void EmitShadowBatches(RenderFrame& frame);
    void GatherParticles(const Camera& camera, RenderFrame& frame) const;
    void GatherTrails(const Camera& camera, RenderFrame& frame) const;

    // Kept between frames for their storage.
    std::vector<InstanceData> objects_;
    std::vector<Item> items_;
    std::vector<Item> casters_;
    float viewPlanes_[6][4] = {};
    float shadowPlanes_[6][4] = {};
};

}  // namespace Platform
