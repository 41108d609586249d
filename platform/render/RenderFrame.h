#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Rgba.h"
#include "platform/math/Vec3.h"
#include "platform/render/RenderViewport.h"

namespace Platform {

class Material;
class Mesh;

// Column by column, as GL takes it.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// One drawn copy of a mesh: the first three rows of its model matrix and the columns of the
// matrix that turns its normals.
struct InstanceData {
    float modelRows[12];
    float normalColumns[9];
};

// Copies of one mesh drawn in one call: instances [firstInstance, firstInstance + count).
// Mirrored copies (an odd number of negative scales) turn their triangles the other way.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    bool mirrored = false;
};

struct ParticleInstance {
    Vec3 position;
    float size = 1.0F;
    Rgba color;
};

struct TrailVertex {
    Vec3 position;
    Rgba color;
};

struct FrameLight {
    // Unit vector from the surfaces toward the light.
    Vec3 towardLight{0, 1, 0};
    Rgba color = Rgba::White();
    Rgba ambient;
    float shadowStrength = 0.0F;
    bool castsShadows = false;
    Matrix4 shadowViewProjection;
};

// Everything one frame draws, gathered on the CPU for a backend to put on screen. The storage
// is kept from frame to frame, so a steady scene builds its frames without allocating. The
// pointers inside hold for this frame only.
struct RenderFrame {
    static constexpr int32_t kShadowMapSize = 2048;

    RenderViewport viewport;
    bool hasCamera = false;
    Matrix4 viewProjection;
    Vec3 cameraPosition;
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};
    Rgba background = Rgba::Black();
    float fogStart = 0.0F;
    float fogEnd = 0.0F;
    FrameLight light;

    std::vector<InstanceData> instances;
    std::vector<DrawBatch> shadowBatches;
    std::vector<DrawBatch> opaqueBatches;
    std::vector<DrawBatch> transparentBatches;
    std::vector<ParticleInstance> particles;
    std::vector<TrailVertex> trailVertices;
    std::vector<uint32_t> trailIndices;

    uint32_t DrawCalls() const {
        return static_cast<uint32_t>(shadowBatches.size() + opaqueBatches.size() +
                                     transparentBatches.size() + (particles.empty() ? 0 : 1) +
                                     (trailIndices.empty() ? 0 : 1));
    }

    void Clear() {
        hasCamera = false;
        light.castsShadows = false;
        instances.clear();
        shadowBatches.clear();
        opaqueBatches.clear();
        transparentBatches.clear();
        particles.clear();
        trailVertices.clear();
        trailIndices.clear();
    }
};

}  // namespace Platform
