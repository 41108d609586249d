/*
 * Turns the enabled scene components into the flat arrays of one RenderFrame. The view and light
 * are set up first, since they produce the culling planes, camera axes and shadow flag that the
 * gathering steps read. Meshes then pass through two stages: GatherMeshes fills objects_ and
 * items_, and the two emit steps sort those items and copy their instance data into the frame,
 * batch by batch. Particles and trails go straight into the frame, tested by layer but not against
 * the view.
 */
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/math/GlmConvert.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// How far behind the shadowed area the shadow camera stands, so tall casters outside the area
// (a castle tower behind the view) still cast into it.
constexpr float kShadowBackOff = 60.0F;

using Planes = float[6][4];

Matrix4 ToMatrix(const glm::mat4& m) {
    Matrix4 out;
    std::memcpy(out.m, glm::value_ptr(m), sizeof out.m);
    return out;
}

// The six planes bounding what a view-projection matrix keeps, facing inward.
void ExtractPlanes(const glm::mat4& vp, Planes& planes) {
    // A point is kept when -w <= x, y, z <= w in clip space, so each plane is the matrix's w row
    // plus or minus one axis row. glm indexes the column first, hence vp[i][3] for the w row.
    // Planes 0 and 1 bound x, 2 and 3 y, 4 and 5 z; the z pair relies on the _NO projections,
    // whose depth runs from -1 to 1.
    for (int p = 0; p < 6; ++p) {
        const int axis = p / 2;
        const float sign = p % 2 == 0 ? 1.0F : -1.0F;
        float length = 0.0F;
        for (int i = 0; i < 4; ++i) {
            planes[p][i] = vp[i][3] + sign * vp[i][axis];
            if (i < 3) {
                length += planes[p][i] * planes[p][i];
            }
        }
        // Scaling by the length of the normal makes the plane equation yield a distance in world
        // units, which SphereInside compares with a radius.
        length = std::sqrt(length);
        for (float& v : planes[p]) {
            v /= length;
        }
    }
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 3, a centre 2 behind is
// kept and one 4 behind is dropped. A sphere just outside a corner of the volume may still pass,
// which costs a draw but loses nothing visible.
bool SphereInside(const Planes& planes, Vec3 centre, float radius) {
    for (const auto& p : planes) {
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) {
            return false;
        }
    }
    return true;
}

glm::vec3 UpFor(const glm::vec3& direction) {
    // lookAt needs an up vector that is not parallel to the view direction, so within about 8
    // degrees of vertical the z axis stands in for y.
    return std::abs(direction.y) > 0.99F ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
}

glm::mat4 ViewOf(const Transform& t) {
    const glm::vec3 eye = ToGlm(t.Position());
    return glm::lookAtLH(eye, eye + ToGlm(t.Forward()), ToGlm(t.Up()));
}

glm::mat4 ProjectionOf(const Camera& camera, float aspect, float farClip) {
    // The shadow distance can be shorter than the near plane, which would turn the projection
    // inside out. With a near plane of 0.3 and a far distance of 0.2, the far plane becomes 0.31.
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                 std::max(farClip, camera.nearClip + 0.01F));
}

// Asked for before anything is culled, so the gathering that follows makes none of them.
void MakeSharedAssets() {
    if (MeshRenderer::AllEnabled().Empty()) {
        return;
    }
    for (auto shape = static_cast<int>(PrimitiveShape::Box);
         shape <= static_cast<int>(PrimitiveShape::Plane); ++shape) {
        Mesh::Primitive(static_cast<PrimitiveShape>(shape));
    }
    Material::Default();
}

}  // namespace

void FrameBuilder::Build(const RenderViewport& viewport, RenderFrame& frame) {
    frame.Clear();
    frame.viewport = viewport;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    MakeSharedAssets();
    frame.hasCamera = true;
    // Fills viewPlanes_ for GatherMeshes and the camera position and right axis for GatherTrails,
    // so it must run before both.
    SetUpView(*camera, viewport, frame);
    // Must precede GatherMeshes, which reads castsShadows and shadowPlanes_.
    SetUpLight(*camera, viewport, Light::Main(), frame);
    GatherMeshes(*camera, frame);
    EmitCameraBatches(frame);
    EmitShadowBatches(frame);
    GatherParticles(*camera, frame);
    GatherTrails(*camera, frame);
}

void FrameBuilder::BuildRunStateOnly() {
    // The same condition under which Build reaches MakeSharedAssets; the two must stay alike, or
    // skipped frames would change the run differently from drawn ones.
    if (Camera::Main() != nullptr) {
        MakeSharedAssets();
    }
}

