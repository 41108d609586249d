#pragma once

#include <vector>

#include "framework/units/HealthComponent.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// A group of the castle's pieces that falls at once.
class SegmentDestroyer : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SegmentDestroyer, ::Platform::SceneComponent)

    bool IsDestroyed() const { return isDestroyed; }
    // Kills every piece, the segment's object being the killer; pieces already dead stay so.
    void DestroySegment();
    // Standing again, to fall once more; its pieces are the castle's to renew.
    void Renew() { isDestroyed = false; }

    std::vector<Platform::Ref<VORKEngine::HealthComponent>> particles;

private:
    bool isDestroyed = false;
};
