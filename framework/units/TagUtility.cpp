#include "framework/units/TagUtility.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::Utils {

bool TagUtility::IsObjectHasTag(const Platform::SceneObject* go, TagComponent::Tag tag) {
    // A destroyed tag component reads none and sends the question to the object again.
    const TagComponent* tags = lastTags.Get();
    if (go == nullptr || tags == nullptr || lastObject != go->Handle()) {
        tags = go != nullptr ? go->GetComponent<TagComponent>() : nullptr;
        if (tags == nullptr) {
            Platform::Log::Warning("Объект не содержит TagComponent");
            return false;
        }
        lastObject = go->Handle();
        lastTags = *tags;
    }
    return tags->ContainTag(tag);
}

}  // namespace VORKEngine::Utils
