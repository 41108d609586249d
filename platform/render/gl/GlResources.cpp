/*
 * Keeps one GL copy per mesh or texture, found by the asset's handle, and compares revision
 * numbers to tell when a copy is stale. MeshOf and TextureOf create or refresh the copy as it is
 * asked for, so an asset that is never drawn costs no GL memory. The maps hold handles and not
 * pointers, which lets CollectUnused find out later that an asset is gone.
 */
#include "platform/render/gl/GlResources.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace Platform {
namespace {

// Counted in calls of CollectUnused: 299 return early and the 300th sweeps.
constexpr uint32_t kFramesBetweenCollections = 300;

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

void Release(GlMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
}

// Serves both the first upload and later ones: glBufferData replaces the whole store, so the mesh
// may have grown or shrunk. Attributes 0, 1 and 2 must match the locations in the mesh vertex
// shader.
void Fill(const Mesh& mesh, GlMesh& gl) {
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    const auto& vertices = mesh.Vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // The vertex array records this binding, so it must be made while that array is bound and must
    // not be undone before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    const auto& indices = mesh.Indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(indices.size());
    // Stored last, this marks the copy as current until the mesh's revision moves on.
    gl.revision = mesh.Revision();
}

}  // namespace

// Makes a single opaque white texel. Multiplying a colour by it changes nothing, so untextured
// meshes can use the same shader as textured ones.
GlResources::GlResources() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlResources::~GlResources() {
    for (auto& [handle, mesh] : meshes_) {
        Release(mesh);
    }
    for (auto& [handle, texture] : textures_) {
        glDeleteTextures(1, &texture.id);
    }
    glDeleteTextures(1, &white_);
}

// The reference points into the map. Adding other meshes leaves it valid, but CollectUnused may
// erase its entry, so don't keep it across that call.
const GlMesh& GlResources::MeshOf(const Mesh& mesh) {
    const auto found = meshes_.find(mesh.Handle());
    if (found != meshes_.end()) {
        if (found->second.revision != mesh.Revision()) {
            Fill(mesh, found->second);
        }
        return found->second;
    }
    GlMesh& gl = meshes_[mesh.Handle()];
    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertices);
    glGenBuffers(1, &gl.indices);
    Fill(mesh, gl);
    return gl;
}

GLuint GlResources::TextureOf(const Texture* texture) {
    if (texture == nullptr) {
        return white_;
    }
    const auto found = textures_.find(texture->Handle());
    if (found != textures_.end()) {
        if (found->second.revision != texture->Revision()) {
            Upload(*texture, found->second);
        }
        return found->second.id;
    }
    GlTexture& gl = textures_[texture->Handle()];
    glGenTextures(1, &gl.id);
    Upload(*texture, gl);
    return gl.id;
}

void GlResources::Upload(const Texture& texture, GlTexture& gl) {
    std::vector<uint8_t> bytes;
    bytes.reserve(texture.pixels.size() * 4);
    for (const Rgba& c : texture.pixels) {
        bytes.insert(bytes.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    }
    // Makes the buffer exactly the size glTexImage2D will read, whatever the pixel count. A 2 x 2
    // texture with three pixels gives 12 bytes, padded to 16 with one opaque white pixel; surplus
    // pixels are cut off.
    bytes.resize(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4, 255);
    glBindTexture(GL_TEXTURE_2D, gl.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.revision = texture.Revision();
}

// Looks up every handle, so it does so only now and then. A handle that no longer resolves means
// the asset is gone, and its GL objects are deleted before the entry holding their names is
// erased.
void GlResources::CollectUnused() {
    if (++framesToCollect_ < kFramesBetweenCollections) {
        return;
    }
    framesToCollect_ = 0;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (ObjectTable::Resolve(it->first) != nullptr) {
            ++it;
            continue;
        }
        Release(it->second);
        // Erasing returns the next entry; the erased iterator must not be advanced.
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (ObjectTable::Resolve(it->first) != nullptr) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace Platform
