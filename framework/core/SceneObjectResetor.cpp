/*
 * Defines the one reset event shared program-wide, which starts without listeners.
 */
#include "framework/core/SceneObjectResetor.h"

namespace VORKEngine {

SortedEvent<Platform::Ref<Platform::SceneObject>> SceneObjectResetor::OnReset;

}  // namespace VORKEngine
