#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Rgba.h"
#include "platform/math/Vec3.h"
#include "platform/render/EnabledList.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// A ribbon behind a moving object. After each frame's updates it drops the points older than
// `time` and, while emitting, records the object's position once it has moved at least
// `minVertexDistance` from the last point. The ribbon runs from the object (width and colour
// at start) to the oldest point (at end), by age. Enabling it starts it empty.
class TrailRenderer : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(TrailRenderer, ::Platform::SceneComponent)

    struct Point {
        Vec3 position;
        float age = 0.0F;
    };

    // Seconds a point lives.
    float time = 0.4F;
    float startWidth = 0.15F;
    float endWidth = 0.0F;
    Rgba startColor = Rgba::White();
    Rgba endColor{1.0F, 1.0F, 1.0F, 0.0F};
    float minVertexDistance = 0.1F;
    bool emitting = true;
    // Points kept at most, from 2 to kMaxPoints; the oldest make way.
    int32_t maxPoints = 64;
    static constexpr int32_t kMaxPoints = 10000;

    static const EnabledList<TrailRenderer>& AllEnabled();

    // Forgets every point, so the trail starts again from where the object is.
    void Clear();
    size_t PointCount() const { return count_; }
    // Oldest first.
    Point GetPoint(size_t index) const;
    float WidthAt(float age) const;
    Rgba ColorAt(float age) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Stored {
        Vec3 position;
        float born = 0.0F;
    };

    const Stored& At(size_t index) const { return points_[(first_ + index) % points_.size()]; }
    void Push(Vec3 position);

    std::vector<Stored> points_;
    size_t first_ = 0;
    size_t count_ = 0;
    // The trail's own clock, in scaled seconds.
    float clock_ = 0.0F;
};

}  // namespace Platform