void FrameBuilder::SetUpView(const Camera& camera, const RenderViewport& viewport,
                             RenderFrame& frame) {
    const Transform& t = camera.GetTransform();
    const glm::mat4 viewProjection =
        ProjectionOf(camera, viewport.Aspect(), camera.farClip) * ViewOf(t);
    frame.viewProjection = ToMatrix(viewProjection);
    frame.cameraPosition = t.Position();
    frame.cameraRight = t.Right();
    frame.cameraUp = t.Up();
    frame.background = camera.backgroundColor;
    frame.fogStart = camera.fogStart;
    frame.fogEnd = camera.fogEnd;
    ExtractPlanes(viewProjection, viewPlanes_);
}

void FrameBuilder::SetUpLight(const Camera& camera, const RenderViewport& viewport,
                              const Light* light, RenderFrame& frame) {
    FrameLight& out = frame.light;
    if (light == nullptr) {
        // Without a sun the scene is lit evenly from above.
        out = FrameLight{};
        out.color = {0.0F, 0.0F, 0.0F, 1.0F};
        out.ambient = Rgba::White();
        return;
    }
    const Vec3 direction = light->Direction().Normalized();
    out.towardLight = -direction;
    out.color = light->color * light->intensity;
    out.ambient = light->ambientColor;
    out.shadowStrength = std::clamp(light->shadowStrength, 0.0F, 1.0F);
    out.castsShadows = light->shadows && light->shadowDistance > 0.0F && out.shadowStrength > 0.0F;
    // Returning here leaves shadowPlanes_ as an earlier frame set them, so they may be read only
    // while castsShadows is true.
    if (!out.castsShadows) {
        return;
    }

    // A sphere around the part of the view within the shadow distance: its size does not change
    // as the camera turns, so shadow edges hold still.
    const float shadowFar = std::min(camera.farClip, light->shadowDistance);
    // The inverse takes the corners of the clip-space cube back to world space, where they are the
    // corners of the view cut off at shadowFar.
    const glm::mat4 toWorld = glm::inverse(ProjectionOf(camera, viewport.Aspect(), shadowFar) *
                                           ViewOf(camera.GetTransform()));
    glm::vec3 corners[8];
    glm::vec3 centre(0.0F);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 5 is binary 101, giving x = 1, y = -1, z = 1, the lower
        // right corner of the far plane. Dividing by w afterwards undoes the perspective.
        const glm::vec4 corner = toWorld * glm::vec4(i & 1 ? 1.0F : -1.0F, i & 2 ? 1.0F : -1.0F,
                                                     i & 4 ? 1.0F : -1.0F, 1);
        corners[i] = glm::vec3(corner) / corner.w;
        centre += corners[i] / 8.0F;
    }
    float radius = 0.0F;
    for (const glm::vec3& corner : corners) {
        radius = std::max(radius, glm::length(corner - centre));
    }
    // Rounding up absorbs small float differences between frames, which would otherwise change the
    // texel size and shift the grid used below.
    radius = std::ceil(radius);

    // Moves the centre in whole shadow-map texels, seen from the light, so edges do not crawl.
    const glm::vec3 lightDirection = ToGlm(direction);
    // Looks from the world origin rather than from the camera, so the texel grid depends on the
    // light's direction and the texel size, and does not slide along with the view.
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0), lightDirection, UpFor(lightDirection));
    const float texel = 2.0F * radius / static_cast<float>(RenderFrame::kShadowMapSize);
    glm::vec4 seen = turn * glm::vec4(centre, 1.0F);
    // With a texel of 0.1, an x of 3.27 becomes 3.2. Depth is left alone, as it does not move
    // anything across the map.
    seen.x = std::floor(seen.x / texel) * texel;
    seen.y = std::floor(seen.y / texel) * texel;
    centre = glm::vec3(glm::inverse(turn) * seen);

    // The depth range ends exactly at the far side of the sphere: for a radius of 84 the eye
    // stands 144 behind the centre, and 144 + 84 is the far distance of 228 passed below.
    const glm::vec3 eye = centre - lightDirection * (radius + kShadowBackOff);
    const glm::mat4 view = glm::lookAtLH(eye, centre, UpFor(lightDirection));
    const glm::mat4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0F, 2.0F * radius + kShadowBackOff);
    const glm::mat4 viewProjection = projection * view;
    out.shadowViewProjection = ToMatrix(viewProjection);
    ExtractPlanes(viewProjection, shadowPlanes_);
}

