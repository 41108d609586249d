/*
 * Draws a gathered frame with OpenGL, into a window or an off-screen framebuffer. ForWindow and
 * Offscreen create the GL objects through Initialise and return null with an error text if that
 * fails. Draw then uploads the instances, fills the shadow map that the meshes will sample, and
 * draws opaque meshes, transparent meshes, particles and trails in that order, so the blended
 * passes can test against the opaque depth. The passes share GL's global state, each relying on
 * what earlier ones left set, and Draw ends by resetting it. All of it needs the GL context to be
 * current.
 */
#include "platform/render/gl/GlBackend.h"

#include <cstddef>
#include <cstring>

#include <epoxy/gl.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlResources.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/Window.h"

namespace Platform {
namespace {

// A buffer rewritten every frame; it only grows, so a steady scene stops allocating.
struct StreamBuffer {
    GLuint id = 0;
    // Bytes of storage last asked for, zero until the first Fill.
    size_t capacity = 0;

    // Leaves the buffer bound to target. For GL_ELEMENT_ARRAY_BUFFER that binding belongs to the
    // bound vertex array, so the caller must bind the right array first.
    void Fill(GLenum target, const void* data, size_t bytes) {
        glBindBuffer(target, id);
        if (bytes > capacity) {
            // At least doubles: from 1000, a need of 1200 gives 2000, while a need of 5000 gives
            // 5000.
            capacity = std::max(bytes, capacity * 2);
        }
        // Orphaning the old storage lets the driver keep drawing from it meanwhile.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        // Storage past these bytes is undefined, so draw counts must come from the frame, not from
        // capacity.
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
};

// With a buffer bound, GL reads the pointer argument of an attribute as a byte offset into that
// buffer.
void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

// Alpha is dropped; the uniforms set through here have three components.
void SetRgb(GLint location, Rgba c) {
    glUniform3f(location, c.r, c.g, c.b);
}

void SetVec3(GLint location, Vec3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

}  // namespace

struct GlBackend::State {
    // Not owned. An on-screen backend asks it for its size on each Viewport call, so the window
    // must outlive that use.
    const Window* window = nullptr;
    // Read only when offscreen is true.
    RenderViewport offscreenSize;
    bool offscreen = false;

    std::unique_ptr<GlProgram> meshProgram;
    std::unique_ptr<GlProgram> shadowProgram;
    std::unique_ptr<GlProgram> particleProgram;
    std::unique_ptr<GlProgram> trailProgram;
    std::unique_ptr<GlResources> resources;

    StreamBuffer instances;
    StreamBuffer particles;
    StreamBuffer trailVertices;
    StreamBuffer trailIndices;
    GLuint particleArray = 0;
    GLuint particleCorners = 0;
    GLuint trailArray = 0;

    GLuint shadowFramebuffer = 0;
    GLuint shadowMap = 0;
    // Stays 0 for a window, which is GL's name for the default framebuffer, so Draw and ReadPixels
    // bind it the same way in both cases.
    GLuint targetFramebuffer = 0;
    GLuint targetColor = 0;
    GLuint targetDepth = 0;

    // Initialise fills this by position, so the order here must match the order of its lookups.
    struct MeshUniforms {
        GLint viewProjection, color, texture, flat, towardLight, lightColor, ambient, shadows,
            shadowStrength, shadowViewProjection, shadowMap, cameraPosition, fogColor, fog;
    } mesh{};
    // GL ignores writes to location -1.
    GLint shadowViewProjection = -1;
    // One layout for both effect programs, so that SetFrameUniforms can serve either. It too is
    // filled by position.
    struct EffectUniforms {
        GLint viewProjection, cameraRight, cameraUp, cameraPosition, fogColor, fog;
    } particle{}, trail{};

