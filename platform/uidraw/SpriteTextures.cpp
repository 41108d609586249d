/*
 * Maps a sprite's picture path to a GL texture name, reading the file the first time the path is
 * asked for. A lookup goes through the cache first; on a miss the file is resolved, read, decoded
 * and uploaded, and the result is stored whether or not it worked. The name 0 stands for "no
 * picture" throughout, so callers need no separate error path.
 */
#include "platform/uidraw/SpriteTextures.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include <epoxy/gl.h>

#include "platform/content/Content.h"
#include "platform/core/FileIo.h"
#include "platform/core/Log.h"
#include "platform/render/gl/PngFile.h"
#include "platform/ui/Sprite.h"

namespace Platform {

SpriteTextures::~SpriteTextures() {
    for (const auto& [path, texture] : textures_) {
        // Failed loads are cached as 0, which names no texture of ours.
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
}

unsigned int SpriteTextures::TextureOf(const Sprite& sprite) {
    if (sprite.texturePath.empty()) {
        return 0;
    }
    const auto found = textures_.find(sprite.texturePath);
    if (found != textures_.end()) {
        return found->second;
    }
    const unsigned int texture = Load(sprite.texturePath);
    // A 0 is stored too, so a broken file is neither read nor logged again on later calls.
    textures_.emplace(sprite.texturePath, texture);
    return texture;
}

unsigned int SpriteTextures::Load(const std::string& texturePath) {
    const std::string file = (std::filesystem::path(Content::Root()) / texturePath).string();
    // Content checked the path as it loaded; a sprite made by code may name anything.
    std::string error;
    const std::string resolved = Content::ResolveFile(texturePath, error);
    std::vector<uint8_t> bytes;
    PixelImage picture;
    if (!resolved.empty() && ReadRegularFile(resolved, kMaxPngFileBytes, bytes, error)) {
        DecodePng(bytes, picture, error);
    }
    // One check covers all three failures: a path that does not resolve, a file that cannot be
    // read and data that does not decode each leave the picture empty.
    if (picture.rgba.empty()) {
        Log::Warning("Sprite picture " + file + " did not load (" + error +
                     "); it draws as its colour");
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter wants mipmaps; only level 0 is uploaded, so without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The first row in memory is the picture's top, which is where ImGui puts v = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace Platform
