#include "framework/presentation/RegisterPresentationTypes.h"

#include "framework/presentation/AnimationEventTranslator.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterPresentationTypes() {
    Platform::TypeRegistry::Instance().RegisterTypes<AnimationEventTranslator>();
}

}  // namespace VORKEngine
