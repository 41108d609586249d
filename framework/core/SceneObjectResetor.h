#pragma once

#include "framework/core/SortedEvent.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// The reset of pooled objects: listeners register under the object they look after and are
// called, with it, each time it leaves its pool, while it is still inactive.
class SceneObjectResetor {
public:
    SceneObjectResetor() = delete;

    static SortedEvent<Platform::Ref<Platform::SceneObject>> OnReset;
};

}  // namespace VORKEngine
