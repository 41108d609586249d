/*
 * Gives the marker its reflected name; it has no fields, so its presence alone carries the
 * meaning.
 */
#include "framework/core/HideInDataSingletonsViewerAttribute.h"

namespace VORKEngine::Singletons {

void HideInDataSingletonsViewerAttribute::Describe(
    Platform::TypeBuilder<HideInDataSingletonsViewerAttribute>& t) {
    t.Name("VORKEngine.Singletons.HideInDataSingletonsViewerAttribute");
}

}  // namespace VORKEngine::Singletons