void FrameBuilder::GatherMeshes(const Camera& camera, const RenderFrame& frame) {
    objects_.clear();
    items_.clear();
    const bool shadows = frame.light.castsShadows;
    MeshRenderer::AllEnabled().ForEach([&](MeshRenderer& renderer) {
        const SceneObject& object = renderer.GetSceneObject();
        // Leaving here also drops the object's shadow: a layer the camera does not see casts none.
        if (!camera.SeesLayer(object.Layer())) {
            return;
        }
        MeshFilter* filter = renderer.Filter();
        const Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
        if (mesh == nullptr || mesh->Indices().empty()) {
            return;
        }
        const Transform& t = object.GetTransform();
        // The transformed origin and unit axes are the columns of the object's world matrix.
        const Vec3 origin = t.TransformPoint(Vec3::Zero());
        const Vec3 ax = t.TransformVector(Vec3::Right());
        const Vec3 ay = t.TransformVector(Vec3::Up());
        const Vec3 az = t.TransformVector(Vec3::Forward());
        // The signed volume of the transformed unit cube. Below zero the object is mirrored; near
        // zero it is flattened or tiny, and the normals, which are divided by this value, could
        // not be computed. A uniform scale of 0.00005 gives about 1.25e-13 and is skipped.
        const float determinant = Vec3::Dot(ax, Vec3::Cross(ay, az));
        if (std::abs(determinant) < 1e-12F) {
            return;
        }
        const Bounds& bounds = mesh->GetBounds();
        const Vec3 c = bounds.Center();
        const Vec3 centre = origin + ax * c.x + ay * c.y + az * c.z;
        // The longest axis sets the scale of the bounding sphere, so under uneven scaling such as
        // 1, 3, 2 the radius grows by 3 and still covers the box.
        const float scale = std::sqrt(std::max({ax.SqrLength(), ay.SqrLength(), az.SqrLength()}));
        const float radius = bounds.Extents().Length() * scale;
        const bool inView = SphereInside(viewPlanes_, centre, radius);
        const bool castsShadow =
            shadows && renderer.castShadows && SphereInside(shadowPlanes_, centre, radius);
        // An object outside the view stays if its shadow may fall into it; inView then keeps it
        // out of the camera batches.
        if (!inView && !castsShadow) {
            return;
        }

        // The normals turn by the inverse transpose, whose columns are these cross products.
        const Vec3 n0 = Vec3::Cross(ay, az) / determinant;
        const Vec3 n1 = Vec3::Cross(az, ax) / determinant;
        const Vec3 n2 = Vec3::Cross(ax, ay) / determinant;
        // The world matrix is stored as three rows of four, each ending in a coordinate of the
        // origin, while the normal matrix is stored one column after another.
        objects_.push_back(
            {{ax.x, ay.x, az.x, origin.x, ax.y, ay.y, az.y, origin.y, ax.z, ay.z, az.z, origin.z},
             {n0.x, n0.y, n0.z, n1.x, n1.y, n1.z, n2.x, n2.y, n2.z}});
        const auto objectIndex = static_cast<uint32_t>(objects_.size() - 1);

        // At least one slot, so a renderer with no materials is still drawn, with the default one.
        // Two materials make two items that share one objectIndex, each drawing the whole mesh.
        const size_t slots = std::max<size_t>(renderer.materials.size(), 1);
        for (size_t slot = 0; slot < slots; ++slot) {
            const Material* material =
                slot < renderer.materials.size() ? renderer.materials[slot].Get() : nullptr;
            if (material == nullptr) {
                material = &Material::Default();
            }
            const bool transparent = material->IsTransparent();
            // Only slot 0 may cast, so an object enters the shadow pass once however many
            // materials it has. If that base material is see-through, the object casts no shadow.
            items_.push_back({mesh, material, objectIndex, static_cast<uint32_t>(slot),
                              mesh->Handle().index, material->Handle().index, determinant < 0.0F,
                              transparent, inView, castsShadow && slot == 0 && !transparent});
        }
    });
}

void FrameBuilder::EmitCameraBatches(RenderFrame& frame) {
    // Solid before see-through, base materials before the ones drawn over them; handle indices
    // rather than addresses, so the order is the same on every run.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.transparent, a.slot, a.materialId, a.meshId, a.mirrored) <
               std::tie(b.transparent, b.slot, b.materialId, b.meshId, b.mirrored);
    });
    DrawBatch* open = nullptr;
    for (const Item& item : items_) {
        if (!item.inView) {
            continue;
        }
        auto& batches = item.transparent ? frame.transparentBatches : frame.opaqueBatches;
        // The address test notices the change from the opaque list to the transparent one. One of
        // the first two tests holds while open is null, so it is not dereferenced before a batch
        // exists.
        if (batches.empty() || &batches.back() != open || open->mesh != item.mesh ||
            open->material != item.material || open->mirrored != item.mirrored) {
            // The batch starts at the current end of the instance array. Instances are appended as
            // their items come up, so each batch covers one unbroken run: three equal items give
            // one batch with a count of 3.
            batches.push_back({item.mesh, item.material,
                               static_cast<uint32_t>(frame.instances.size()), 0, item.mirrored});
            // Taken anew after every push_back, which may move the batches in memory.
            open = &batches.back();
        }
        frame.instances.push_back(objects_[item.object]);
        ++open->instanceCount;
    }
}

