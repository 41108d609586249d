/*
 * Records where an object has been in a ring buffer of timed points. Awake sizes the ring,
 * enabling empties it and lists the trail in the run's registry, and LateUpdate drops expired
 * points before adding a new one. Points store their birth time on clock_, so ages need no update
 * per point.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

EnabledList<TrailRenderer>& Registry() {
    return RunState::Part<EnabledList<TrailRenderer>>();
}

}  // namespace

const EnabledList<TrailRenderer>& TrailRenderer::AllEnabled() {
    return Registry();
}

void TrailRenderer::Clear() {
    first_ = 0;
    count_ = 0;
}

// The index must be below PointCount(); the ring wraps a larger one onto some other slot.
TrailRenderer::Point TrailRenderer::GetPoint(size_t index) const {
    const Stored& stored = At(index);
    return {stored.position, clock_ - stored.born};
}

float TrailRenderer::WidthAt(float age) const {
    // With time 0.4 and widths 0.15 to 0, age 0.1 gives t = 0.25 and a width of 0.1125. A time of
    // zero gives the end width.
    const float t = time > 0.0F ? std::clamp(age / time, 0.0F, 1.0F) : 1.0F;
    return startWidth + (endWidth - startWidth) * t;
}

Rgba TrailRenderer::ColorAt(float age) const {
    return Rgba::Lerp(startColor, endColor, time > 0.0F ? age / time : 1.0F);
}

void TrailRenderer::Awake() {
    // Content is checked as it loads; code may still set anything before the trail wakes.
    if (maxPoints < 2 || maxPoints > kMaxPoints) {
        throw ArgumentOutOfRangeException(
            "TrailRenderer of " + LogName(GetSceneObject()) + ": maxPoints must be from 2 to " +
            std::to_string(kMaxPoints) + ", got " + std::to_string(maxPoints));
    }
    // Sized once, so recording points never allocates.
    points_.resize(static_cast<size_t>(maxPoints));
}

void TrailRenderer::OnEnable() {
    Clear();
    Registry().Add(*this);
}

void TrailRenderer::OnDisable() {
    Registry().Remove(*this);
}

void TrailRenderer::LateUpdate() {
    clock_ += Time::DeltaTime();
    // Points are stored in order of birth, so the first young enough one ends the search. Expiry
    // goes on while not emitting, which lets the ribbon fade out.
    while (count_ > 0 && clock_ - At(0).born >= time) {
        first_ = (first_ + 1) % points_.size();
        --count_;
    }
    if (!emitting) {
        return;
    }
    const Vec3 position = GetTransform().Position();
    // An empty trail takes a point at once, wherever the object is.
    if (count_ == 0 || Vec3::Distance(At(count_ - 1).position, position) >= minVertexDistance) {
        Push(position);
    }
}

void TrailRenderer::Push(Vec3 position) {
    // When full, the oldest slot is freed and reused: with 64 slots and first_ 10, first_ becomes
    // 11, count_ 63, and the write goes to (11 + 63) % 64 = 10.
    if (count_ == points_.size()) {
        first_ = (first_ + 1) % points_.size();
        --count_;
    }
    points_[(first_ + count_) % points_.size()] = {position, clock_};
    ++count_;
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    t.Name("Platform.TrailRenderer")
        .Module("Platform")
        .Field<&TrailRenderer::time>("time")
        .Field<&TrailRenderer::startWidth>("startWidth")
        .Field<&TrailRenderer::endWidth>("endWidth")
        .Field<&TrailRenderer::startColor>("startColor")
        .Field<&TrailRenderer::endColor>("endColor")
        .Field<&TrailRenderer::minVertexDistance>("minVertexDistance")
        .Field<&TrailRenderer::emitting>("emitting")
        .Field<&TrailRenderer::maxPoints>("maxPoints", Visibility::Public, Within(2, kMaxPoints));
}

}  // namespace Platform
