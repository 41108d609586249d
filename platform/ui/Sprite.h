#pragma once

#include <string>

#include "platform/content/DataAsset.h"
#include "platform/math/Rgba.h"
#include "platform/math/Vec2.h"

namespace Platform {

class ContentFindings;

// A picture for images: a texture file, or a solid colour when there is none.
class Sprite : public DataAsset {
public:
    VORK_REFLECT_OBJECT(Sprite, ::Platform::DataAsset)

    // Inside the content folder, relative to it; empty for a solid colour.
    std::string texturePath;
    // The solid colour, or the tint of the texture.
    Rgba color = Rgba::White();
    // In pixels of the texture.
    Vec2 size{100.0F, 100.0F};

    void CheckContent(ContentFindings& findings) const;
};

}  // namespace Platform
