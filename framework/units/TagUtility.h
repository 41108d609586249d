#pragma once

#include "framework/units/TagComponent.h"
#include "platform/core/ObjectHandle.h"
#include "platform/core/Ref.h"

namespace Platform {
class SceneObject;
}

namespace VORKEngine::Utils {

// Tests objects for tags. Asked about every object enabled or disabled, so it remembers the
// tag component of the last object it found one on.
class TagUtility {
public:
    TagUtility() = delete;

    // ContainTag of the object's TagComponent; false, with a warning, when it has none (or the
    // object is none).
    static bool IsObjectHasTag(const Platform::SceneObject* go, TagComponent::Tag tag);

private:
    // Kept by handle: an object made where a destroyed one was is another object. Objects
    // without a tag component are not remembered, so one added later is found.
    inline static Platform::ObjectHandle lastObject;
    inline static Platform::Ref<const TagComponent> lastTags;
};

}  // namespace VORKEngine::Utils
