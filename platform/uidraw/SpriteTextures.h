#pragma once

#include <string>
#include <unordered_map>

namespace Platform {

class Sprite;

// The GL textures of sprites' picture files (PNG, relative to the content folder), loaded on
// first use and kept while this lives. A file that does not load is reported once, and its
// sprites draw as their solid colour. Needs the GL context current throughout.
class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The GL texture name, or 0 for a sprite without a picture or whose picture did not load.
    unsigned int TextureOf(const Sprite& sprite);

private:
    unsigned int Load(const std::string& texturePath);

    std::unordered_map<std::string, unsigned int> textures_;
};

}  // namespace Platform
