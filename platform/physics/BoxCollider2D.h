#pragma once

#include "platform/physics/Collider2D.h"

namespace Platform {

// A rectangle of the given size around the offset, turned with its object about z.
class BoxCollider2D final : public Collider2D {
public:
    VORK_REFLECT_OBJECT(BoxCollider2D, ::Platform::Collider2D)

    Vec2 Size() const { return size_; }
    void Size(Vec2 size);

    Shape2D Shape() const override;

protected:
    void CheckShape() const override;

private:
    Vec2 size_{1.0F, 1.0F};
};

}  // namespace Platform