// Copies the casters' instance data into the frame a second time, because they are ordered
// differently from the camera's batches and each batch needs its instances side by side.
void FrameBuilder::EmitShadowBatches(RenderFrame& frame) {
    casters_.clear();
    for (const Item& item : items_) {
        if (item.castsShadow) {
            casters_.push_back(item);
        }
    }
    // The shadow pass draws both sides of every triangle, so only the mesh splits batches.
    std::sort(casters_.begin(), casters_.end(), [](const Item& a, const Item& b) {
        // An object casts at most once, so its index breaks every tie and the order is fully
        // determined.
        return std::tie(a.meshId, a.object) < std::tie(b.meshId, b.object);
    });
    for (const Item& item : casters_) {
        if (frame.shadowBatches.empty() || frame.shadowBatches.back().mesh != item.mesh) {
            frame.shadowBatches.push_back(
                {item.mesh, nullptr, static_cast<uint32_t>(frame.instances.size()), 0, false});
        }
        frame.instances.push_back(objects_[item.object]);
        ++frame.shadowBatches.back().instanceCount;
    }
}

void FrameBuilder::GatherParticles(const Camera& camera, RenderFrame& frame) const {
    ParticleSystem::AllEnabled().ForEach([&](const ParticleSystem& system) {
        if (system.ParticleCount() == 0 || !camera.SeesLayer(system.GetSceneObject().Layer())) {
            return;
        }
        const Transform& t = system.GetTransform();
        const bool local = system.simulationSpace == SimulationSpace::Local;
        // Outside local space, a zero origin and identity rotation leave the stored positions
        // unchanged. Local particles follow the object's position and rotation, but its scale is
        // not applied.
        const Vec3 origin = local ? t.Position() : Vec3::Zero();
        const Quat rotation = local ? t.Rotation() : Quat::Identity();
        for (const ParticleSystem::Particle& p : system.Particles()) {
            frame.particles.push_back(
                {origin + rotation * p.position, system.SizeOf(p), system.ColorOf(p)});
        }
    });
}

void FrameBuilder::GatherTrails(const Camera& camera, RenderFrame& frame) const {
    TrailRenderer::AllEnabled().ForEach([&](const TrailRenderer& trail) {
        if (trail.PointCount() == 0 || !camera.SeesLayer(trail.GetSceneObject().Layer())) {
            return;
        }
        // The stored points, oldest first, then the object itself as the newest.
        const Vec3 head = trail.GetTransform().Position();
        const size_t stored = trail.PointCount();
        // The head is left out within 0.0001 units of the last stored point (1e-8 is that distance
        // squared), where it would add a segment of almost no length. Index stored - 1 is valid
        // because empty trails have already returned.
        const bool withHead =
            trail.emitting && (trail.GetPoint(stored - 1).position - head).SqrLength() > 1e-8F;
        const size_t count = stored + (withHead ? 1 : 0);
        if (count < 2) {
            return;
        }
        const auto pointAt = [&](size_t i) {
            return i < stored ? trail.GetPoint(i) : TrailRenderer::Point{head, 0.0F};
        };
        // All trails share the same arrays, so indices are offset by the vertices already there.
        const auto first = static_cast<uint32_t>(frame.trailVertices.size());
        for (size_t i = 0; i < count; ++i) {
            const TrailRenderer::Point point = pointAt(i);
            // The direction runs from the previous point to the next, clamped at the ends: for
            // three points it is p1 - p0, p2 - p0 and p2 - p1.
            const Vec3 along =
                pointAt(std::min(i + 1, count - 1)).position - pointAt(i == 0 ? 0 : i - 1).position;
            // Turned to face the camera as far as its direction allows.
            Vec3 side = Vec3::Cross(along, frame.cameraPosition - point.position).Normalized();
            // Where neighbouring points coincide or the trail runs straight at the camera, the
            // cross product vanishes and gives no side, so the camera's right axis keeps the
            // ribbon's width.
            if (side == Vec3::Zero()) {
                side = frame.cameraRight;
            }
            const Vec3 half = side * (trail.WidthAt(point.age) * 0.5F);
            const Rgba color = trail.ColorAt(point.age);
            frame.trailVertices.push_back({point.position - half, color});
            frame.trailVertices.push_back({point.position + half, color});
        }
        // Point i owns vertices first + 2i and first + 2i + 1, and two triangles join each pair of
        // neighbouring points. With first = 0, three points give 0, 1, 3, 0, 3, 2 and then 2, 3,
        // 5, 2, 5, 4.
        for (uint32_t i = 0; i + 1 < count; ++i) {
            const uint32_t a = first + 2 * i;
            frame.trailIndices.insert(frame.trailIndices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    });
}

}  // namespace Platform
