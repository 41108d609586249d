/*
 * Hands the analytics component and enumeration types to the shared type registry in one call. A
 * new reflected type of this library has to be added to the list.
 */
#include "framework/analytics/RegisterAnalyticsTypes.h"

#include "framework/analytics/AdManager.h"
#include "framework/analytics/AdPlacement.h"
#include "framework/analytics/AdType.h"
#include "framework/analytics/AnalSDK.h"
#include "framework/analytics/FaceBook.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterAnalyticsTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<Metrics::FaceBook, AdManager, Metrics::AnalSDK, AdsService::AdType,
                       AdsService::AdPlacement>();
}

}  // namespace VORKEngine
