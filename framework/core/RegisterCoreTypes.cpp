/*
 * Adds the core library's reflected types to the shared type registry in one call. It has to run
 * before content that names these types is loaded.
 */
#include "framework/core/RegisterCoreTypes.h"

#include "framework/core/DataSingletonBase.h"
#include "framework/core/FrameRateController.h"
#include "framework/core/HideInDataSingletonsViewerAttribute.h"
#include "framework/core/LifeCycleEvents.h"
#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/core/SerializableType.h"
#include "framework/core/Stopwatch.h"
#include "framework/core/VORKBehavior.h"
#include "framework/core/VORKEngineLoop.h"
#include "framework/core/VORKObject.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterCoreTypes() {
    // The singleton templates are not listed: types built on them name DataSingletonBase or the
    // platform's SceneComponent as their reflected base.
    Platform::TypeRegistry::Instance()
        .RegisterTypes<VORKEngineLoop, FrameRateController, Singletons::DataSingletonBase,
                       Singletons::HideInDataSingletonsViewerAttribute, Utils::Stopwatch,
                       LifeCycleEvents, PoolSystem::Pool, PoolSystem::PoolObjectHalper,
                       SerializableType, VORKBehavior, VORKObject>();
}

}  // namespace VORKEngine
