#pragma once

#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/core/ObjectHandle.h"

namespace Platform {

class Mesh;
class Texture;

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    uint32_t revision = 0;
};

// The GL copies of meshes and textures, made on first use, made again when their revision
// changes and deleted some frames after their asset is gone. Needs a current context.
class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    // Its vertex array has the vertex attributes 0..2 and the element buffer set; the caller
    // points the instance attributes.
    const GlMesh& MeshOf(const Mesh& mesh);
    // White when there is no texture.
    GLuint TextureOf(const Texture* texture);
    // Deletes the copies of destroyed assets; cheap to call once a frame.
    void CollectUnused();

private:
    struct GlTexture {
        GLuint id = 0;
        uint32_t revision = 0;
    };

    void Upload(const Texture& texture, GlTexture& gl);

    std::unordered_map<ObjectHandle, GlMesh> meshes_;
    std::unordered_map<ObjectHandle, GlTexture> textures_;
    GLuint white_ = 0;
    uint32_t framesToCollect_ = 0;
};

}  // namespace Platform