    // Also runs on a State that Initialise left half built: names never generated are still 0, and
    // GL's delete calls ignore 0. The programs are released after this body, as members, so the
    // context must stay current until then.
    ~State() {
        resources.reset();
        for (GLuint buffer :
             {instances.id, particles.id, trailVertices.id, trailIndices.id, particleCorners}) {
            glDeleteBuffers(1, &buffer);
        }
        glDeleteVertexArrays(1, &particleArray);
        glDeleteVertexArrays(1, &trailArray);
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowMap);
        glDeleteFramebuffers(1, &targetFramebuffer);
        glDeleteRenderbuffers(1, &targetColor);
        glDeleteRenderbuffers(1, &targetDepth);
    }

    void PointInstances(uint32_t firstInstance) const;
    void SetFrameUniforms(const EffectUniforms& u, const RenderFrame& frame) const;
    void DrawShadowMap(const RenderFrame& frame);
    void DrawMeshes(const RenderFrame& frame);
    void DrawBatches(const std::vector<DrawBatch>& batches);
    void DrawParticles(const RenderFrame& frame);
    void DrawTrails(const RenderFrame& frame);
};

GlBackend::GlBackend() : gl_(std::make_unique<State>()) {}

GlBackend::~GlBackend() = default;

std::unique_ptr<GlBackend> GlBackend::ForWindow(const Window& window, std::string& error) {
    std::unique_ptr<GlBackend> backend(new GlBackend());
    backend->gl_->window = &window;
    // On failure the local pointer destroys the backend, and with it whatever GL objects were
    // already made.
    if (!backend->Initialise(error)) {
        return nullptr;
    }
    return backend;
}

std::unique_ptr<GlBackend> GlBackend::Offscreen(const Window& window, RenderViewport size,
                                                std::string& error) {
    // The image's buffers come after Initialise, so a failed shader or shadow map ends the work
    // before they are made.
    std::unique_ptr<GlBackend> backend(new GlBackend());
    State& gl = *backend->gl_;
    gl.window = &window;
    gl.offscreen = true;
    gl.offscreenSize = size;
    if (!backend->Initialise(error)) {
        return nullptr;
    }
    glGenRenderbuffers(1, &gl.targetColor);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.targetColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenRenderbuffers(1, &gl.targetDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.targetDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glGenFramebuffers(1, &gl.targetFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.targetFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              gl.targetColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl.targetDepth);
    // A zero width or height makes an attachment incomplete, so such a size is reported here and
    // not at the first draw.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the off-screen image cannot be drawn into";
        return nullptr;
    }
    return backend;
}

bool GlBackend::Initialise(std::string& error) {
    State& gl = *gl_;
    gl.meshProgram =
        GlProgram::Build("mesh", GlShaders::kMeshVertex, GlShaders::kMeshFragment, error);
    // Each program is built only if the one before it succeeded. The error text therefore stays
    // that of the first failure, and testing the last program covers all four.
    gl.shadowProgram = gl.meshProgram ? GlProgram::Build("shadow", GlShaders::kShadowVertex,
                                                         GlShaders::kShadowFragment, error)
                                      : nullptr;
    gl.particleProgram = gl.shadowProgram ? GlProgram::Build("particle", GlShaders::kParticleVertex,
                                                             GlShaders::kParticleFragment, error)
                                          : nullptr;
    gl.trailProgram = gl.particleProgram ? GlProgram::Build("trail", GlShaders::kTrailVertex,
                                                            GlShaders::kTrailFragment, error)
                                         : nullptr;
    if (!gl.trailProgram) {
        return false;
    }
    const GlProgram& m = *gl.meshProgram;
    // Looked up once here, since locations stay fixed while a program stays linked.
    gl.mesh = {m.Uniform("uViewProjection"), m.Uniform("uColor"),
               m.Uniform("uTexture"),        m.Uniform("uFlat"),
               m.Uniform("uTowardLight"),    m.Uniform("uLightColor"),
               m.Uniform("uAmbient"),        m.Uniform("uShadows"),
               m.Uniform("uShadowStrength"), m.Uniform("uShadowViewProjection"),
               m.Uniform("uShadowMap"),      m.Uniform("uCameraPosition"),
               m.Uniform("uFogColor"),       m.Uniform("uFog")};
    gl.shadowViewProjection = gl.shadowProgram->Uniform("uShadowViewProjection");
    for (auto [program, uniforms] : {std::pair{gl.particleProgram.get(), &gl.particle},
                                     std::pair{gl.trailProgram.get(), &gl.trail}}) {
        *uniforms = {program->Uniform("uViewProjection"), program->Uniform("uCameraRight"),
                     program->Uniform("uCameraUp"),       program->Uniform("uCameraPosition"),
                     program->Uniform("uFogColor"),       program->Uniform("uFog")};
    }
    gl.resources = std::make_unique<GlResources>();

    // Only names for now; Fill gives them storage. Later reallocations keep the same names, so the
    // vertex arrays set up below stay valid.
    glGenBuffers(1, &gl.instances.id);
    glGenBuffers(1, &gl.particles.id);
    glGenBuffers(1, &gl.trailVertices.id);
    glGenBuffers(1, &gl.trailIndices.id);

    // A particle is a quad of four corners, one instance per particle.
    glGenVertexArrays(1, &gl.particleArray);
    glBindVertexArray(gl.particleArray);
    glGenBuffers(1, &gl.particleCorners);
    glBindBuffer(GL_ARRAY_BUFFER, gl.particleCorners);
    // Ordered for a triangle strip: the first three corners make one triangle, the last three the
    // other.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so each bind
    // must come before the attributes that read from it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, gl.particles.id);
    const auto particleStride = static_cast<GLsizei>(sizeof(ParticleInstance));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, particleStride,
                          Offset(offsetof(ParticleInstance, position)));
    // Advances once per instance, so all four corners of a quad read the same particle.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, particleStride,
                          Offset(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(2, 1);

    glGenVertexArrays(1, &gl.trailArray);
    glBindVertexArray(gl.trailArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.trailVertices.id);
    const auto trailStride = static_cast<GLsizei>(sizeof(TrailVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, trailStride,
                          Offset(offsetof(TrailVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, trailStride,
                          Offset(offsetof(TrailVertex, color)));
    // The index buffer's binding is stored in the vertex array, so it is made while trailArray is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.trailIndices.id);
    // Unbound so that later index buffer binds cannot change trailArray.
    glBindVertexArray(0);

    // Compared in the lookup, so each tap of the filter is already a 0..1 shadow term.
    glGenTextures(1, &gl.shadowMap);
    glBindTexture(GL_TEXTURE_2D, gl.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, RenderFrame::kShadowMapSize,
                 RenderFrame::kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // The default minifying filter wants mipmaps; with only level 0 present, the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup gives 1 where the tested depth is no farther than the stored one, so 1 means lit
    // and 0 means in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &gl.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, gl.shadowMap, 0);
    // There is no colour attachment. Some GL versions call a depth-only framebuffer incomplete
    // while a colour buffer is still selected.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the shadow map cannot be drawn into";
        return false;
    }
    return true;
}

// Off-screen the size is fixed at creation; a window is asked afresh each time.
RenderViewport GlBackend::Viewport() const {
    return gl_->offscreen ? gl_->offscreenSize : gl_->window->Viewport();
}

void GlBackend::Draw(const RenderFrame& frame) {
    State& gl = *gl_;
    gl.resources->CollectUnused();
    // Uploaded once, ahead of the shadow pass, because the shadow, opaque and transparent batches
    // all pick their ranges from this one buffer by firstInstance.
    if (frame.hasCamera && !frame.instances.empty()) {
        gl.instances.Fill(GL_ARRAY_BUFFER, frame.instances.data(),
                          frame.instances.size() * sizeof(InstanceData));
    }
    if (frame.light.castsShadows) {
        gl.DrawShadowMap(frame);
    }

    // The shadow pass leaves its own framebuffer and viewport set, so both are set again for the
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, gl.targetFramebuffer);
    glViewport(0, 0, frame.viewport.width, frame.viewport.height);
    const Rgba& sky = frame.background;
    glClearColor(sky.r, sky.g, sky.b, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the background colour.
    if (frame.hasCamera) {
        gl.DrawMeshes(frame);
        gl.DrawParticles(frame);
        gl.DrawTrails(frame);
    }

    // Back to GL's defaults for the overlays.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Clearing obeys the depth mask, which the blended passes turn off. Left off, the next frame's
    // clears would not touch the depth buffers.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
    // Unit 1 goes first so that unit 0, GL's default, is the active one at the end.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// For a window, call this after drawing and before the buffers are swapped, since the back
// buffer's content is undefined after a swap. The target stays bound for reading.
PixelImage GlBackend::ReadPixels() const {
    const State& gl = *gl_;
    const RenderViewport size = Viewport();
    PixelImage image{size.width, size.height, {}};
    // Four bytes per pixel: 540 x 960 takes 2,073,600 bytes.
    image.rgba.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.targetFramebuffer);
    if (!gl.offscreen) {
        glReadBuffer(GL_BACK);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows run from the bottom; images' from the top.
    const size_t row = static_cast<size_t>(size.width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows in pairs from the outside in. With a height of 5, rows 0 and 4 then 1 and 3
    // change places, and the middle row stays.
    for (int32_t y = 0; y < size.height / 2; ++y) {
        uint8_t* top = image.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* bottom = image.rgba.data() + static_cast<size_t>(size.height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

void GlBackend::WaitUntilDrawn() const {
    // Blocks until the GPU has finished every command given so far, so calling it each frame costs
    // speed.
    glFinish();
}

// Points the bound vertex array's per-instance attributes at a batch's first instance. The
// instanced draw calls used here start at instance 0, so the start is moved by byte offset
// instead. Call it after binding the mesh's array and before each draw, as the array may still
// hold the offsets of another batch.
void GlBackend::State::PointInstances(uint32_t firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances.id);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const size_t base = static_cast<size_t>(firstInstance) * sizeof(InstanceData);
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(3 + row);
        // Attributes 3 to 5 take the three model rows, each four floats or 16 bytes, at offsets 0,
        // 16 and 32 from modelRows.
        glVertexAttribPointer(3 + row, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, modelRows) + row * 16));
        glVertexAttribDivisor(3 + row, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(6 + column);
        // Attributes 6 to 8 take the three normal columns, each three floats or 12 bytes, at
        // offsets 0, 12 and 24 from normalColumns.
        glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, normalColumns) + column * 12));
        glVertexAttribDivisor(6 + column, 1);
    }
}

// Draws depth only, from the light's view. The instance buffer must already hold this frame's
// data.
void GlBackend::State::DrawShadowMap(const RenderFrame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, RenderFrame::kShadowMapSize, RenderFrame::kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Both sides, pushed back a little, so lit faces do not shadow themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset is 1.5 times the polygon's depth slope plus 3 of the smallest steps the depth
    // buffer can tell apart, so steep faces are pushed back more.
    glPolygonOffset(1.5F, 3.0F);
    shadowProgram->Use();
    glUniformMatrix4fv(shadowViewProjection, 1, GL_FALSE, frame.light.shadowViewProjection.m);
    for (const DrawBatch& batch : frame.shadowBatches) {
        const GlMesh& mesh = resources->MeshOf(*batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        PointInstances(batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
    }
    // Left on, it would shift the depths of the meshes drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlBackend::State::DrawMeshes(const RenderFrame& frame) {
    // Must come first: glUniform calls write to the program in use.
    meshProgram->Use();
    const FrameLight& light = frame.light;
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, frame.viewProjection.m);
    SetVec3(mesh.towardLight, light.towardLight);
    SetRgb(mesh.lightColor, light.color);
    SetRgb(mesh.ambient, light.ambient);
    glUniform1i(mesh.shadows, light.castsShadows ? 1 : 0);
    glUniform1f(mesh.shadowStrength, light.shadowStrength);
    glUniformMatrix4fv(mesh.shadowViewProjection, 1, GL_FALSE, light.shadowViewProjection.m);
    SetVec3(mesh.cameraPosition, frame.cameraPosition);
    // Fog takes the same colour that Draw clears the target to.
    SetRgb(mesh.fogColor, frame.background);
    glUniform2f(mesh.fog, frame.fogStart, frame.fogEnd);
    // Samplers take a texture unit's number, not a texture's name: unit 0 for the material's
    // texture, unit 1 for the shadow map.
    glUniform1i(mesh.texture, 0);
    glUniform1i(mesh.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    // DrawBatches binds each material's texture to the active unit, so unit 0 must be active from
    // here on.
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a later material of a renderer covers its earlier ones.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(frame.opaqueBatches);

    glEnable(GL_BLEND);
    // At alpha 0.25 a pixel becomes a quarter new colour and three quarters what was there, so the
    // result depends on the order of the batches.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque meshes still hide these, but transparent surfaces do not
    // hide each other.
    glDepthMask(GL_FALSE);
    DrawBatches(frame.transparentBatches);
}

// Draws the batches in the order given, with the depth and blend state the caller has set. The
// mesh program must be in use.
void GlBackend::State::DrawBatches(const std::vector<DrawBatch>& batches) {
    const Material* current = nullptr;
    for (const DrawBatch& batch : batches) {
        // Consecutive batches that share a material skip its uniforms and texture bind, so
        // grouping batches by material saves GL calls.
        if (batch.material != current) {
            current = batch.material;
            const Rgba& c = current->color;
            glUniform4f(mesh.color, c.r, c.g, c.b, c.a);
            glUniform1i(mesh.flat, current->shading == Shading::Flat ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, resources->TextureOf(current->texture.Get()));
        }
        // Seen from outside, the meshes' triangles run clockwise on screen in this left-handed
        // world; a mirrored copy turns them round.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        const GlMesh& gpu = resources->MeshOf(*batch.mesh);
        glBindVertexArray(gpu.vertexArray);
        PointInstances(batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
    }
}

// The program that u was looked up from must already be in use, since locations only have meaning
// within their own program.
void GlBackend::State::SetFrameUniforms(const EffectUniforms& u, const RenderFrame& frame) const {
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, frame.viewProjection.m);
    SetVec3(u.cameraRight, frame.cameraRight);
    SetVec3(u.cameraUp, frame.cameraUp);
    SetVec3(u.cameraPosition, frame.cameraPosition);
    SetRgb(u.fogColor, frame.background);
    glUniform2f(u.fog, frame.fogStart, frame.fogEnd);
}

// Relies on the depth test that DrawMeshes enabled, so meshes in front hide particles. An empty
// list returns before touching any state.
void GlBackend::State::DrawParticles(const RenderFrame& frame) {
    if (frame.particles.empty()) {
        return;
    }
    particles.Fill(GL_ARRAY_BUFFER, frame.particles.data(),
                   frame.particles.size() * sizeof(ParticleInstance));
    particleProgram->Use();
    SetFrameUniforms(particle, frame);
    // Culling is off, so a quad shows whichever way its corners wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleArray);
    // Four corners per instance, one instance per particle.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(frame.particles.size()));
}

void GlBackend::State::DrawTrails(const RenderFrame& frame) {
    if (frame.trailIndices.empty()) {
        return;
    }
    // Bound before the fills, because filling the index buffer also binds it into the current
    // vertex array. With another array bound, that one's index buffer would be replaced.
    glBindVertexArray(trailArray);
    trailVertices.Fill(GL_ARRAY_BUFFER, frame.trailVertices.data(),
                       frame.trailVertices.size() * sizeof(TrailVertex));
    trailIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, frame.trailIndices.data(),
                      frame.trailIndices.size() * sizeof(uint32_t));
    trailProgram->Use();
    SetFrameUniforms(trail, frame);
    // A ribbon can turn either side to the camera, so both are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The null pointer is an offset of zero into the index buffer that trailArray holds.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frame.trailIndices.size()), GL_UNSIGNED_INT,
                   nullptr);
}

}  // namespace Platform
