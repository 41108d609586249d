/*
 * Wraps the object in a Ref, the key type under which reset listeners are stored.
 */
#include "framework/core/SceneObjectExtension.h"

#include "framework/core/SceneObjectResetor.h"

namespace VORKEngine::Extensions {

void SceneObjectExtension::Reset(Platform::SceneObject& go) {
    SceneObjectResetor::OnReset.Invoke(Platform::Ref<Platform::SceneObject>(go));
}

}  // namespace VORKEngine::Extensions
