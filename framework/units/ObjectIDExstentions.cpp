/*
 * Answers the identifier question for an object, through a one-entry cache, or for a component's
 * object, by direct lookup. The cache is used only while its ObjectID lives and the handle
 * matches; a failed lookup leaves the remembered pair as it was.
 */
#include "framework/units/ObjectIDExstentions.h"

#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::Extensions {

int32_t ObjectIDExstentions::GetObjectID(const Platform::SceneObject* go) {
    if (go == nullptr) {
        return -1;
    }
    // A destroyed ObjectID reads none and sends the question to the object again.
    const ObjectID* id = lastID.Get();
    if (id == nullptr || lastObject != go->Handle()) {
        id = go->GetComponent<ObjectID>();
        if (id == nullptr) {
            return -1;
        }
        lastObject = go->Handle();
        lastID = *id;
    }
    return id->ID();
}

int32_t ObjectIDExstentions::GetObjectID(const Platform::SceneComponent& component) {
    const ObjectID* id = component.GetComponent<ObjectID>();
    return id != nullptr ? id->ID() : 0;
}

}  // namespace VORKEngine::Extensions
